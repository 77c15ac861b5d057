// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/text_forms.h"

#include "veltrix/display_fields.h"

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
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string_view openingText(Field field)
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
        return "Subnet 0 - 0 of 0 usable subnets.";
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
