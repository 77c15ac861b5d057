// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/plan_explanation.h"

#include "veltrix/classic/address_text.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <array>

namespace veltrix {

namespace {

// Writes 2 with the exponent in superscript, so 3 gives "2³".
std::string power(int exponent)
{
    std::string text = "2";
    text += superscriptDecimal(exponent);
    return text;
}

// index must be 0 to 3, one for each octet from the first onward.
std::string ordinalOctet(int index)
{
    static const char *const kNames[] = {VELTRIX_NOOP("Veltrix", "first"), VELTRIX_NOOP("Veltrix", "second"),
        VELTRIX_NOOP("Veltrix", "third"), VELTRIX_NOOP("Veltrix", "fourth")};
    return coreText("Veltrix", kNames[index]);
}

// Indexed by ExplanationRow.
constexpr std::array<const char *, kExplanationRowCount> kRowNames{VELTRIX_NOOP("Veltrix", "Address"),
    VELTRIX_NOOP("Veltrix", "Default mask"), VELTRIX_NOOP("Veltrix", "Subnet mask"),
    VELTRIX_NOOP("Veltrix", "Network address"), VELTRIX_NOOP("Veltrix", "Subnet"),
    VELTRIX_NOOP("Veltrix", "Subnet broadcast"), VELTRIX_NOOP("Veltrix", "All-ones subnet")};

// The subnets n borrowed bits give under the plan's convention, with the sum: "2³ − 2 = 6" or "2³ = 8".
std::string subnetCount(const SubnetPlan &plan, int bits)
{
    // Classic counting gives the 2ⁿ − 2 form. Counting subnet zero gives 2ⁿ and its value.
    if (!plan.countsSubnetZero())
        return twoToTheMinusTwo(bits);
    return power(bits) + " = " + groupedDecimal(std::int64_t{1} << bits);
}

// Justifies the bits chosen by comparing them with one fewer. Under classic counting, 5 subnets
// takes 3 bits (2³ − 2 = 6), while 2 bits give only 2. When the plan is already at the fewest bits
// (1 or 2 subnet bits, or 2 host bits), only that count is stated.
std::string arithmeticFor(const SubnetPlan &plan)
{
    const int bits = plan.bitsBorrowed;
    const int fewestBits = plan.countsSubnetZero() ? 1 : 2;
    const int hostBits = plan.hostBits();
    const auto number = [](std::int64_t value) { return groupedDecimal(value); };
    switch (plan.mode) {
    case PlanningMode::Subnets: {
        std::string text = filled(coreText("Veltrix", "You asked for %1 subnets."), {number(plan.asked)}) + " ";
        if (bits > fewestBits)
            text += filled(coreText("Veltrix", "%1 borrowed bits give %2, too few; %3 give %4."),
                {number(bits - 1), subnetCount(plan, bits - 1), number(bits), subnetCount(plan, bits)});
        else
            text += filled(coreText("Veltrix", "%1 borrowed bits give %2, the fewest a plan borrows."),
                {number(bits), subnetCount(plan, bits)});
        return text + " " + filled(coreText("Veltrix", "That leaves %1 host bits."), {number(hostBits)});
    }
    case PlanningMode::Hosts: {
        std::string text
            = filled(coreText("Veltrix", "You asked for %1 hosts per subnet."), {number(plan.asked)}) + " ";
        if (hostBits > 2)
            text += filled(coreText("Veltrix", "%1 host bits give %2, too few; %3 give %4."),
                {number(hostBits - 1), twoToTheMinusTwo(hostBits - 1), number(hostBits), twoToTheMinusTwo(hostBits)});
        else
            text += filled(coreText("Veltrix", "%1 host bits give %2, the fewest a subnet keeps."),
                {number(hostBits), twoToTheMinusTwo(hostBits)});
        return text + " " + filled(coreText("Veltrix", "That leaves %1 bits to borrow for subnets."), {number(bits)});
    }
    case PlanningMode::Bits:
        break;
    }
    return filled(coreText("Veltrix",
                      "You asked to borrow %1 bits: they give %2 usable subnets, and the %3 host bits left give %4 "
                      "usable hosts in each."),
        {number(bits), subnetCount(plan, bits), number(hostBits), twoToTheMinusTwo(hostBits)});
}

std::string figuresFor(const SubnetPlan &plan, const std::string &wildcard)
{
    const int prefix = plan.prefix();
    // For prefix 26 the octet is 3, the fourth, and the block is 2^(32 − 26) = 64. For prefix 20
    // the octet is 2, the third, and the block is 2^(24 − 20) = 16.
    const int octet = (prefix - 1) / 8; // the octet the last subnet bit lies in
    const int block = 1 << (8 * (octet + 1) - prefix); // the step of that octet from one subnet to the next
    return filled(coreText("Veltrix",
                      "Prefix: /%1 (%2 network bits + %3 subnet bits). Wildcard mask: %4. Usable hosts per subnet: "
                      "%5. Block size: %6 in the %7 octet: a subnet starts every %6 in the %7 octet."),
        {decimalText(prefix), decimalText(plan.networkBits()), decimalText(plan.bitsBorrowed), wildcard,
            twoToTheMinusTwo(plan.hostBits()), decimalText(block), ordinalOctet(octet)});
}

std::string conventionFor(const SubnetPlan &plan)
{
    // States the count under the plan's convention next to the count under the other one. With
    // subnet zero counted, the classic figure is allSubnets − 2. Under classic counting, the other
    // figure is allSubnets.
    if (plan.countsSubnetZero())
        return filled(coreText("Veltrix",
                          "Veltrix counts subnet zero here (RFC 1878), as most equipment does today: n borrowed bits "
                          "give 2ⁿ usable subnets: %1 here; %2 (%3 − 2) under the classic rules (RFC 950), which "
                          "leave subnet zero and the all-ones subnet unused."),
            {groupedDecimal(plan.usableSubnets()), groupedDecimal(plan.allSubnets() - 2), power(plan.bitsBorrowed)});
    return filled(coreText("Veltrix",
                      "Veltrix counts subnets the classic way (RFC 950): subnet zero and the all-ones subnet are not "
                      "used, so n borrowed bits give 2ⁿ − 2 usable subnets: %1 here; %2 (%3) where subnet zero and "
                      "the all-ones subnet are used, as most equipment does today."),
        {groupedDecimal(plan.usableSubnets()), groupedDecimal(plan.allSubnets()), power(plan.bitsBorrowed)});
}

} // namespace

std::string PlanExplanation::Row::binary() const
{
    std::string text;
    // Builds four binary octets joined by dots, taking octets 0 to 3 in order through octetOf.
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            text += '.';
        text += binaryOctet(octetOf(address, i));
    }
    return text;
}

// Walks the 32 bits from the top and groups consecutive bits of the same role into one run. A dot
// is added only inside a run at an octet boundary; a role change starts a new run with no dot.
// bitRoles must hold at least 32 roles. With 24 network bits and a /26 prefix, the runs are three
// dotted network octets, then 2 subnet bits, then 6 host bits.
std::vector<PlanExplanation::Row::Part> PlanExplanation::Row::parts(const std::string &bitRoles) const
{
    std::vector<Part> runs;
    for (int bit = 0; bit < 32; ++bit) {
        const auto at = static_cast<std::size_t>(bit);
        const auto role = static_cast<BitRole>(bitRoles[at]);
        if (runs.empty() || runs.back().role != role)
            runs.push_back({role, {}});
        else if (bit % 8 == 0)
            runs.back().bits += '.';
        runs.back().bits += (address >> (31 - bit)) & 1u ? '1' : '0';
    }
    return runs;
}

// Joins the runs with " | " so the network, subnet and host parts stand apart.
std::string PlanExplanation::Row::markedBinary(const std::string &bitRoles) const
{
    std::string text;
    for (const auto &part : parts(bitRoles))
        text += (text.empty() ? "" : " | ") + part.bits;
    return text;
}

// Gives a heading with the prefix, then the bit split, then one line per row as "name: dotted =
// marked binary", then the four text lines. An empty whereAddress leaves its line blank.
std::string PlanExplanation::plainText() const
{
    const char letter = classLetterOf(plan.addressClass);
    std::string text = filled(coreText("Veltrix", "Plan for %1 (Class %2): /%3"),
                           {dottedText(address), {&letter, 1}, decimalText(plan.prefix())})
        + "\n";
    text += filled(coreText("Veltrix", "Bits: %1 network | %2 subnet | %3 host"),
                {decimalText(plan.networkBits()), decimalText(plan.bitsBorrowed), decimalText(plan.hostBits())})
        + "\n";
    for (const auto &row : rows)
        text += row.name + ": " + row.dotted() + " = " + row.markedBinary(roles) + "\n";
    text += whereAddress + "\n" + arithmetic + "\n" + figures + "\n" + convention + "\n";
    return text;
}

// Under classic counting, subnet zero and the last subnet are named as unused, with their address
// range. In every other case it reports the subnet's number out of the usable count, its host
// range and its broadcast address.
std::string whereInPlan(const SubnetPlan &plan, Address address)
{
    const std::string where = dottedText(address);
    const auto subnet = plan.subnetOf(address);
    const std::string first = dottedText(plan.subnetAddress(subnet));
    const std::string last = dottedText(plan.broadcastAddress(subnet));
    // Counting subnet zero, both ends are subnets like the others.
    const bool unused = !plan.countsSubnetZero();
    if (unused && subnet == 0)
        return filled(coreText("Veltrix", "%1 lies in subnet zero (%2 - %3), which this plan does not use."),
            {where, first, last});
    if (unused && subnet == plan.allSubnets() - 1)
        return filled(coreText("Veltrix", "%1 lies in the all-ones subnet (%2 - %3), which this plan does not use."),
            {where, first, last});
    return filled(
        coreText("Veltrix", "%1 lies in the subnet %4/%5, hosts %6 - %7, broadcast %8: that is subnet %2 of %3."),
        {where, groupedDecimal(subnet), groupedDecimal(plan.usableSubnets()), first, decimalText(plan.prefix()),
            dottedText(plan.subnetAddress(subnet) + 1), dottedText(plan.broadcastAddress(subnet) - 1), last});
}

// Gives nothing while no plan is shown. The address comes from the four accepted octets, and the
// subnet is the one the finder found or else the plan's first usable subnet.
std::optional<PlanExplanation> explainPlan(const AddressState &address, const PlanState &plan,
    const ListingCursor &cursor, bool planShown, std::optional<Address> foundHost)
{
    if (!planShown)
        return std::nullopt;
    const auto &accepted = address.accepted;
    return explainPlan(plan.applied, addressOf(accepted[0], accepted[1], accepted[2], accepted[3]),
        cursor.foundSubnet.value_or(plan.applied.firstUsable()), foundHost);
}

PlanExplanation explainPlan(
    const SubnetPlan &applied, Address address, std::int64_t subnet, std::optional<Address> host)
{
    PlanExplanation explanation;
    explanation.plan = applied;
    explanation.address = address;
    explanation.host = host;
    explanation.subnet = subnet;
    // Gives each bit its role: below networkBits it is network, below the prefix it is subnet, and
    // the rest are host.
    for (int bit = 0; bit < 32; ++bit)
        explanation.roles += static_cast<char>(bit < applied.networkBits() ? BitRole::Network
                : bit < applied.prefix()                                   ? BitRole::Subnet
                                                                           : BitRole::Host);
    const Address classMask = ~Address{0} << (32 - applied.networkBits());
    // Indexed by ExplanationRow.
    const std::array<Address, kExplanationRowCount> addresses{explanation.address, classMask, applied.mask(),
        applied.network, applied.subnetAddress(explanation.subnet), applied.broadcastAddress(explanation.subnet),
        applied.subnetAddress(applied.allSubnets() - 1)};
    for (std::size_t i = 0; i < addresses.size(); ++i)
        explanation.rows.push_back({coreText("Veltrix", kRowNames[i]), addresses[i]});
    // A found host becomes the second row, right after Address, so the rows no longer line up with
    // ExplanationRow indexes.
    if (host)
        explanation.rows.insert(explanation.rows.begin() + 1, {coreText("Veltrix", "Host found"), *host});
    const Address asked = host.value_or(address);
    // Places the found host, or the address when no host was found. This is left empty when that
    // address lies outside the plan's network.
    explanation.whereAddress = applied.inNetwork(asked) ? whereInPlan(applied, asked) : std::string{};
    // The wildcard is the complement of the mask, so a /26 gives 0.0.0.63. figuresFor reuses the
    // same text.
    explanation.wildcard = dottedText(~applied.mask());
    explanation.arithmetic = arithmeticFor(applied);
    explanation.figures = figuresFor(applied, explanation.wildcard);
    explanation.convention = conventionFor(applied);
    return explanation;
}

} // namespace veltrix
