// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/text_forms.h"

#include "veltrix/display_fields.h"
#include "veltrix/localization.h"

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
    const std::string digits = decimalText(value < 0 ? -value : value);
    std::string text = value < 0 ? "-" : "";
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

std::optional<std::int64_t> readWholeNumber(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.front() == '+')
        text.remove_prefix(1);
    // Groups of three after the first, when "," separates them.
    const bool grouped = text.find(',') != std::string_view::npos;
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            const bool groupEnds = digits > 0 && (text.size() - i - 1) % 4 == 3;
            if (!groupEnds || (i > 0 && text[i - 1] == ','))
                return std::nullopt;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > 18)
            return std::nullopt;
        if (grouped && (text.size() - i - 1) % 4 == 3)
            return std::nullopt; // a digit where a "," belongs
        value = value * 10 + (c - '0');
    }
    if (digits == 0)
        return std::nullopt;
    return value;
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

} // namespace veltrix
