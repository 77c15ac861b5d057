// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace veltrix {

// What a line of a list says: "#" starts a comment, and the blanks around the
// rest (a CR of a CR LF line among them) are dropped.
inline std::string_view listLineContent(std::string_view line)
{
    line = line.substr(0, line.find('#')); // looked for in this line only: a list may run to millions of lines
    return withoutBlanks(line);
}

// Every line of a typed or pasted list that says something, with its number
// from 1; empty lines are passed over (they still count for the numbers).
template <typename EachLine> void forEachListLine(std::string_view text, EachLine &&each)
{
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = listLineContent(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty())
            each(lineNumber, line);
    }
}

// What is wrong with a line of a list, or what was made of it: "line 3: …".
inline std::string lineMessage(std::size_t lineNumber, std::string_view message)
{
    return filled(coreText("Planner", "line %1: %2"), {std::to_string(lineNumber), message});
}

} // namespace veltrix
