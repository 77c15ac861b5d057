// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/planner/plan_document.h"

#include <cstddef>
#include <string>

namespace veltrix::sample_plans {

// 10.0.0.0/8 in /24s, and 16,384 of those halved, each first half named with a note:
// 1 + 65,536 + 2 × 16,384 = 98,305 blocks, the size of plan the benchmarks hold to their targets.
inline PlanDocument hundredThousandBlocks()
{
    PlanDocument document;
    document.addParent("10.0.0.0/8");
    document.split({0}, 65'536);
    for (std::size_t k = 0; k < 16'384; ++k) {
        document.split({0, k}, 2);
        document.edit({0, k, 0}, {.name = "vlan" + std::to_string(k), .note = "floor " + std::to_string(k % 40)});
    }
    return document;
}

} // namespace veltrix::sample_plans
