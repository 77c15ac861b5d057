// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/text_forms.h"

#include "veltrix/display_fields.h"
#include "veltrix/localization.h"

#include <algorithm>

namespace veltrix {

// Formats and reads the text shapes the calculator shows and accepts: CRLF-joined lines, numbers
// grouped with the separator from numberGrouping, superscript powers of two, JSON string literals
// and each field's opening text. On input, readDigitRun reads plain digits or runs grouped in
// threes. readWholeNumber builds on it to take a whole number that is blank-trimmed, may carry a
// plus sign, and has at most 18 digits.
std::string joinLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    bool first = true;
    for (const auto line : lines) {
        if (!first)
            text += kCrLf;
        text += line;
        first = false;
    }
    return text;
}

std::string groupedDecimal(std::int64_t value)
{
    std::string text = value < 0 ? "-" : "";
    text += groupedDigits(decimalText(value < 0 ? -value : value));
    return text;
}

std::string groupedDigits(std::string_view digits)
{
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that starts a final run whose length is a multiple of
        // three: for 4194302 (seven digits) that is before index 1 and index 4, giving 4,194,302.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += numberGrouping();
        text += digits[i];
    }
    return text;
}

std::string superscriptDecimal(int value)
{
    static constexpr std::array<std::string_view, 10> kDigits{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const char digit : decimalText(value))
        text += digit == '-' ? std::string_view{"⁻"} : kDigits[static_cast<std::size_t>(digit - '0')];
    return text;
}

std::string twoToTheMinusTwo(int bits)
{
    std::string text = "2";
    text += superscriptDecimal(bits);
    text += " − 2 = ";
    text += groupedDecimal((std::int64_t{1} << bits) - 2);
    return text;
}

std::optional<DigitRun> readDigitRun(std::string_view text, std::string_view groupSeparator, std::int64_t cap)
{
    DigitRun run;
    const auto isDigit = [&text](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    const auto take = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, ++run.length, ++run.digits)
            run.value = std::min(run.value * 10 + (text[run.length] - '0'), cap);
    };
    std::size_t first = 0;
    while (isDigit(first))
        ++first;
    take(first);
    const auto separatorAt
        = [&](std::size_t at) { return !groupSeparator.empty() && text.substr(at).starts_with(groupSeparator); };
    // No digits, or no separator after them, ends with a plain run that may stop before the text
    // ends; callers compare length with the text size to detect that.
    if (first == 0 || !separatorAt(run.length))
        return run;
    if (first > 3)
        return std::nullopt; // "4194,302": a separator where no group of three ends
    while (separatorAt(run.length)) {
        const auto group = run.length + groupSeparator.size();
        // Each separator must be followed by exactly three digits and no fourth, so 4,194, and
        // 4,1943,02 are both refused.
        if (!isDigit(group) || !isDigit(group + 1) || !isDigit(group + 2) || isDigit(group + 3))
            return std::nullopt;
        run.length = group;
        take(3);
    }
    return run;
}

std::optional<std::int64_t> readWholeNumber(std::string_view text, std::string_view groupSeparator)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.front() == '+')
        text.remove_prefix(1);
    constexpr std::int64_t kEighteenNines = 999'999'999'999'999'999;
    const auto run = readDigitRun(text, groupSeparator, kEighteenNines);
    // The number needs at least one and at most 18 digits, and the run must cover the whole
    // trimmed text, so trailing letters or a stray separator refuse it.
    if (!run || run->digits == 0 || run->digits > 18 || run->length != text.size())
        return std::nullopt;
    return run->value;
}

std::string openingText(Field field)
{
    switch (field) {
    case Field::SubnetMask:
    case Field::NetworkAddress:
        return "000.000.000.000";
    case Field::UsableSubnets:
    case Field::UsableHosts:
    case Field::BitsBorrowed:
        return "0";
    case Field::ListingStatus:
        return coreText("Veltrix", "Subnet 0 - 0 of 0 usable subnets.");
    case Field::AllOnesSubnet:
        return "255.255.255.255";
    case Field::IpAddress:
    case Field::BinaryAddress:
    case Field::SubnetList:
        break;
    }
    return "";
}

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace veltrix
