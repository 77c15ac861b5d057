// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// An independent reference for the explanation's sentences: the arithmetic
// of how a plan came from what was asked, and its figures (prefix, wildcard,
// hosts, block size and its octet), worked out from the 32-bit mask and
// written digit by digit. It shares no code with the calculator's explanation.

#include "reference_subnets.h"

#include <cstdint>
#include <string>

namespace veltrix::testing {

// How a plan was asked for: 0 by subnets, 1 by hosts, 2 by bits.
struct ReferenceExplanation {
    ReferencePlan plan;
    int mode;
    std::int64_t asked;

    static std::string grouped(std::int64_t value)
    {
        const std::string digits = std::to_string(value);
        std::string text;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0)
                text.push_back(',');
            text.push_back(digits[i]);
        }
        return text;
    }
    static std::string power(int exponent)
    {
        static const char *const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        std::string text = "2";
        for (const char digit : std::to_string(exponent))
            text += kSuperscripts[digit - '0'];
        return text;
    }
    // "2⁷ − 2 = 126"
    static std::string usable(int bits) { return power(bits) + " − 2 = " + grouped((std::int64_t{1} << bits) - 2); }

    int hostBits() const { return plan.subnetHostBits(); }
    int bits() const { return plan.bitsBorrowed; }
    std::uint32_t maskBits() const { return ~std::uint32_t{0} << hostBits(); }
    // The mask's lowest one bit: the octet it lies in (0 the first) and its value there.
    int blockOctet() const { return 3 - hostBits() / 8; }
    int blockSize() const { return 1 << (hostBits() % 8); }

    std::string arithmetic() const
    {
        const int b = bits(), h = hostBits();
        if (mode == 0)
            return "You asked for " + grouped(asked) + " subnets. "
                + (b == 2 ? "2 borrowed bits give " + usable(2) + ", the fewest a plan borrows."
                          : std::to_string(b - 1) + " borrowed bits give " + usable(b - 1) + ", too few; "
                            + std::to_string(b) + " give " + usable(b) + ".")
                + " That leaves " + std::to_string(h) + " host bits.";
        if (mode == 1)
            return "You asked for " + grouped(asked) + " hosts per subnet. "
                + (h == 2 ? "2 host bits give " + usable(2) + ", the fewest a subnet keeps."
                          : std::to_string(h - 1) + " host bits give " + usable(h - 1) + ", too few; "
                            + std::to_string(h) + " give " + usable(h) + ".")
                + " That leaves " + std::to_string(b) + " bits to borrow for subnets.";
        return "You asked to borrow " + std::to_string(b) + " bits: they give " + usable(b)
            + " usable subnets, and the " + std::to_string(h) + " host bits left give " + usable(h)
            + " usable hosts in each.";
    }

    std::string figures() const
    {
        static const char *const kOctets[] = {"first", "second", "third", "fourth"};
        const std::string block = std::to_string(blockSize()) + " in the " + kOctets[blockOctet()] + " octet";
        return "Prefix: /" + std::to_string(32 - hostBits()) + " (" + std::to_string(32 - plan.classHostBits)
            + " network bits + " + std::to_string(bits()) + " subnet bits). Wildcard mask: " + dotted(~maskBits())
            + ". Usable hosts per subnet: " + usable(hostBits()) + ". Block size: " + block + ": a subnet starts every "
            + block + ".";
    }

    std::string conventionFigures() const
    {
        return grouped(plan.usableSubnets()) + " here; " + grouped(plan.usableSubnets() + 2) + " (" + power(bits())
            + ")";
    }
};

} // namespace veltrix::testing
