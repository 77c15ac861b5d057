// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/plan_computation.h"

#include "veltrix/localization.h"
#include "veltrix/plan_tables.h"
#include "veltrix/text_forms.h"

#include <array>

namespace veltrix {

namespace {

// Indexed by PlanningMode.
constexpr std::array<const char *, 3> kRangeTitles{VELTRIX_NOOP("Veltrix", "Subnet Error"),
    VELTRIX_NOOP("Veltrix", "Host Error"), VELTRIX_NOOP("Veltrix", "Bit Error")};
static_assert(kRangeTitles.size() == static_cast<std::size_t>(PlanningMode::Bits) + 1);

} // namespace

PlanOutcome computePlan(Address address, AddressClass addressClass, PlanningMode mode, std::string_view answer)
{
    const std::int32_t upper = planUpperBound(addressClass, mode);
    const auto number = readPlanNumber(answer);
    if (!number || *number < 2 || *number > upper) {
        return {std::nullopt,
            {filled(coreText("Veltrix", "Please enter a number from 2 to %1."), {groupedDecimal(upper)}),
                coreText("Veltrix", kRangeTitles[static_cast<std::size_t>(mode)])}};
    }
    SubnetPlan plan;
    plan.addressClass = addressClass;
    plan.mode = mode;
    plan.asked = *number;
    plan.bitsBorrowed = choosePlanRow(addressClass, mode, static_cast<std::int32_t>(*number)).bitsBorrowed;
    plan.network = address & (~Address{0} << (32 - plan.networkBits()));
    return {plan, {}};
}

} // namespace veltrix
