// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace veltrix {

// Any digit run above this is simply "too large" for an octet; reading stops
// growing there so that no length of input can overflow.
inline constexpr int kSaturatedOctet = 1000;

// One group of a dotted address: a non-empty run of the ASCII digits 0-9.
inline std::optional<int> readOctetGroup(std::string_view group)
{
    if (group.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : group) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), kSaturatedOctet);
    }
    return value;
}

// The eight binary digits of an octet, most significant first.
inline std::string binaryOctet(int value)
{
    std::string digits(8, '0');
    for (int bit = 0; bit < 8; ++bit)
        if (value & (0x80 >> bit))
            digits[static_cast<std::size_t>(bit)] = '1';
    return digits;
}

} // namespace veltrix
