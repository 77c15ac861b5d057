// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/display_fields.h"

#include "veltrix/shared/localization.h"

namespace veltrix {

// Gives the text each field shows before any plan. Addresses show zeros, the counts show "0", the
// all-ones field shows all ones and the listing status shows a localized sentence. IP address,
// binary address and subnet list break out of the switch and start empty.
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
