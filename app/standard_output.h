// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <string_view>

namespace veltrix::app {

// Standard output in large writes, for a listing, a table or a help text: the
// first failure is kept and said once at the end, with the system's reason
// ("veltrix: the listing could not be written: No space left on device").
class StandardOutput {
public:
    // what: the failure's words in English, marked for the catalogue in the
    // context "veltrix::app::CommandLine"; translated only if it is said.
    explicit StandardOutput(const char *what) : m_what(what) {}

    // False once a write has failed; nothing more is written then.
    bool write(std::string_view text);
    // Flushes; 0 when all was written, else 1 after the message.
    int finish();

private:
    const char *m_what;
    bool m_failed = false;
    int m_error = 0;
};

} // namespace veltrix::app
