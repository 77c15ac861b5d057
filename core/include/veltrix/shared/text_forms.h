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

// The decimal texts of 0 to 255, so that each group of an address is one
// copy. Each is followed by the dot that comes after it in a dotted address
// (not counted in its length), so that a writer may copy all four bytes at once.
struct GroupTexts {
    std::array<std::array<char, 4>, 256> digits{};
    std::array<unsigned char, 256> lengths{};
    constexpr GroupTexts()
    {
        for (int value = 0; value < 256; ++value) {
            auto &text = digits[static_cast<std::size_t>(value)];
            auto &length = lengths[static_cast<std::size_t>(value)];
            if (value >= 100)
                text[length++] = static_cast<char>('0' + value / 100);
            if (value >= 10)
                text[length++] = static_cast<char>('0' + value / 10 % 10);
            text[length++] = static_cast<char>('0' + value % 10);
            text[length] = '.';
        }
    }
};
inline constexpr GroupTexts kGroupTexts;

// One group of a dotted address; a value outside 0 to 255 in plain decimal.
inline void appendGroup(std::string &out, std::int32_t value)
{
    if (value < 0 || value > 255) {
        appendDecimal(out, value);
        return;
    }
    const auto index = static_cast<std::size_t>(value);
    out.append(kGroupTexts.digits[index].data(), kGroupTexts.lengths[index]);
}

// Message and prompt lines are joined by CR LF; an empty line is a second pair.
std::string joinLines(std::initializer_list<std::string_view> lines);

// A whole number with the language's separator between groups of three (","
// in English), as the texts for the user print it.
std::string groupedDecimal(std::int64_t value);
// The same for a number already in decimal digits, of any size.
std::string groupedDigits(std::string_view digits);

// A whole number in superscript digits, for powers written as 2⁷.
std::string superscriptDecimal(int value);
// What n bits give when the all-zeros and all-ones values are not used: "2⁷ − 2 = 126".
std::string twoToTheMinusTwo(int bits);

// The one rule for the digits of a typed number: plain digits ("4194302"), or
// groups of three parted by the grouping separator of the user's locale
// ("4,194,302" in English, "4.194.302" in German), the first group of one to
// three digits. Reads from the start of text; a wrong grouping ("41,94,302",
// "4194,302", "4,,194") is no number. The value stops growing at cap.
struct DigitRun {
    std::size_t length = 0; // the characters read
    std::size_t digits = 0;
    std::int64_t value = 0;
};
std::optional<DigitRun> readDigitRun(std::string_view text, std::string_view groupSeparator, std::int64_t cap);

// Reads a whole number as people write one: blanks around, an optional "+",
// the digits as readDigitRun reads them. Anything else, and a number of more
// than 18 digits, is not read.
std::optional<std::int64_t> readWholeNumber(std::string_view text, std::string_view groupSeparator);

// The number as plain digits, where text is plain digits or grouped as
// readDigitRun reads them, and nothing else; the groups' separators dropped.
std::optional<std::string> plainDigits(std::string_view text, std::string_view groupSeparator);

// Blanks, as every reader of typed text takes them: spaces and tabs.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
// Text without the blanks around it, nor a line end (the CR of a CR LF line among them).
std::string_view withoutBlanks(std::string_view text);

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isUtf8(std::string_view text);
// Text a user typed for a name or a note: UTF-8 without a control character,
// so that it stays in its one cell in every table, row of text and file.
bool isOneLineText(std::string_view text);
// Text with the ASCII capitals made small, as names are compared case aside.
std::string asciiLowerCase(std::string_view text);

// What a user typed, quoted for a message: at most 60 characters with "…"
// after, control characters and bytes that are no UTF-8 shown as escapes
// ("\t", "\x00"), so a message never carries a line break or a stray byte.
std::string quotedInput(std::string_view text);

// Text as a JSON string, quotes included: quotes, backslashes and control
// characters escaped, UTF-8 as it is, and a byte that is no UTF-8 as U+FFFD,
// so the document stays valid whatever it is handed.
void appendJsonString(std::string &out, std::string_view text);

} // namespace veltrix
