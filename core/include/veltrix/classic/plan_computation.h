// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/subnet_plan.h"

#include <optional>
#include <string>
#include <string_view>

namespace veltrix {

// Why an answer gives no plan, in the words and under the title a message box shows.
struct Refusal {
    std::string text;
    std::string title;
};

// A plan, or the refusal of the answer that asked for it.
struct PlanOutcome {
    std::optional<SubnetPlan> plan;
    Refusal refusal; // when there is no plan
};

// The numbers a planning mode accepts for a class under a counting convention.
struct PlanRange {
    std::int32_t lowest;
    std::int32_t highest;
};
PlanRange planRange(AddressClass addressClass, PlanningMode mode, SubnetCounting counting);

// The plan an answer to the plan prompt asks for: the address's classful
// network split by the planning mode and the number typed (read as the
// prompt reads it, with the user's digit grouping). A number out of the mode's range is refused with the
// prompt's range message. Shows nothing: the window, the command line and
// the tests each show the outcome their own way.
PlanOutcome computePlan(Address address, AddressClass addressClass, PlanningMode mode, std::string_view answer,
    SubnetCounting counting = SubnetCounting::Classic, std::string_view groupSeparator = ",");

} // namespace veltrix
