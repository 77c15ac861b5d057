// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/plan_explanation.h"

#include "veltrix/address_text.h"
#include "veltrix/text_forms.h"

namespace veltrix {

namespace {

std::string power(int exponent)
{
    std::string text = "2";
    text += superscriptDecimal(exponent);
    return text;
}

std::string usableOf(int bits)
{
    return twoToTheMinusTwo(bits);
}

const char *ordinalOctet(int index)
{
    static const char *const kNames[] = {"first", "second", "third", "fourth"};
    return kNames[index];
}

std::string plural(std::int64_t count, const char *one, const char *many)
{
    return groupedDecimal(count) + " " + (count == 1 ? one : many);
}

std::string arithmeticFor(const SubnetPlan &plan)
{
    const int bits = plan.bitsBorrowed;
    const int hostBits = plan.hostBits();
    switch (plan.mode) {
    case PlanningMode::Subnets: {
        std::string text = "You asked for " + plural(plan.asked, "subnet", "subnets") + ". ";
        if (bits > 2)
            text += decimalText(bits - 1) + " borrowed bits give " + usableOf(bits - 1) + ", too few; "
                + decimalText(bits) + " give " + usableOf(bits) + ".";
        else
            text += decimalText(bits) + " borrowed bits give " + usableOf(bits) + ", the fewest a plan borrows.";
        return text + " That leaves " + decimalText(hostBits) + " host bits.";
    }
    case PlanningMode::Hosts: {
        std::string text = "You asked for " + plural(plan.asked, "host", "hosts") + " per subnet. ";
        if (hostBits > 2)
            text += decimalText(hostBits - 1) + " host bits give " + usableOf(hostBits - 1) + ", too few; "
                + decimalText(hostBits) + " give " + usableOf(hostBits) + ".";
        else
            text += decimalText(hostBits) + " host bits give " + usableOf(hostBits) + ", the fewest a subnet keeps.";
        return text + " That leaves " + decimalText(bits) + " bits to borrow for subnets.";
    }
    case PlanningMode::Bits:
        break;
    }
    return "You asked to borrow " + decimalText(bits) + " bits: they give " + usableOf(bits)
        + " usable subnets, and the " + decimalText(hostBits) + " host bits left give " + usableOf(hostBits)
        + " usable hosts in each.";
}

std::string figuresFor(const SubnetPlan &plan, const std::string &wildcard)
{
    const int prefix = plan.prefix();
    const int octet = (prefix - 1) / 8; // the octet the last subnet bit lies in
    const int block = 1 << (8 * (octet + 1) - prefix); // the step of that octet from one subnet to the next
    return "Prefix: /" + decimalText(prefix) + " (" + decimalText(plan.networkBits()) + " network bits + "
        + decimalText(plan.bitsBorrowed) + " subnet bits). Wildcard mask: " + wildcard + ". Usable hosts per subnet: "
        + usableOf(plan.hostBits()) + ". Block size: " + decimalText(block) + " in the " + ordinalOctet(octet)
        + " octet: a subnet starts every " + decimalText(block) + " in the " + ordinalOctet(octet) + " octet.";
}

std::string conventionFor(const SubnetPlan &plan)
{
    const int bits = plan.bitsBorrowed;
    return "Veltrix counts subnets the classic way (RFC 950): subnet zero and the all-ones subnet are not used, so n "
           "borrowed bits give 2ⁿ − 2 usable subnets: "
        + groupedDecimal(plan.usableSubnets()) + " here; " + groupedDecimal(plan.allSubnets()) + " (" + power(bits)
        + ") where subnet zero and the all-ones subnet are used, as most equipment does today.";
}

} // namespace

std::string PlanExplanation::Row::binary() const
{
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            text += '.';
        text += binaryOctet(octetOf(address, i));
    }
    return text;
}

std::string PlanExplanation::Row::markedBinary(const std::string &bitRoles) const
{
    // A mark between the parts; where a part ends with an octet, the mark stands for the dot.
    std::string text;
    for (int bit = 0; bit < 32; ++bit) {
        const auto at = static_cast<std::size_t>(bit);
        if (bit > 0 && bitRoles[at] != bitRoles[at - 1])
            text += " | ";
        else if (bit > 0 && bit % 8 == 0)
            text += '.';
        text += (address >> (31 - bit)) & 1u ? '1' : '0';
    }
    return text;
}

std::string PlanExplanation::plainText() const
{
    const char letter = "ABC"[static_cast<int>(plan.addressClass)];
    std::string text = "Plan for " + dottedText(address) + " (Class " + letter + ")\n";
    text += "Bits: network | subnet | host\n";
    for (const auto &row : rows)
        text += row.name + ": " + row.dotted() + " = " + row.markedBinary(roles) + "\n";
    text += arithmetic + "\n" + figures + "\n" + convention + "\n";
    return text;
}

std::optional<PlanExplanation> explainPlan(
    const AddressState &address, const PlanState &plan, const ListingCursor &cursor, bool planShown)
{
    if (!planShown)
        return std::nullopt;
    PlanExplanation explanation;
    const auto &applied = plan.applied;
    explanation.plan = applied;
    const auto &accepted = address.accepted;
    explanation.address = addressOf(accepted[0], accepted[1], accepted[2], accepted[3]);
    explanation.subnet = cursor.foundSubnet > 0 ? cursor.foundSubnet : 1;
    for (int bit = 0; bit < 32; ++bit)
        explanation.roles += static_cast<char>(bit < applied.networkBits() ? BitRole::Network
                : bit < applied.prefix()                                   ? BitRole::Subnet
                                                                           : BitRole::Host);
    const Address classMask = ~Address{0} << (32 - applied.networkBits());
    explanation.rows = {
        {"Address", explanation.address},
        {"Default mask", classMask},
        {"Subnet mask", applied.mask()},
        {"Network address", applied.network},
        {"Subnet", applied.subnetAddress(explanation.subnet)},
        {"Subnet broadcast", applied.broadcastAddress(explanation.subnet)},
        {"All-ones subnet", applied.subnetAddress(applied.allSubnets() - 1)},
    };
    explanation.wildcard = dottedText(~applied.mask());
    explanation.arithmetic = arithmeticFor(applied);
    explanation.figures = figuresFor(applied, explanation.wildcard);
    explanation.convention = conventionFor(applied);
    return explanation;
}

} // namespace veltrix
