// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/planner/network_plan.h"

#include "planner/wide_bits.h"

#include <algorithm>

namespace veltrix {

// The fewest blocks that cover exactly the values from first to last (first ≤ last), in address order.
template <typename EachBlock>
void forEachRangeBlock(AddressFamily family, Uint128 first, Uint128 last, EachBlock &&each)
{
    const int bits = addressBits(family);
    while (true) {
        const Uint128 span = last - first; // the addresses left, less one
        const int fitBits = span == kUint128Max ? 128 : bitLength(span + 1) - 1;
        const int hostBits = std::min({trailingZeros(first), fitBits, bits});
        each(Network{IpAddress{family, first}, bits - hostBits});
        const Uint128 blockLast = first + lowMask(hostBits);
        if (blockLast == last)
            return;
        first = blockLast + 1;
    }
}

} // namespace veltrix
