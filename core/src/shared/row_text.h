// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The one fast row writer both listings use: rows are written straight into
// a reused block with a few fixed-size copies each, since a listing of
// millions of rows spends its time nowhere else.

#include "veltrix/shared/text_forms.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace veltrix::rows {

// Room a row may take; every row here is far shorter.
inline constexpr std::size_t kRowRoom = 512;

// Writes an IPv4 address as a dotted quad at out, which has room for 16
// bytes; returns the end of what it wrote.
inline char *writeDotted(char *out, std::uint32_t address)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto octet = static_cast<std::size_t>(address >> shift & 0xff);
        std::memcpy(out, kGroupTexts.digits[octet].data(), 4);
        out += kGroupTexts.lengths[octet] + 1;
    }
    return out - 1; // no dot after the last octet
}

// Writes the first count octets of an IPv4 address the other way round, each
// with its dot ("3.2.1." for 1.2.3.x and 3), as a reverse zone begins.
inline char *writeReversedOctets(char *out, std::uint32_t address, int count)
{
    for (int octet = count - 1; octet >= 0; --octet) {
        const auto value = static_cast<std::size_t>(address >> (24 - 8 * octet) & 0xff);
        std::memcpy(out, kGroupTexts.digits[value].data(), 4);
        out += kGroupTexts.lengths[value] + 1;
    }
    return out;
}

// Writes addresses that mostly share their first three octets, as the rows
// of a listing do, keeping the text of those octets from one to the next.
class DottedWriter {
public:
    char *write(char *out, std::uint32_t address)
    {
        if (address >> 8 != m_high) {
            m_high = address >> 8;
            m_length = static_cast<std::size_t>(writeDotted(m_text.data(), address & ~0xffu) - m_text.data()) - 1;
        }
        std::memcpy(out, m_text.data(), m_text.size()); // one move, whatever the length
        out += m_length;
        const auto octet = static_cast<std::size_t>(address & 0xff);
        std::memcpy(out, kGroupTexts.digits[octet].data(), 4);
        return out + kGroupTexts.lengths[octet];
    }

private:
    std::uint32_t m_high = ~0u; // no address has this above its last octet
    std::array<char, 16> m_text{}; // "a.b.c." and room
    std::size_t m_length = 0;
};

// A row number that counts up by one, kept as its digits, right-aligned in
// the first half of a buffer twice the size, so that writing it is one
// fixed-size copy (the bytes past the digits are overwritten by what follows).
class DecimalCounter {
public:
    static constexpr std::size_t kRoom = 24;

    explicit DecimalCounter(std::uint64_t value)
    {
        const auto end = std::to_chars(m_digits.data(), m_digits.data() + kRoom, value).ptr;
        m_length = static_cast<std::size_t>(end - m_digits.data());
        std::memmove(m_digits.data() + kRoom - m_length, m_digits.data(), m_length);
    }
    // out has room for kRoom bytes.
    char *write(char *out) const
    {
        std::memcpy(out, m_digits.data() + kRoom - m_length, kRoom);
        return out + m_length;
    }
    // Writes the number and counts on to the next. The digits are changed
    // at once, a whole row before they are read again: read straight after
    // the change, they would wait for it to reach the cache.
    char *writeAndCount(char *out)
    {
        out = write(out);
        increment();
        return out;
    }

private:
    void increment()
    {
        for (std::size_t i = kRoom; i-- > 0;) {
            if (i < kRoom - m_length) {
                m_digits[i] = '1';
                ++m_length;
                return;
            }
            if (m_digits[i] != '9') {
                ++m_digits[i];
                return;
            }
            m_digits[i] = '0';
        }
    }

    std::array<char, 2 * kRoom> m_digits{};
    std::size_t m_length = 0;
};

// Room for rows to be written over in block, size bytes from its start:
// what the block already holds is kept, not cleared, so a writer that reuses
// its block pays only for the bytes it grows by.
inline char *writableRoom(std::string &block, std::size_t size)
{
    if (block.size() < size)
        block.resize(size);
    return block.data();
}

// A fixed piece of a row, kept with room behind it so that a short one is
// copied in one fixed-size move (16, 32 or 48 bytes) whatever its length;
// out has room for 48 bytes past the piece's end.
class Piece {
public:
    static constexpr std::size_t kQuick = 48;

    Piece() = default;
    explicit Piece(std::string_view text) : m_length(text.size())
    {
        if (text.size() <= kQuick)
            std::memcpy(m_quick.data(), text.data(), text.size());
        else
            m_long = text;
    }
    char *write(char *out) const
    {
        if (m_length <= 16)
            std::memcpy(out, m_quick.data(), 16);
        else if (m_length <= 32)
            std::memcpy(out, m_quick.data(), 32);
        else if (m_length <= kQuick)
            std::memcpy(out, m_quick.data(), kQuick);
        else
            std::memcpy(out, m_long.data(), m_length);
        return out + m_length;
    }

private:
    std::array<char, kQuick> m_quick{};
    std::string m_long;
    std::size_t m_length = 0;
};

inline char *writeText(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace veltrix::rows
