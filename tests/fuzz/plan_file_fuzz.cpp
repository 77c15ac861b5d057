// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Arbitrary bytes as a plan file: what opens is written again and reads back
// as the same plan, and writing that again gives the same text.
#include "fuzz_checks.h"

#include "veltrix/planner/plan_file.h"

#include <cstdint>

using namespace veltrix;
using namespace veltrix::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto plan = readPlanFile(text);
    if (!plan) {
        require(!plan.message().empty(), "a refusal says why");
        return 0;
    }
    const std::string written = planFileText(*plan);
    const auto again = readPlanFile(written);
    require(again.ok(), "a plan written reads back");
    require(*again == *plan, "a plan written reads back as the same plan");
    require(planFileText(*again) == written, "a plan is written one way");
    return 0;
}
