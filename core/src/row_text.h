// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The one fast row writer both listings use: a row is put together in a small
// buffer with a few fixed-size copies and added to the block in one go, since
// a listing of millions of rows spends its time nowhere else.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace veltrix::rows {

// Room a row may take; every row here is far shorter.
inline constexpr std::size_t kRowRoom = 512;

// "ddd." for each octet value, with the length of the digits and the dot.
struct DottedOctets {
    std::array<std::array<char, 4>, 256> text{};
    std::array<unsigned char, 256> length{};
    constexpr DottedOctets()
    {
        for (int value = 0; value < 256; ++value) {
            auto &digits = text[static_cast<std::size_t>(value)];
            unsigned char n = 0;
            if (value >= 100)
                digits[n++] = static_cast<char>('0' + value / 100);
            if (value >= 10)
                digits[n++] = static_cast<char>('0' + value / 10 % 10);
            digits[n++] = static_cast<char>('0' + value % 10);
            digits[n++] = '.';
            length[static_cast<std::size_t>(value)] = n;
        }
    }
};
inline constexpr DottedOctets kDottedOctets;

// Writes an IPv4 address as a dotted quad at out, which has room for 16
// bytes; returns the end of what it wrote.
inline char *writeDotted(char *out, std::uint32_t address)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto octet = static_cast<std::size_t>(address >> shift & 0xff);
        std::memcpy(out, kDottedOctets.text[octet].data(), 4);
        out += kDottedOctets.length[octet];
    }
    return out - 1; // no dot after the last octet
}

inline char *writeDecimal(char *out, std::uint64_t value)
{
    return std::to_chars(out, out + 20, value).ptr;
}

inline char *writeText(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace veltrix::rows
