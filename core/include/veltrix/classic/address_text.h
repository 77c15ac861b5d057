// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include <algorithm>
#include <array>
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

// Whether a group may start with a zero. The classic address prompt has
// always read "010" as ten; the planner refuses it, since some tools read it
// as eight, and a network typed there is often pasted from such a tool.
enum class LeadingZeros { Read, Refused };

// An address in dotted form: exactly four groups, each of digits only and at
// most 255, as the address prompt takes one; nothing else.
inline std::optional<std::array<int, 4>> readDottedAddress(
    std::string_view text, LeadingZeros leadingZeros = LeadingZeros::Read)
{
    std::array<int, 4> octets{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto dot = std::min(text.find('.', start), text.size());
        const auto group = text.substr(start, dot - start);
        const auto value = readOctetGroup(group);
        if (!value || *value > 255 || count == octets.size())
            return std::nullopt;
        if (leadingZeros == LeadingZeros::Refused && group.size() > 1 && group.front() == '0')
            return std::nullopt;
        octets[count++] = *value;
        start = dot + 1;
    }
    if (count != octets.size())
        return std::nullopt;
    return octets;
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
