// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <string>
#include <string_view>

namespace veltrix {

// The modal dialogs and the end of the program, as the calculator uses them.
// inputBox() gives the typed text, or empty text when the user cancels:
// callers treat a cancelled prompt and an empty answer alike.
class DialogServices {
public:
    virtual ~DialogServices() = default;

    virtual void messageBox(std::string_view text, std::string_view title) = 0;
    virtual std::string inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) = 0;
    virtual void endProgram() = 0;
};

} // namespace veltrix
