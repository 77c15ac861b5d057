// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/calculator_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrix {

// The part a bit of an address plays in a plan.
enum class BitRole : char { Network = 'n', Subnet = 's', Host = 'h' };

// The rows of an explanation, in the order it shows them.
enum class ExplanationRow { Address, DefaultMask, SubnetMask, NetworkAddress, Subnet, SubnetBroadcast, AllOnesSubnet };
inline constexpr int kExplanationRowCount = static_cast<int>(ExplanationRow::AllOnesSubnet) + 1;

// A plan, explained bit by bit for a learner: every figure on the window with
// the arithmetic behind it.
struct PlanExplanation {
    struct Row {
        std::string name;
        Address address;
        std::string dotted() const { return dottedText(address); }
        // The 32 bits grouped by octet: "10101100.00010000.00000101.00001001".
        std::string binary() const;
        // The binary form in runs of one part each, in order: ("10101100.00010000", Network), …; where a
        // part ends with an octet, the dot goes with the boundary between the parts.
        struct Part {
            BitRole role;
            std::string bits;
        };
        std::vector<Part> parts(const std::string &roles) const;
        // The parts set apart by a mark: "10101100.00010000 | 0000010 | 1.00001001".
        std::string markedBinary(const std::string &roles) const;
    };

    SubnetPlan plan;
    Address address = 0; // the address entered
    std::optional<Address> host; // the host last found by Find Host, while its subnet is the one shown
    std::int64_t subnet = 1; // the subnet shown: the one last found, else subnet 1
    std::string roles; // 32 letters, one per bit: n network, s subnet, h host
    // The rows of ExplanationRow in its order, with "Host found" after the
    // address once Find Host has found one.
    std::vector<Row> rows;
    std::string wildcard; // the mask's inverse, dotted
    std::string whereAddress; // which subnet the address (or the host found) lies in, in words
    std::string arithmetic; // how the plan came from what was asked, in words and numbers
    std::string figures; // prefix, wildcard, hosts per subnet and block size
    std::string convention; // why 2ⁿ − 2, with this plan's figure both ways

    // The whole explanation as plain text, the bit parts marked, to copy.
    std::string plainText() const;
};

// A plan explained, for an address and the subnet to show in the rows, and
// the host found in that subnet, if one was.
PlanExplanation explainPlan(
    const SubnetPlan &plan, Address address, std::int64_t subnet, std::optional<Address> host = std::nullopt);

// The explanation of the plan on the window; none while no plan is shown.
std::optional<PlanExplanation> explainPlan(const AddressState &address, const PlanState &plan,
    const ListingCursor &cursor, bool planShown, std::optional<Address> foundHost = std::nullopt);

// Which subnet of a plan an address of its network lies in, in words: "that
// is subnet 2 (…)", or that it lies in subnet zero or the all-ones subnet.
std::string whereInPlan(const SubnetPlan &plan, Address address);

} // namespace veltrix
