// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// An independent reference for the listing: subnets computed as 32-bit
// addresses (subnet k of a plan with s host bits starts at network + k * 2^s),
// formatted digit by digit. It shares no code with the calculator's listing.

#include <cstdint>
#include <string>

namespace veltrix::testing {

inline std::string dotted(std::uint32_t address)
{
    std::string text;
    text.reserve(15);
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned group = (address >> shift) & 0xffu;
        if (group >= 100)
            text += static_cast<char>('0' + group / 100);
        if (group >= 10)
            text += static_cast<char>('0' + group / 10 % 10);
        text += static_cast<char>('0' + group % 10);
        if (shift > 0)
            text += '.';
    }
    return text;
}

// The 32 bits, grouped by octet: "11000000.10101000.00000001.01001101".
inline std::string binaryText(std::uint32_t address)
{
    std::string text;
    for (int bit = 31; bit >= 0; --bit) {
        text += (address >> bit) & 1u ? '1' : '0';
        if (bit % 8 == 0 && bit > 0)
            text += '.';
    }
    return text;
}

struct ReferencePlan {
    std::uint32_t network; // the classful network address
    int classHostBits; // 24, 16 or 8
    int bitsBorrowed;

    int subnetHostBits() const { return classHostBits - bitsBorrowed; }
    std::int64_t usableSubnets() const { return (std::int64_t{1} << bitsBorrowed) - 2; }
    std::int64_t usableHosts() const { return (std::int64_t{1} << subnetHostBits()) - 2; }
    std::uint32_t subnetStart(std::int64_t k) const
    {
        return network + static_cast<std::uint32_t>(k << subnetHostBits());
    }
    std::uint32_t allOnesSubnet() const { return subnetStart((std::int64_t{1} << bitsBorrowed) - 1); }
    std::string mask() const
    {
        const std::uint32_t prefix = static_cast<std::uint32_t>(32 - subnetHostBits());
        return dotted(prefix == 0 ? 0u : ~std::uint32_t{0} << (32 - prefix));
    }

    std::string entry(std::int64_t k) const
    {
        const std::uint32_t start = subnetStart(k);
        const std::uint32_t broadcast = start + (std::uint32_t{1} << subnetHostBits()) - 1;
        return "Subnet " + std::to_string(k) + ": Network Address - " + dotted(start) + "\r\n\tBroadcast Address - "
            + dotted(broadcast) + "\r\n\tUsable Hosts - " + dotted(start + 1) + " to " + dotted(broadcast - 1) + "\r\n";
    }

    // Page p (from 1) of 62 subnets.
    std::int64_t firstOfPage(std::int64_t page) const { return (page - 1) * 62 + 1; }
    std::int64_t lastOfPage(std::int64_t page) const
    {
        const auto last = page * 62;
        return last < usableSubnets() ? last : usableSubnets();
    }
    std::int64_t pageCount() const { return (usableSubnets() + 61) / 62; }
    std::string pageText(std::int64_t page) const
    {
        std::string text;
        for (auto k = firstOfPage(page); k <= lastOfPage(page); ++k)
            text += entry(k);
        return text;
    }
    std::string statusLine(std::int64_t page) const
    {
        return "Subnets " + std::to_string(firstOfPage(page)) + " - " + std::to_string(lastOfPage(page)) + " of "
            + std::to_string(usableSubnets()) + " usable subnets.";
    }
};

} // namespace veltrix::testing
