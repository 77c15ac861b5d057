// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace veltrix {

inline constexpr std::string_view kCrLf = "\r\n";

// Appends a whole number as plain decimal digits: no blanks, no separators.
inline void appendDecimal(std::string &out, std::int64_t value)
{
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), result.ptr);
}

inline std::string decimalText(std::int64_t value)
{
    std::string text;
    appendDecimal(text, value);
    return text;
}

// The dotted form: four numbers in order, each in plain decimal, joined by ".".
inline void appendDotted(std::string &out, std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d)
{
    appendDecimal(out, a);
    out += '.';
    appendDecimal(out, b);
    out += '.';
    appendDecimal(out, c);
    out += '.';
    appendDecimal(out, d);
}

template <typename Octets> std::string dottedForm(const Octets &octets)
{
    std::string text;
    appendDotted(text, octets[0], octets[1], octets[2], octets[3]);
    return text;
}

// Message and prompt lines are joined by CR LF; an empty line is a second pair.
std::string joinLines(std::initializer_list<std::string_view> lines);

// A whole number with "," between groups of three, as range messages print it.
std::string groupedDecimal(std::int64_t value);

// A whole number in superscript digits, for powers written as 2⁷.
std::string superscriptDecimal(int value);

// Reads a whole number as people write one: blanks around, an optional "+",
// digits with or without "," between groups of three. Anything else, and a
// number of more than 18 digits, is not read.
std::optional<std::int64_t> readWholeNumber(std::string_view text);

} // namespace veltrix
