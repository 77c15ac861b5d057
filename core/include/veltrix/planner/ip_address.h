// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// Addresses of either family as one value: a 128-bit number and its family.
// An IPv4 address lives in the low 32 bits. Every planner operation works on
// these numbers; text comes in through parseIpAddress and goes out through
// appendIpAddress, nowhere else.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace veltrix {

__extension__ typedef unsigned __int128 Uint128;

inline constexpr Uint128 kUint128Max = ~Uint128{0};

// A value, or the reason there is none in words a user reads.
template <typename T> class Outcome {
public:
    Outcome(T value) : m_value(std::move(value)) {}
    static Outcome refused(std::string message) { return Outcome(Refusal{std::move(message)}); }

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T &value() const { return std::get<0>(m_value); }
    T &value() { return std::get<0>(m_value); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }
    // Empty when there is a value.
    const std::string &message() const
    {
        static const std::string none;
        return ok() ? none : std::get<1>(m_value).message;
    }

private:
    struct Refusal {
        std::string message;
    };
    explicit Outcome(Refusal refusal) : m_value(std::move(refusal)) {}
    std::variant<T, Refusal> m_value;
};

enum class AddressFamily { IPv4, IPv6 };

constexpr int addressBits(AddressFamily family)
{
    return family == AddressFamily::IPv4 ? 32 : 128;
}

struct IpAddress {
    AddressFamily family = AddressFamily::IPv4;
    Uint128 value = 0;

    friend bool operator==(const IpAddress &, const IpAddress &) = default;
};

// The largest address of a family: 255.255.255.255 or ffff:…:ffff.
constexpr Uint128 lastAddressValue(AddressFamily family)
{
    return family == AddressFamily::IPv4 ? Uint128{0xffffffffu} : kUint128Max;
}

// Dotted quad (four decimal numbers 0-255, no leading "+", no blanks) or IPv6
// in any form RFC 4291 allows, with "::" once at most and an embedded IPv4
// address in the last 32 bits. The family follows from the text.
Outcome<IpAddress> parseIpAddress(std::string_view text);

// IPv4 as a dotted quad; IPv6 as RFC 5952 writes it: lower case, no leading
// zeros, the longest run of two or more zero groups (the first of equals) as
// "::", and IPv4-mapped addresses (::ffff:0:0/96) in the mixed form ::ffff:1.2.3.4.
void appendIpAddress(std::string &out, const IpAddress &address);
std::string ipAddressText(const IpAddress &address);

// Decimal digits of an unsigned 128-bit number.
void appendDecimal128(std::string &out, Uint128 value);
std::string decimalText128(Uint128 value);
// 2^exponent in decimal, exponent 0 to 128 (2^128 itself does not fit a Uint128).
std::string powerOfTwoText(int exponent);

// A whole number of plain decimal digits, or grouped in threes by
// groupSeparator where one is given ("4,294,967,296"; an optional leading "+"
// is not allowed); nothing when it is empty, has another character or
// exceeds 2^128 − 1.
std::optional<Uint128> parseDecimal128(std::string_view text, std::string_view groupSeparator = {});

} // namespace veltrix
