// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/shared/text_forms.h"

#include "veltrix/shared/localization.h"

#include <algorithm>

namespace veltrix {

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
        for (std::size_t i = 0; i < count; ++i, ++run.length, ++run.digits) {
            // Past the cap the run only needs to stay at the cap; working it out first would overflow.
            const std::int64_t digit = text[run.length] - '0';
            run.value = run.value > (cap - digit) / 10 ? cap : std::min(run.value * 10 + digit, cap);
        }
    };
    std::size_t first = 0;
    while (isDigit(first))
        ++first;
    take(first);
    const auto separatorAt
        = [&](std::size_t at) { return !groupSeparator.empty() && text.substr(at).starts_with(groupSeparator); };
    if (first == 0 || !separatorAt(run.length))
        return run;
    if (first > 3)
        return std::nullopt; // "4194,302": a separator where no group of three ends
    while (separatorAt(run.length)) {
        const auto group = run.length + groupSeparator.size();
        if (!isDigit(group) || !isDigit(group + 1) || !isDigit(group + 2) || isDigit(group + 3))
            return std::nullopt;
        run.length = group;
        take(3);
    }
    return run;
}

std::optional<std::int64_t> readWholeNumber(std::string_view text, std::string_view groupSeparator)
{
    text = withoutBlanks(text);
    if (text.empty())
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1);
    constexpr std::int64_t kEighteenNines = 999'999'999'999'999'999;
    const auto run = readDigitRun(text, groupSeparator, kEighteenNines);
    if (!run || run->digits == 0 || run->digits > 18 || run->length != text.size())
        return std::nullopt;
    return run->value;
}

namespace {

// The length of the UTF-8 sequence at the start of text, or 0 where it is none.
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the second byte's range, narrowed against overlong forms and surrogates
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

} // namespace

std::optional<std::string> plainDigits(std::string_view text, std::string_view groupSeparator)
{
    const auto run = readDigitRun(text, groupSeparator, 0);
    if (!run || run->digits == 0 || run->length != text.size())
        return std::nullopt;
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

std::string_view withoutBlanks(std::string_view text)
{
    const auto blankOrLineEnd = [](char c) { return isBlank(c) || c == '\r' || c == '\n'; };
    while (!text.empty() && blankOrLineEnd(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blankOrLineEnd(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

bool isOneLineText(std::string_view text)
{
    return isUtf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

std::string asciiLowerCase(std::string_view text)
{
    std::string out{text};
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string quotedInput(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    constexpr std::size_t kLongest = 60;
    std::string out = "'";
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == kLongest) {
            out += "…";
            break;
        }
        ++characters;
        const auto byte = static_cast<unsigned char>(text.front());
        const std::size_t length = utf8SequenceLength(text);
        if (text.front() == '\t') {
            out += "\\t";
        } else if (text.front() == '\n') {
            out += "\\n";
        } else if (text.front() == '\r') {
            out += "\\r";
        } else if (length == 0 || byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
            continue;
        }
        text.remove_prefix(1);
    }
    out += '\'';
    return out;
}

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::size_t length = utf8SequenceLength(text);
            if (length == 0) {
                out += "\\ufffd";
                text.remove_prefix(1);
            } else {
                out += text.substr(0, length);
                text.remove_prefix(length);
            }
            continue;
        }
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
        text.remove_prefix(1);
    }
    out += '"';
}

} // namespace veltrix
