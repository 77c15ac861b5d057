// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "usage_error.h"

#include "veltrix/shared/localization.h"

#include <cstdio>
#include <string_view>

namespace veltrix::app {

int usageError(const std::string &message)
{
    std::fprintf(stderr, "veltrix: %s\n%s\n", message.c_str(),
        coreText("veltrix::app::CommandLine", "Try 'veltrix --help' for more information.").c_str());
    return 2;
}

int refusal(const std::string &message)
{
    std::string_view rest = message;
    do {
        const auto end = rest.find('\n');
        std::fprintf(stderr, "veltrix: %.*s\n", static_cast<int>(rest.substr(0, end).size()), rest.data());
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    } while (!rest.empty());
    return 2;
}

} // namespace veltrix::app
