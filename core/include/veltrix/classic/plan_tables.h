// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/classful.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace veltrix {

// One classful subnetting plan: b bits borrowed give 2^b - 2 usable subnets of
// 2^(h-b) - 2 usable hosts, subnet zero and the all-ones subnet not counted.
struct PlanRow {
    std::int16_t bitsBorrowed;
    std::int32_t usableSubnets;
    std::int32_t usableHosts;
    std::string_view maskTail; // the mask's host-part octets
};

// The plans of a class, in order of increasing bits borrowed.
std::span<const PlanRow> planTable(AddressClass addressClass);

// The largest number a planning mode accepts for a class (the smallest is 2).
std::int32_t planUpperBound(AddressClass addressClass, PlanningMode mode);

// The row a mode picks for an accepted number: by subnets the fewest bits
// that give enough subnets, by hosts the most bits that leave enough hosts,
// by bits the row with that many bits. Requires 2 <= number <= upper bound.
const PlanRow &choosePlanRow(AddressClass addressClass, PlanningMode mode, std::int32_t number);

// Reads the answer to the plan prompt: digits, plain or grouped as
// readDigitRun reads them, with an optional fraction after a "." (where "."
// is not the grouping separator), blanks around and a leading sign allowed,
// rounded half to even. Anything else is not a number. Values beyond the
// 32-bit range saturate, so they fall outside every plan's range.
std::optional<std::int64_t> readPlanNumber(std::string_view text, std::string_view groupSeparator);

} // namespace veltrix
