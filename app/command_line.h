// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <optional>
#include <string>

namespace veltrix::app {

// Veltrix on the command line, for scripts and without a display:
//   veltrix --list ADDRESS (--subnets N | --hosts N | --bits N) [--format text|csv]
//   veltrix --help, veltrix --version
// Returns the exit status when the arguments ask for the command line, and
// nothing when they are for the window; windowAddress is then the address to
// open the window with (veltrix 192.168.1.77), or empty.
std::optional<int> runCommandLine(int argc, char **argv, std::string &windowAddress);

} // namespace veltrix::app
