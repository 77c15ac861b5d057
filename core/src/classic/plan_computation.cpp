// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/plan_computation.h"

#include "veltrix/classic/plan_tables.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <array>

namespace veltrix {

namespace {

// Indexed by PlanningMode.
constexpr std::array<const char *, 3> kRangeTitles{VELTRIX_NOOP("Veltrix", "Subnet Error"),
    VELTRIX_NOOP("Veltrix", "Host Error"), VELTRIX_NOOP("Veltrix", "Bit Error")};
// Keeps exactly one range title for each PlanningMode, with Bits as the last mode.
static_assert(kRangeTitles.size() == static_cast<std::size_t>(PlanningMode::Bits) + 1);

int hostBitsOfClass(AddressClass addressClass)
{
    return 32 - networkBitsOf(addressClass);
}

// The bits a number asks for when subnet zero is counted: 2^n subnets, each
// of 2^h - 2 hosts. Requires the number within planRange().
int bitsCountingSubnetZero(AddressClass addressClass, PlanningMode mode, std::int64_t number)
{
    // Subnets takes the smallest bits with 2^bits ≥ number, so 5 subnets needs 3 bits (8). Hosts
    // takes the smallest h ≥ 2 with 2^h − 2 ≥ number, then borrows the class's host bits minus h;
    // for 30 hosts h is 5. Bits mode returns the number unchanged.
    const int classHostBits = hostBitsOfClass(addressClass);
    switch (mode) {
    case PlanningMode::Subnets: {
        int bits = 1;
        while ((std::int64_t{1} << bits) < number)
            ++bits;
        return bits;
    }
    case PlanningMode::Hosts: {
        int hostBits = 2;
        while ((std::int64_t{1} << hostBits) - 2 < number)
            ++hostBits;
        return classHostBits - hostBits;
    }
    case PlanningMode::Bits:
        break;
    }
    return static_cast<int>(number);
}

} // namespace

// Classic counting takes its upper bound from planUpperBound. Counting subnet zero, a subnet keeps
// at least two host bits. With 8 host bits in the class, mostBits is 6: subnets range 2 to 64,
// hosts 2 to 126 and bits 1 to 6.
PlanRange planRange(AddressClass addressClass, PlanningMode mode, SubnetCounting counting)
{
    if (counting == SubnetCounting::Classic)
        return {2, planUpperBound(addressClass, mode)};
    const int mostBits = hostBitsOfClass(addressClass) - 2; // a subnet keeps two host bits at least
    switch (mode) {
    case PlanningMode::Subnets:
        return {2, std::int32_t{1} << mostBits};
    case PlanningMode::Hosts:
        return {2, (std::int32_t{1} << (mostBits + 1)) - 2}; // the hosts of one borrowed bit
    case PlanningMode::Bits:
        break;
    }
    return {1, mostBits};
}

// Returns no plan, only a message, when the answer doesn't parse or falls outside planRange. The
// message names the range's bounds and carries the localized title for the mode. On success,
// bitsBorrowed comes from the plan table under classic counting and is computed otherwise. The
// network keeps only the class's network bits of the address.
PlanOutcome computePlan(Address address, AddressClass addressClass, PlanningMode mode, std::string_view answer,
    SubnetCounting counting, std::string_view groupSeparator)
{
    const auto range = planRange(addressClass, mode, counting);
    const auto number = readPlanNumber(answer, groupSeparator);
    if (!number || *number < range.lowest || *number > range.highest) {
        // Only the Bits range under subnet-zero counting starts at 1, and the lowest bound picks
        // which sentence is shown.
        const std::string text = range.lowest == 2
            ? filled(coreText("Veltrix", "Please enter a number from 2 to %1."), {groupedDecimal(range.highest)})
            : filled(coreText("Veltrix", "Please enter a number from 1 to %1."), {groupedDecimal(range.highest)});
        return {std::nullopt, {text, coreText("Veltrix", kRangeTitles[static_cast<std::size_t>(mode)])}};
    }
    SubnetPlan plan;
    plan.addressClass = addressClass;
    plan.mode = mode;
    plan.counting = counting;
    plan.asked = *number;
    plan.bitsBorrowed = counting == SubnetCounting::Classic
        ? choosePlanRow(addressClass, mode, static_cast<std::int32_t>(*number)).bitsBorrowed
        : bitsCountingSubnetZero(addressClass, mode, *number);
    plan.network = address & (~Address{0} << (32 - plan.networkBits()));
    return {plan, {}};
}

} // namespace veltrix
