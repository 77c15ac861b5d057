// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/planner/ip_address.h"

#include <array>
#include <optional>
#include <set>

namespace veltrix {

// The free space of a network as the fewest aligned blocks of each free
// range, kept by size. Any aligned free block lies inside one of them, so
// the lowest free block of a size is the lowest start among the sizes at
// least as large: a search per size, never a walk over the space.
class FreeBlockIndex final {
public:
    explicit FreeBlockIndex(AddressFamily family) : m_family(family) {}

    // Free addresses first to last, apart from every range added before.
    void addRange(Uint128 first, Uint128 last);

    // The lowest aligned free block of 2^hostBits addresses that starts at
    // from or after it, taken out of the free space; nothing when there is none.
    std::optional<Uint128> take(int hostBits, Uint128 from);

private:
    AddressFamily m_family;
    std::array<std::set<Uint128>, 129> m_startsByHostBits;
};

} // namespace veltrix
