// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Arbitrary text read as the planner's network; the first byte picks whether
// a prefix is required. What is read is written back and read again the same.
#include "fuzz_checks.h"

#include "veltrix/planner/network_plan.h"

#include <cstdint>

using namespace veltrix;
using namespace veltrix::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const PrefixRule rule = data[0] % 2 ? PrefixRule::Optional : PrefixRule::Required;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    const auto parsed = parseNetwork(text, rule);
    if (!parsed) {
        require(!parsed.message().empty(), "a refusal says why");
        return 0;
    }
    const Network &network = parsed->network;
    require(network.prefix >= 0 && network.prefix <= addressBits(network.family()), "the prefix fits the family");
    require(network.first() <= lastAddressValue(network.family()), "the address fits the family");
    require((network.first() & network.sizeLessOne()) == 0, "the network has no host bits set");
    require(network.contains(network) && network.last() >= network.first(), "a network holds itself");
    const std::string written = networkText(network);
    const auto again = parseNetwork(written);
    require(again && again->network == network && !again->hostBitsSet, "a network's text reads back as itself");
    require(networkText(again->network) == written, "the text of a network is written one way");
    if (parsed->hostBitsSet) {
        require(network.contains(Network{*parsed->hostBitsSet, addressBits(network.family())}),
            "the network holds the address typed");
        require(!hostBitsNote(*parsed).empty(), "host bits set are noted");
    }
    return 0;
}
