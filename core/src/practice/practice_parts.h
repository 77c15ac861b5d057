// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// What the exercise kinds share inside the core: the seeded draw, the way a
// field is added, and one function per kind beyond the classful plan that
// sets an exercise with its answers and its worked steps.

#include "veltrix/practice/practice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrix::practice {

// SplitMix64: the same numbers from the same seed on every machine and library.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::uint64_t m_state;
};

void addField(Exercise &exercise, const char *name, AnswerForm form, std::string answer);

// An IPv4 address or block as text.
std::string ipv4Text(std::uint32_t value);
std::string ipv4Block(std::uint32_t first, int prefix);
std::uint32_t maskOf(int prefix);

void askClassless(Exercise &exercise, Draw &draw, Difficulty difficulty);
void askWildcard(Exercise &exercise, Draw &draw, Difficulty difficulty);
void askVlsmDesign(Exercise &exercise, Draw &draw, Difficulty difficulty);
void askSummaryRoute(Exercise &exercise, Draw &draw, Difficulty difficulty);
void askIpv6(Exercise &exercise, Draw &draw, Difficulty difficulty);

// A design's blocks as typed, each graded against the request and the others.
std::vector<FieldGrade> gradeDesign(const Exercise &exercise, const std::vector<std::string> &typed);
// A block as typed: "a.b.c.d/p", "a.b.c.d/m.m.m.m" or "a.b.c.d m.m.m.m", a
// word for a network before it or not.
Outcome<ParsedNetwork> readNetworkAnswer(std::string_view typed);

} // namespace veltrix::practice
