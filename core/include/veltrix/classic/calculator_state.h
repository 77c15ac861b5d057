// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/subnet_plan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace veltrix {

// The calculator's state in three parts, each written by one class and read
// by the others through const references. octet[0] is the first (leftmost)
// octet of an address.

// Written by AddressHandling: the address road and the class it decided.
struct AddressState {
    std::string ipText; // the text last typed at the address prompt
    std::array<std::int16_t, 4> accepted{}; // the address last accepted, which the IP address field names
    std::array<std::string, 4> binOctet;
    std::int32_t maxSubnets = 0;
    std::int32_t maxHosts = 0;
    std::int32_t maxBits = 0;
    std::string classLetter;
    // The class option selected: the class the address decided, none for the
    // loopback address or before the first address.
    std::optional<AddressClass> addressClass;
    bool classOptionsEnabled = false; // the three options take a user's click together or not at all
    std::uint32_t acceptedCount = 0; // addresses accepted so far; a plan belongs to the one it was made for
};

// Written by SubnetPlanning: the plan prompt's answer and the plan applied.
struct PlanState {
    std::optional<PlanningMode> mode; // the planning mode last chosen; none before the first Create Subnets command
    SubnetCounting counting = SubnetCounting::Classic; // Count Subnet Zero
    std::string planInput;
    std::int16_t bitsBorrowed = 0;
    std::int32_t hostsPerSubnet = 0;
    std::string maskTail; // the mask's host-part octets
    std::string subnetsText;
    std::uint32_t madeForAddress = 0; // AddressState::acceptedCount when the plan was applied; 0 before any plan
    SubnetPlan applied; // the plan last applied, as address arithmetic
};

// Written by SubnetListing: where the listing stands. It keeps no page number:
// octet holds the network address of the subnet listed last (the accepted
// address until a plan is applied), subnetNo its number and subnetsLeft the
// subnets from the page shown onwards.
struct ListingCursor {
    std::array<std::int16_t, 4> octet{};
    std::int32_t subnetNo = 0;
    std::int32_t subnetsLeft = 0;
    // Two meanings: from the moment a plan is applied until its first page is
    // built, the number of addresses in one subnet; from the first page on,
    // the step of the stepping octet from one subnet to the next.
    std::int32_t blockStep = 0;
    std::string firstHost; // the host range of the page's last subnet
    std::string lastHost;
    std::optional<std::int64_t> foundSubnet; // the subnet last found by Go to Subnet or Find Host
};

} // namespace veltrix
