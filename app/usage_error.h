// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <string>

namespace veltrix::app {

// Says a usage error on standard error with the hint to --help; returns status 2.
int usageError(const std::string &message);

// Says a refusal on standard error, each line of it after "veltrix: "; returns status 2.
int refusal(const std::string &message);

} // namespace veltrix::app
