// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// Bit counts of 128-bit values, which the standard's <bit> does not take.

#include "veltrix/planner/ip_address.h"

#include <bit>
#include <cstdint>

namespace veltrix {

// The low bits ones: 0 to 128 of them.
constexpr Uint128 lowMask(int bits)
{
    return bits >= 128 ? kUint128Max : (Uint128{1} << bits) - 1;
}

// The number of bits needed to write value: 0 for 0, 128 for the top bit set.
constexpr int bitLength(Uint128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// The number of zero bits below the lowest one; 128 for 0.
constexpr int trailingZeros(Uint128 value)
{
    const auto low = static_cast<std::uint64_t>(value);
    if (low != 0)
        return std::countr_zero(low);
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high == 0 ? 128 : 64 + std::countr_zero(high);
}

} // namespace veltrix
