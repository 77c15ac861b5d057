// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/classful.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltrix {

using Address = std::uint32_t; // an IPv4 address, the first octet in the high byte

inline Address addressOf(int a, int b, int c, int d)
{
    return (Address(a) << 24) | (Address(b) << 16) | (Address(c) << 8) | Address(d);
}
inline int octetOf(Address address, int index)
{
    return static_cast<int>((address >> (24 - 8 * index)) & 0xffu);
}
std::string dottedText(Address address);
void appendDottedText(std::string &out, Address address);
// The network bits of a classful class: 8, 16 or 24.
int networkBitsOf(AddressClass addressClass);

// How subnets are counted. Classic (RFC 950): subnet zero and the all-ones
// subnet are not used, so n borrowed bits give 2^n - 2 subnets. Counting
// subnet zero (RFC 1878, as today's equipment does): all 2^n are used.
enum class SubnetCounting { Classic, SubnetZero };

// A plan applied, as address arithmetic: the classful network split into
// 2^bitsBorrowed subnets of 2^hostBits() addresses, of which subnets
// firstUsable() to lastUsable() are used and listed.
struct SubnetPlan {
    AddressClass addressClass = AddressClass::C;
    PlanningMode mode = PlanningMode::Bits;
    SubnetCounting counting = SubnetCounting::Classic;
    std::int64_t asked = 0; // the number the plan prompt took, rounded
    Address network = 0; // the classful network address
    int bitsBorrowed = 0;

    int networkBits() const { return networkBitsOf(addressClass); }
    int prefix() const { return networkBits() + bitsBorrowed; }
    int hostBits() const { return 32 - prefix(); }
    std::int64_t allSubnets() const { return std::int64_t{1} << bitsBorrowed; }
    bool countsSubnetZero() const { return counting == SubnetCounting::SubnetZero; }
    std::int64_t usableSubnets() const { return countsSubnetZero() ? allSubnets() : allSubnets() - 2; }
    std::int64_t firstUsable() const { return countsSubnetZero() ? 0 : 1; }
    std::int64_t lastUsable() const { return firstUsable() + usableSubnets() - 1; }
    std::int64_t usableHosts() const { return (std::int64_t{1} << hostBits()) - 2; }
    Address mask() const { return ~Address{0} << hostBits(); }
    Address subnetAddress(std::int64_t subnet) const { return network + (static_cast<Address>(subnet) << hostBits()); }
    Address broadcastAddress(std::int64_t subnet) const { return subnetAddress(subnet) | ~mask(); }
    bool inNetwork(Address address) const { return (address & (~Address{0} << (32 - networkBits()))) == network; }
    // The subnet an address of the network lies in, 0 to allSubnets() - 1.
    std::int64_t subnetOf(Address address) const { return (address - network) >> hostBits(); }
};

} // namespace veltrix
