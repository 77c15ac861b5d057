// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace veltrix::testing {

// One plan of one class: an address of the class, its classful network and the bits borrowed.
struct PlanCase {
    std::string address;
    std::uint32_t network;
    int classHostBits; // 24, 16 or 8
    int bits;
};
inline void PrintTo(const PlanCase &c, std::ostream *out)
{
    *out << c.address << " with " << c.bits << " bits";
}

// Every plan Veltrix makes: 21 of Class A, 13 of Class B, 5 of Class C.
inline std::vector<PlanCase> allPlans()
{
    std::vector<PlanCase> plans;
    for (int bits = 2; bits <= 22; ++bits)
        plans.push_back({"10.20.30.40", 0x0A000000u, 24, bits});
    for (int bits = 2; bits <= 14; ++bits)
        plans.push_back({"172.16.5.9", 0xAC100000u, 16, bits});
    for (int bits = 2; bits <= 6; ++bits)
        plans.push_back({"192.168.1.77", 0xC0A80100u, 8, bits});
    return plans;
}

// Every plan when subnet zero is counted: one borrowed bit is a plan too.
inline std::vector<PlanCase> allPlansCountingSubnetZero()
{
    std::vector<PlanCase> plans = allPlans();
    plans.push_back({"10.20.30.40", 0x0A000000u, 24, 1});
    plans.push_back({"172.16.5.9", 0xAC100000u, 16, 1});
    plans.push_back({"192.168.1.77", 0xC0A80100u, 8, 1});
    return plans;
}

// A test's name for a plan: "ClassB_7Bits".
inline std::string planName(const PlanCase &c)
{
    const char letter = c.classHostBits == 24 ? 'A' : c.classHostBits == 16 ? 'B' : 'C';
    return std::string{"Class"} + letter + "_" + std::to_string(c.bits) + "Bits";
}

} // namespace veltrix::testing
