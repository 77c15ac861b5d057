// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "usage_error.h"

#include "veltrix/shared/localization.h"

#include <cstdio>

namespace veltrix::app {

int usageError(const std::string &message)
{
    std::fprintf(stderr, "veltrix: %s\n%s\n", message.c_str(),
        coreText("veltrix::app::CommandLine", "Try 'veltrix --help' for more information.").c_str());
    return 2;
}

} // namespace veltrix::app
