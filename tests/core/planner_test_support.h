// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// What the planner's tests share: a network from its text, and the seed and
// rounds of the random tests (VELTRIX_PLANNER_SEED, VELTRIX_PLANNER_ROUNDS).

#include "veltrix/planner/network_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>

namespace veltrix::testing_support {

inline Network net(std::string_view text)
{
    const auto parsed = parseNetwork(text, PrefixRule::Optional);
    EXPECT_TRUE(parsed) << text << ": " << parsed.message();
    return parsed ? parsed->network : Network{};
}

inline std::uint64_t environmentNumber(const char *name, std::uint64_t fallback)
{
    const char *value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

// A random test's generator and its number of rounds; the seed goes into the test's trace.
struct RandomRounds {
    std::uint64_t seed;
    std::uint64_t rounds;
    std::mt19937_64 random;
};

inline RandomRounds randomRounds(std::uint64_t defaultSeed, std::uint64_t defaultRounds)
{
    const auto seed = environmentNumber("VELTRIX_PLANNER_SEED", defaultSeed);
    return RandomRounds{seed, environmentNumber("VELTRIX_PLANNER_ROUNDS", defaultRounds), std::mt19937_64(seed)};
}

} // namespace veltrix::testing_support
