// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "standard_output.h"

#include "veltrix/shared/localization.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace veltrix::app {

bool StandardOutput::write(std::string_view text)
{
    if (m_failed)
        return false;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        m_failed = true;
        m_error = errno;
    }
    return !m_failed;
}

int StandardOutput::finish()
{
    if (!m_failed && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        m_failed = true;
        m_error = errno;
    }
    if (!m_failed)
        return 0;
    std::fprintf(
        stderr, "veltrix: %s: %s\n", coreText("veltrix::app::CommandLine", m_what).c_str(), std::strerror(m_error));
    return 1;
}

} // namespace veltrix::app
