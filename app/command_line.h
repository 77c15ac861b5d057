// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <optional>

namespace veltrix::app {

// Veltrix on the command line, for scripts and without a display:
//   veltrix --list ADDRESS (--subnets N | --hosts N | --bits N) [--format text|csv]
//   veltrix --help, veltrix --version
// Returns the exit status when the arguments ask for the command line, and
// nothing when they are for the window.
std::optional<int> runCommandLine(int argc, char **argv);

} // namespace veltrix::app
