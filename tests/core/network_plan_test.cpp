// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The planner's core: address text, block sizes at every boundary, the edges
// of both families, and random plans, ranges, summaries and overlaps checked
// against properties and a brute-force comparison. VELTRIX_PLANNER_ROUNDS
// sets how many random rounds (default 1000) and VELTRIX_PLANNER_SEED the seed.
#include "veltrix/planner/network_lists.h"
#include "veltrix/planner/network_plan.h"
#include "veltrix/planner/planner_records.h"
#include "veltrix/planner/planner_rows.h"
#include "veltrix/shared/text_forms.h"

#include "planner_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <set>

namespace veltrix {
namespace {

using testing_support::environmentNumber;
using testing_support::net;

// ---- Address text ----

struct TextCase {
    // The text exactly as a user would type it, passed unchanged to parseIpAddress, so stray
    // spaces and letter case are part of what is tested.
    const char *typed;
    const char *canonical; // nullptr: refused
};

// Each TextCase is parsed; an accepted one must print back as its canonical form, and a refused
// one must yield no address at all.
class AddressText : public testing::TestWithParam<TextCase> {};

TEST_P(AddressText, ReadsAndWritesTheCanonicalForm)
{
    const auto address = parseIpAddress(GetParam().typed);
    // gtest builds the streamed message only when the check fails, that is when a refused text did
    // produce an address, so *address is read only then and the failure shows what the text was
    // taken for.
    if (!GetParam().canonical) {
        EXPECT_FALSE(address) << ipAddressText(*address);
        return;
    }
    // ASSERT stops the test on refusal, so the next line never reads an empty result; message()
    // carries the parser's reason into the failure output.
    ASSERT_TRUE(address) << address.message();
    EXPECT_EQ(ipAddressText(*address), GetParam().canonical);
}

// RFC 5952's own examples, the mixed form of mapped addresses, and text no address has.
const TextCase kTextCases[] = {
    {"2001:db8:0:0:1:0:0:1", "2001:db8::1:0:0:1"}, // the first of two equal runs
    {"2001:db8:0:0:0:1:0:0", "2001:db8::1:0:0"},
    {"2001:0db8::0001", "2001:db8::1"},
    {"2001:db8:0:1:1:1:1:1", "2001:db8:0:1:1:1:1:1"}, // one zero group stays
    {"2001:DB8::AAAA", "2001:db8::aaaa"},
    {"2001:db8:aaaa:bbbb:cccc:dddd:eeee:0001", "2001:db8:aaaa:bbbb:cccc:dddd:eeee:1"},
    {"0:0:0:0:0:0:0:0", "::"},
    {"0:0:0:0:0:0:0:1", "::1"},
    {"1:0:0:0:0:0:0:0", "1::"},
    {"1:0:0:2:0:0:0:3", "1:0:0:2::3"}, // the longer run
    {"::ffff:192.0.2.1", "::ffff:192.0.2.1"},
    {"::ffff:c000:201", "::ffff:192.0.2.1"},
    {"::192.0.2.1", "::c000:201"},
    {"1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:102:304"},
    {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
    {"1:2:3:4:5:6:7::", "1:2:3:4:5:6:7:0"},
    {"0.0.0.0", "0.0.0.0"},
    {"255.255.255.255", "255.255.255.255"},
    {"1:2:3:4:5:6:7:8:9", nullptr},
    {"1:2:3:4::5:6:7:8", nullptr}, // "::" stands for one zero group at least, and there is no room for one
    {"::1:2:3:4:5:6:7:8", nullptr},
    {"1:2:3:4:5:6:7:8::", nullptr},
    {"::2:3:4:5:6:7:8", "0:2:3:4:5:6:7:8"}, // "::" for exactly one group
    {"1:2:3:4:5:6:7:", nullptr}, // a single trailing ":"
    {"1::8:", nullptr},
    {"1:", nullptr},
    {"1::2::3", nullptr},
    {"12345::", nullptr},
    {":1::", nullptr},
    {"1:2:3:4:5:6:7", nullptr},
    {"1:2:3:4:5:6:7:1.2.3.4", nullptr},
    {"::ffff:1.2.3", nullptr},
    {"1.2.3.4.5", nullptr},
    {"256.1.1.1", nullptr},
    {"01.2.3.4", nullptr}, // octal to some, decimal to others
    {"", nullptr},
    {"1.2.3.4 ", nullptr},
};
// No name generator is given, so each case is reported by its index in kTextCases.
INSTANTIATE_TEST_SUITE_P(Planner, AddressText, testing::ValuesIn(kTextCases));

TEST(NetworkText, HostBitsSetGiveTheNetworkThatHoldsThemWithANote)
{
    const auto parsed = parseNetwork("10.1.2.3/255.255.240.0");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(networkText(parsed->network), "10.1.0.0/20");
    EXPECT_EQ(hostBitsNote(*parsed), "10.1.2.3/20 has host bits set; using 10.1.0.0/20, the network that holds it");
    // An address already on its network boundary gives an empty note, so callers can test the note
    // for emptiness.
    EXPECT_TRUE(hostBitsNote(*parseNetwork("10.1.0.0/20")).empty());
    EXPECT_EQ(networkText(parseNetwork("2001:db8::1/32")->network), "2001:db8::/32");
}

// As routers write a network: the address, then its mask or its wildcard, told apart by their form.
struct RouterFormCase {
    const char *text;
    const char *network; // nullptr: refused
};
// Same shape as AddressText: accepted text must name the expected network, refused text must give
// nothing.
class RouterForm : public testing::TestWithParam<RouterFormCase> {};
TEST_P(RouterForm, MaskOrWildcardAfterTheAddress)
{
    const auto parsed = parseNetwork(GetParam().text);
    if (!GetParam().network) {
        // As above, the streamed text is evaluated only on failure, when a network was parsed from
        // text that should be refused.
        EXPECT_FALSE(parsed) << networkText(parsed->network);
        return;
    }
    ASSERT_TRUE(parsed) << parsed.message();
    EXPECT_EQ(networkText(parsed->network), GetParam().network);
}
const RouterFormCase kRouterForms[] = {
    {"192.168.1.0 255.255.255.0", "192.168.1.0/24"},
    {"192.168.1.0 0.0.0.255", "192.168.1.0/24"},
    {"10.0.0.0\t255.0.0.0", "10.0.0.0/8"},
    {"172.16.0.0  0.15.255.255", "172.16.0.0/12"},
    {"10.1.2.3 255.255.240.0", "10.1.0.0/20"}, // host bits set, as with a slash
    {"10.0.0.1 255.255.255.254", "10.0.0.0/31"},
    {"10.0.0.1 0.0.0.1", "10.0.0.0/31"},
    // Both a mask and a wildcard: read as masks, as a route is written.
    {"0.0.0.0 0.0.0.0", "0.0.0.0/0"},
    {"10.0.0.1 255.255.255.255", "10.0.0.1/32"},
    {"10.0.0.0 255.0.255.0", nullptr},
    {"10.0.0.0 0.255.0.255", nullptr},
    {"10.0.0.0 24", nullptr},
    {"2001:db8:: ffff::", nullptr},
};
// One test per row of kRouterForms, reported by index.
INSTANTIATE_TEST_SUITE_P(Planner, RouterForm, testing::ValuesIn(kRouterForms));

// The messages are compared word for word, so any change to their wording must be made here too.
TEST(NetworkText, BadNetworksAreRefusedWithTheirReason)
{
    EXPECT_EQ(parseNetwork("10.0.0.0").message(), "'10.0.0.0' needs a prefix length, as in 192.168.1.0/24");
    EXPECT_EQ(parseNetwork("10.0.0.0/33").message(), "the prefix length of an IPv4 network is from 0 to 32, not '33'");
    EXPECT_EQ(parseNetwork("10.0.0.0/255.0.255.0").message(),
        "'255.0.255.0' is not a subnet mask: its one bits must come first");
    // Text after the slash that is no mask at all is a wrong prefix length, not a wrong mask.
    EXPECT_EQ(parseNetwork("10.0.0.0/24 1 10.0.0.128/25").message(),
        "the prefix length of an IPv4 network is from 0 to 32, not '24 1 10.0.0.128/25'");
    EXPECT_EQ(parseNetwork("::/129").message(), "the prefix length of an IPv6 network is from 0 to 128, not '129'");
    EXPECT_EQ(
        parseNetwork("10.0.0/8").message(), "'10.0.0/8' is not a network: '10.0.0' is not an IPv4 or IPv6 address");
    // PrefixRule::Optional lets a bare address through where the default rule asks for a prefix
    // length.
    EXPECT_TRUE(parseNetwork("10.0.0.1", PrefixRule::Optional));
    EXPECT_EQ(parseNetwork("10.0.0.0 255.0.255.0").message(),
        "'255.0.255.0' is neither a subnet mask (ones first) nor a wildcard mask (zeros first)");
}

// ---- Block sizes at every boundary ----

struct SizeCase {
    // The number of hosts to be held; prefix is the length of the smallest block holding them.
    std::uint64_t hosts;
    int prefix;
};

// A hand-written list of the small sizes, then every power-of-two edge up to the whole IPv4 space.
std::vector<SizeCase> sizeCases()
{
    std::vector<SizeCase> cases{{1, 30}, {2, 30}, {3, 29}, {6, 29}, {7, 28}, {14, 28}, {15, 27}, {30, 27}, {31, 26},
        {62, 26}, {63, 25}, {126, 25}, {127, 24}, {254, 24}, {255, 23}, {510, 23}, {511, 22}, {1022, 22}, {1023, 21}};
    // Adds a case only if its host count is not yet listed, so each count, and so each test name
    // built from it, appears once; gtest refuses two parameterized tests of one name.
    const auto add = [&cases](std::uint64_t hosts, int prefix) {
        if (std::none_of(cases.begin(), cases.end(), [hosts](const SizeCase &c) { return c.hosts == hosts; }))
            cases.push_back({hosts, prefix});
    };
    for (int k = 2; k <= 32; ++k) {
        // 2^k - 2 hosts exactly fill a block of k host bits: for k = 3, 6 hosts take a /29.
        add((std::uint64_t{1} << k) - 2, 32 - k); // exactly full
        // 2^32 - 1 hosts would need a thirty-third host bit, which no IPv4 network has; that count
        // is checked as a refusal below instead.
        if (k < 32)
            add((std::uint64_t{1} << k) - 1, 31 - k); // one more needs the next size
    }
    return cases;
}

class BlockSize : public testing::TestWithParam<SizeCase> {};

TEST_P(BlockSize, SplitAndPlanTakeTheSmallestBlockThatHoldsTheHosts)
{
    const auto [hosts, prefix] = GetParam();
    const std::string amount = std::to_string(hosts);
    const auto split = planEqualSplit(net("0.0.0.0/0"), SplitBy::Hosts, amount);
    ASSERT_TRUE(split) << split.message();
    EXPECT_EQ(split->newPrefix, prefix);
    const auto plan = planVlsm(net("0.0.0.0/0"), {{"a", amount}});
    ASSERT_TRUE(plan) << plan.message();
    EXPECT_EQ(plan->allocations.front().facts.network.prefix, prefix);
    // Spare is usable minus asked for: 3 hosts take a /29 with 6 usable, leaving 3 spare.
    EXPECT_EQ(plan->allocations.front().spare, plan->allocations.front().facts.usable - hosts);
}

// Names read as "<hosts>_hosts"; they are unique because add skips repeated counts.
INSTANTIATE_TEST_SUITE_P(Planner, BlockSize, testing::ValuesIn(sizeCases()),
    [](const testing::TestParamInfo<SizeCase> &info) { return std::to_string(info.param.hosts) + "_hosts"; });

TEST(BlockSize, MoreHostsThanAnIpv4NetworkHoldsAreRefused)
{
    // 4294967295 is one more than the 2^32 - 2 usable hosts of a /0.
    EXPECT_FALSE(planEqualSplit(net("0.0.0.0/0"), SplitBy::Hosts, "4294967295"));
    EXPECT_FALSE(planVlsm(net("0.0.0.0/0"), {{"a", "4294967295"}}));
    // 3 hosts need a /29, larger than the /30 being split.
    EXPECT_FALSE(planEqualSplit(net("10.0.0.0/30"), SplitBy::Hosts, "3"));
}

// Allocations are listed in placement order, largest block first, so index 0 is request b and the
// two /31 links follow it.
TEST(BlockSize, PointToPointOptionGivesOneOrTwoHostsASlash31)
{
    VlsmOptions links;
    links.pointToPoint31 = true;
    // With the option, a request of one or two hosts takes two addresses and has no broadcast; a
    // request of three or more is sized as usual.
    const auto plan = planVlsm(net("10.0.0.0/28"), {{"a", "2"}, {"b", "3"}, {"c", "1"}}, links);
    ASSERT_TRUE(plan) << plan.message();
    ASSERT_EQ(plan->allocations.size(), 3u);
    EXPECT_EQ(networkText(plan->allocations[0].facts.network), "10.0.0.0/29"); // 3 hosts still take a /29
    EXPECT_EQ(networkText(plan->allocations[1].facts.network), "10.0.0.8/31");
    EXPECT_EQ(networkText(plan->allocations[2].facts.network), "10.0.0.10/31"); // 1 host, a link of its own
    EXPECT_EQ(plan->allocations[1].facts.usable, 2u);
    EXPECT_FALSE(plan->allocations[2].facts.broadcast);
    // Without the option, 1 host takes a /30 as 2 hosts do.
    const auto classic = planVlsm(net("10.0.0.0/28"), {{"c", "1"}});
    ASSERT_TRUE(classic);
    EXPECT_EQ(networkText(classic->allocations[0].facts.network), "10.0.0.0/30");
}

// ---- Edges of both families ----

struct FactsCase {
    const char *network;
    const char *first;
    const char *last;
    const char *broadcast; // "" for none
    std::uint64_t usable;
};

// blockFacts works on the network alone; the cases cover the largest and smallest blocks of both
// families.
class Facts : public testing::TestWithParam<FactsCase> {};

TEST_P(Facts, FirstLastBroadcastAndUsableFollowTheBlockSize)
{
    const BlockFacts facts = blockFacts(net(GetParam().network));
    EXPECT_EQ(ipAddressText(facts.first), GetParam().first);
    EXPECT_EQ(ipAddressText(facts.last), GetParam().last);
    // A missing broadcast is compared as the empty string, matching the table's "" entries.
    EXPECT_EQ(facts.broadcast ? ipAddressText(*facts.broadcast) : "", GetParam().broadcast);
    EXPECT_EQ(facts.usable, GetParam().usable);
}

// /31 and /32 have no broadcast and count every address as usable; the IPv6 rows expect no
// broadcast and a usable count of 0 at every size.
const FactsCase kFactsCases[] = {
    {"0.0.0.0/0", "0.0.0.1", "255.255.255.254", "255.255.255.255", 4294967294u},
    {"10.0.0.0/30", "10.0.0.1", "10.0.0.2", "10.0.0.3", 2},
    {"10.0.0.6/31", "10.0.0.6", "10.0.0.7", "", 2},
    {"255.255.255.255/32", "255.255.255.255", "255.255.255.255", "", 1},
    {"::/0", "::", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "", 0},
    {"::/128", "::", "::", "", 0},
    {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff",
        "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "", 0},
};
INSTANTIATE_TEST_SUITE_P(Planner, Facts, testing::ValuesIn(kFactsCases));

// Splitting ::/0 into /128s gives 2^128 subnets, a count no 128-bit integer holds, so the plan is
// read through lastIndex(), the largest index.
TEST(EqualSplit, CountsEverySubnetEvenAtTheEdgesOfTheSpace)
{
    const auto whole = planEqualSplit(net("::/0"), SplitBy::Prefix, "128");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->lastIndex(), kUint128Max);
    EXPECT_EQ(networkText(whole->subnet(kUint128Max)), "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128");
    EXPECT_EQ(whole->indexHolding(kUint128Max), kUint128Max);
    const auto same = planEqualSplit(net("::/0"), SplitBy::Subnets, "1");
    ASSERT_TRUE(same);
    EXPECT_EQ(networkText(same->subnet(0)), "::/0");
    // The new prefix may be written with or without its slash; a /32 split into /64s has 2^32
    // subnets, so its last index is 4294967295.
    const auto last = planEqualSplit(net("2001:db8::/32"), SplitBy::Prefix, "/64");
    ASSERT_TRUE(last);
    EXPECT_EQ(networkText(last->subnet(4294967295u)), "2001:db8:ffff:ffff::/64");
    EXPECT_EQ(decimalText128(last->lastIndex()), "4294967295");
    // 2^128 is only ever handled as text, one past the largest Uint128.
    EXPECT_EQ(powerOfTwoText(128), "340282366920938463463374607431768211456");
    EXPECT_EQ(decimalText128(kUint128Max), "340282366920938463463374607431768211455");
}

// Splits into exactly 2^h subnets take every host bit they may, up to the family's last block.
struct ExactSplit {
    const char *network;
    const char *subnets;
    const char *lastSubnet;
};

// A count that is a power of two uses exactly that many host bits, so the last subnet ends at the
// network's last address.
class EqualSplitIntoAPowerOfTwo : public testing::TestWithParam<ExactSplit> {};

TEST_P(EqualSplitIntoAPowerOfTwo, GivesThatManySubnets)
{
    const auto split = planEqualSplit(net(GetParam().network), SplitBy::Subnets, GetParam().subnets);
    ASSERT_TRUE(split) << split.message();
    // lastIndex() + 1 does not wrap here: the largest count in the table is 2^127.
    EXPECT_EQ(decimalText128(split->lastIndex() + 1), GetParam().subnets);
    EXPECT_EQ(networkText(split->subnet(split->lastIndex())), GetParam().lastSubnet);
}

const ExactSplit kExactSplits[] = {
    {"10.0.0.0/30", "4", "10.0.0.3/32"},
    {"10.0.0.0/30", "2", "10.0.0.2/31"},
    {"255.255.255.254/31", "2", "255.255.255.255/32"},
    {"0.0.0.0/0", "4294967296", "255.255.255.255/32"},
    {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffc/126", "4", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"},
    {"::/0", "2", "8000::/1"},
    {"::/0", "170141183460469231731687303715884105728", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127"},
};
INSTANTIATE_TEST_SUITE_P(Planner, EqualSplitIntoAPowerOfTwo, testing::ValuesIn(kExactSplits));

struct SplitRefusal {
    const char *network;
    SplitBy by;
    const char *amount;
    const char *message;
};

class EqualSplitRefusal : public testing::TestWithParam<SplitRefusal> {};

TEST_P(EqualSplitRefusal, SaysWhatIsWrong)
{
    EXPECT_EQ(planEqualSplit(net(GetParam().network), GetParam().by, GetParam().amount).message(), GetParam().message);
}

// The new prefix may not be shorter than the network's own; 300 hosts need 510 usable addresses of
// a /23, since a /24 gives only 254; IPv6 is never split by hosts.
const SplitRefusal kSplitRefusals[] = {
    {"10.0.0.0/30", SplitBy::Subnets, "5", "10.0.0.0/30 holds at most 4 subnets, not 5"},
    {"10.0.0.0/8", SplitBy::Subnets, "0", "the number of subnets must be at least 1"},
    {"10.0.0.0/8", SplitBy::Hosts, "ten", "the number of hosts must be a whole number, not 'ten'"},
    {"10.0.0.0/8", SplitBy::Prefix, "7", "the new prefix length for 10.0.0.0/8 is from /8 to /32, not '7'"},
    {"10.0.0.0/8", SplitBy::Prefix, "33", "the new prefix length for 10.0.0.0/8 is from /8 to /32, not '33'"},
    {"10.0.0.0/24", SplitBy::Hosts, "300", "a subnet of 300 hosts needs a /23, larger than 10.0.0.0/24"},
    {"2001:db8::/32", SplitBy::Hosts, "5", "an IPv6 network is split by subnets or by prefix length, not by hosts"},
};
INSTANTIATE_TEST_SUITE_P(Planner, EqualSplitRefusal, testing::ValuesIn(kSplitRefusals));

// ---- VLSM ----

TEST(Vlsm, PlacesLargestFirstAndListsTheUnusedRest)
{
    const std::vector<VlsmRequest> requests{
        {"lan", "100"}, {"office", "50"}, {"lab", "50"}, {"mgmt", "10"}, {"wan1", "2"}, {"wan2", "2"}, {"wan3", "2"}};
    // Sizes are 128 + 64 + 64 + 16 + 3 × 4 = 284 addresses against 256 in a /24, so 28 are
    // missing, and 512 in a /23 is the smallest that holds them.
    EXPECT_EQ(planVlsm(net("192.168.10.0/24"), requests).message(),
        "the requests need more addresses than 192.168.10.0/24 has: 28 addresses are missing; the smallest "
        "network that would hold them all is a /23");
    const auto plan = planVlsm(net("192.168.10.0/23"), requests);
    ASSERT_TRUE(plan) << plan.message();
    std::string rows;
    for (const auto &allocation : plan->allocations)
        rows += allocation.name + " " + networkText(allocation.facts.network) + "\n";
    for (const auto &block : plan->unused)
        rows += networkText(block) + "\n";
    EXPECT_EQ(rows,
        "lan 192.168.10.0/25\noffice 192.168.10.128/26\nlab 192.168.10.192/26\nmgmt 192.168.11.0/28\n"
        "wan1 192.168.11.16/30\nwan2 192.168.11.20/30\nwan3 192.168.11.24/30\n192.168.11.28/30\n"
        "192.168.11.32/27\n192.168.11.64/26\n192.168.11.128/25\n");
}

TEST(Vlsm, Ipv6RequestsByPrefixOrByLans)
{
    // A request written as "/n" asks for that prefix; a bare number is read as a count of /64
    // LANs, so 16 gives a /60 and 1 a /64, each placed just after the one before.
    const auto plan = planVlsm(net("2001:db8::/48"), {{"site", "/56"}, {"lans", "16"}, {"one", "1"}});
    ASSERT_TRUE(plan) << plan.message();
    EXPECT_EQ(networkText(plan->allocations[0].facts.network), "2001:db8::/56");
    EXPECT_EQ(networkText(plan->allocations[1].facts.network), "2001:db8:0:100::/60");
    EXPECT_EQ(networkText(plan->allocations[2].facts.network), "2001:db8:0:110::/64");
    // A single address of its own, at the very top of the space.
    const auto one = planVlsm(net("ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127"), {{"host", "/128"}, {"peer", "/128"}});
    ASSERT_TRUE(one) << one.message();
    EXPECT_EQ(networkText(one->allocations[1].facts.network), "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128");
    EXPECT_TRUE(one->unused.empty());
    const auto whole = planVlsm(net("::/0"), {{"all", "/0"}});
    ASSERT_TRUE(whole) << whole.message();
    EXPECT_TRUE(whole->unused.empty());
    // /0 and /1 together need 2^128 + 2^127 addresses; the shortfall of 2^127 is printed with
    // grouped digits.
    EXPECT_EQ(planVlsm(net("::/0"), {{"a", "/0"}, {"b", "/1"}}).message(),
        "the requests need more addresses than ::/0 has: 170,141,183,460,469,231,731,687,303,715,884,105,728 addresses "
        "are "
        "missing; no IPv6 network would hold them all");
}

struct VlsmRefusal {
    std::vector<VlsmRequest> requests;
    const char *message;
};

class VlsmRefusals : public testing::TestWithParam<VlsmRefusal> {};

TEST_P(VlsmRefusals, SayWhatIsWrong)
{
    EXPECT_EQ(planVlsm(net("10.0.0.0/24"), GetParam().requests).message(), GetParam().message);
}

// Requests are numbered from 1 in messages, and a repeated name is refused even when the amounts
// differ.
const VlsmRefusal kVlsmRefusals[] = {
    {{}, "the plan needs at least one request, as in lan=100"},
    {{{"a", "0"}}, "request a needs at least 1 host"},
    {{{"a", "-3"}}, "request a: '-3' is not a number of hosts"},
    {{{"a", "x"}}, "request a: 'x' is not a number of hosts"},
    {{{"a", "1"}, {"a", "2"}}, "the name 'a' is given twice"},
    {{{"", "1"}}, "request 1 has no name"},
};
INSTANTIATE_TEST_SUITE_P(Planner, VlsmRefusals, testing::ValuesIn(kVlsmRefusals));

TEST(Vlsm, RequestLinesInEachFormAndTheirErrors)
{
    // Name and amount may be split by a space, a comma or "=", with spaces around it; "#" starts a
    // comment, and blank lines and a CR before the line end are skipped, leaving three requests.
    const auto requests = parseVlsmRequests("lan 100\n# a comment\noffice,50\n\nlab = 50  # trailing\r\n");
    ASSERT_TRUE(requests) << requests.message();
    ASSERT_EQ(requests->size(), 3u);
    EXPECT_EQ((*requests)[2].name, "lab");
    EXPECT_EQ((*requests)[2].amount, "50");
    // Every bad line is reported, each with its line number, one per line of the message; the good
    // third line adds nothing.
    EXPECT_EQ(parseVlsmRequests("lan\n=5\nok=1\n").message(),
        "line 1: 'lan' is not a request: give a name and a number, as in lan=100\nline 2: '=5' has no name, as in "
        "lan=100");
}

// Random plans: every block inside, aligned, the smallest that fits, none overlapping, largest first,
// and the blocks with the unused rest make up exactly the network.
TEST(Vlsm, RandomPlansKeepEveryRule)
{
    // The seed and round count come from the environment, so a failing round can be replayed with
    // the seed shown by the trace below.
    const auto seed = environmentNumber("VELTRIX_PLANNER_SEED", 20261213);
    const auto rounds = environmentNumber("VELTRIX_PLANNER_ROUNDS", 1000);
    std::mt19937_64 random(seed);
    for (std::uint64_t round = 0; round < rounds; ++round) {
        // Prefixes run from /8 to /24; networkHolding clears the random address's host bits.
        const int prefix = static_cast<int>(random() % 17) + 8;
        const Network network = networkHolding(AddressFamily::IPv4, random() & 0xffffffffu, prefix);
        const bool p2p = random() % 3 == 0;
        std::vector<VlsmRequest> requests;
        std::vector<std::uint64_t> hosts;
        const auto count = random() % 40 + 1;
        for (std::uint64_t i = 0; i < count; ++i) {
            // Each request draws its ceiling from one of four ranges, mixing small links with
            // requests too big for most networks, so both refused and accepted plans occur.
            const std::uint64_t limits[] = {3, 64, 2000, 70000};
            hosts.push_back(random() % limits[random() % 4] + 1);
            // Names r0, r1, ... are distinct, so no plan is refused for a repeated name; order
            // maps back to the index in hosts.
            requests.push_back({std::string(1, 'r').append(std::to_string(i)), std::to_string(hosts.back())});
        }
        SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
        VlsmOptions options;
        options.pointToPoint31 = p2p;
        const auto plan = planVlsm(network, requests, options);
        // The expected size is worked out independently: the smallest k from 2 up with 2^k - 2 >=
        // h, or two addresses for a link. For h = 7: k = 2 gives 2, k = 3 gives 6, k = 4 gives 14,
        // so 16 addresses.
        Uint128 total = 0;
        for (const auto h : hosts) {
            const bool link = p2p && h <= 2; // a /31
            int bits = link ? 1 : 2;
            while (!link && (Uint128{1} << bits) - 2 < h)
                ++bits;
            total += Uint128{1} << bits;
        }
        // Power-of-two blocks placed largest first pack with no gaps, so the requests fit exactly
        // when their sizes add up to no more than the network.
        if (total > network.sizeLessOne() + 1) {
            EXPECT_FALSE(plan);
            EXPECT_NE(plan.message().find(
                          groupedDigits(decimalText128(total - network.sizeLessOne() - 1)) + " addresses are missing"),
                std::string::npos)
                << plan.message();
            continue;
        }
        ASSERT_TRUE(plan) << plan.message();
        ASSERT_EQ(plan->allocations.size(), count);
        Uint128 next = network.first();
        // Starting at the largest value lets the first allocation pass the descending-size check.
        Uint128 previousSize = kUint128Max;
        std::size_t previousOrder = 0;
        for (const auto &allocation : plan->allocations) {
            const Network &block = allocation.facts.network;
            const Uint128 size = block.sizeLessOne() + 1;
            EXPECT_TRUE(network.contains(block));
            EXPECT_EQ(block.first() % size, 0u) << "aligned";
            EXPECT_EQ(block.first(), next) << "packed, no overlap";
            // order is the request's position, so equal sizes must keep the order they were asked
            // in.
            EXPECT_TRUE(size < previousSize || (size == previousSize && allocation.order > previousOrder))
                << "largest first, equal sizes in the order given";
            const auto h = hosts[allocation.order];
            // Links are skipped: a /31 is chosen by the option, not by the smallest-block rule.
            if (!(p2p && h <= 2)) {
                EXPECT_GE(allocation.facts.usable, h);
                // Half the block, less network and broadcast, must be short of h, or a smaller
                // block would do: for h = 7 in 16 addresses, 8 - 2 = 6 < 7.
                EXPECT_LT(size / 2 - 2, h) << "the smallest block";
            }
            next = block.last() + 1;
            previousSize = size;
            previousOrder = allocation.order;
        }
        for (const Network &block : plan->unused) {
            EXPECT_EQ(block.first(), next);
            EXPECT_EQ(block.first() % (block.sizeLessOne() + 1), 0u);
            next = block.last() + 1;
        }
        EXPECT_EQ(next, network.last() + 1) << "allocated and unused make up the network";
        // Recomputing the rest as fewest aligned blocks from the first unused address to the
        // network's end must give the plan's unused list exactly; with nothing unused both lists
        // are empty.
        std::vector<Network> rest;
        if (!plan->unused.empty())
            appendRangeBlocks(rest, AddressFamily::IPv4, plan->unused.front().first(), network.last());
        EXPECT_EQ(plan->unused, rest) << "the fewest blocks";
    }
}

// ---- Ranges, summaries, overlaps ----

TEST(Range, DoneWhenExampleAndTheWholeSpaces)
{
    const auto blocks = rangeToBlocks("10.0.0.3", "10.0.0.20");
    ASSERT_TRUE(blocks);
    std::string text;
    for (const auto &block : *blocks)
        text += networkText(block) + " ";
    EXPECT_EQ(text, "10.0.0.3/32 10.0.0.4/30 10.0.0.8/29 10.0.0.16/30 10.0.0.20/32 ");
    EXPECT_EQ(*rangeToBlocks("0.0.0.0", "255.255.255.255"), std::vector<Network>{net("0.0.0.0/0")});
    EXPECT_EQ(*rangeToBlocks("::", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"), std::vector<Network>{net("::/0")});
    // Both refusals are checked by message: a range given downwards, and ends of two families.
    EXPECT_EQ(rangeToBlocks("10.0.0.9", "10.0.0.8").message(), "a range runs upwards: 10.0.0.9 comes after 10.0.0.8");
    EXPECT_EQ(rangeToBlocks("10.0.0.1", "::1").message(),
        "a range runs between two addresses of one family, not from 10.0.0.1 to ::1");
}

// Each block is the largest aligned block that starts where the last ended and stays in the range:
// that is what makes the list the fewest.
TEST(Range, RandomRangesAreCoveredExactlyByTheFewestBlocks)
{
    std::mt19937_64 random(environmentNumber("VELTRIX_PLANNER_SEED", 20261213));
    const auto rounds = environmentNumber("VELTRIX_PLANNER_ROUNDS", 1000);
    for (std::uint64_t round = 0; round < rounds; ++round) {
        // Rounds alternate families; IPv6 values take two 64-bit draws, IPv4 values are cut to 32
        // bits.
        const bool ipv6 = round % 2 == 1;
        const AddressFamily family = ipv6 ? AddressFamily::IPv6 : AddressFamily::IPv4;
        const auto draw = [&] {
            const Uint128 value = ipv6 ? (Uint128{random()} << 64 | random()) : Uint128{random() & 0xffffffffu};
            return value;
        };
        // In half the rounds b is drawn freely for wide ranges, in the other half it lies within
        // 100000 of a for short ones; a is drawn first since declarators are initialized in order.
        Uint128 a = draw(), b = round % 4 < 2 ? draw() : a + (random() % 100000);
        // a plus up to 99999 may pass the family's last address, so b is held to it.
        b = std::min(b, lastAddressValue(family));
        if (a > b)
            std::swap(a, b);
        std::vector<Network> blocks;
        appendRangeBlocks(blocks, family, a, b);
        Uint128 next = a;
        for (const Network &block : blocks) {
            ASSERT_EQ(block.first(), next);
            ASSERT_LE(block.last(), b);
            // The block one prefix shorter that holds this one either starts before it or runs
            // past b, so no larger block could have been used here.
            const int bigger = block.prefix - 1;
            if (bigger >= 0) {
                const Network parent = networkHolding(family, block.first(), bigger);
                EXPECT_TRUE(parent.first() != block.first() || parent.last() > b) << "could have been larger";
            }
            next = block.last() + 1;
        }
        // a <= b, so the list is never empty and back() is valid.
        EXPECT_EQ(blocks.back().last(), b);
    }
}

std::vector<std::pair<Uint128, Uint128>> coverage(std::vector<Network> blocks)
{
    std::sort(blocks.begin(), blocks.end(), [](const Network &x, const Network &y) { return x.first() < y.first(); });
    std::vector<std::pair<Uint128, Uint128>> ranges;
    for (const Network &block : blocks) {
        // A range that ends at the last address takes in whatever follows (one past it is 0).
        if (!ranges.empty()
            && (ranges.back().second == lastAddressValue(block.family()) || block.first() <= ranges.back().second + 1))
            ranges.back().second = std::max(ranges.back().second, block.last());
        else
            ranges.emplace_back(block.first(), block.last());
    }
    return ranges;
}

// Lists drawn in one 64 Ki-address window, which is at the very bottom or the very top of
// the family's space in one list of four, so that runs reach the last address; one block
// in ten may be of any prefix, /0 included.
std::vector<ListEntry> randomList(std::mt19937_64 &random, AddressFamily family, std::size_t count)
{
    const int bits = addressBits(family);
    // The last address with its low sixteen bits cleared; masking with it also keeps IPv6-sized
    // draws inside the IPv4 space.
    const Uint128 highestWindow = lastAddressValue(family) & ~Uint128{0xffff};
    // The window is the bottom, the top, or one of two random 64 Ki-aligned windows, one chosen at
    // random.
    const Uint128 base = std::array{Uint128{0}, highestWindow, (Uint128{random()} << 64 | random()) & highestWindow,
        (Uint128{random()} << 64 | random()) & highestWindow}[random() % 4];
    std::vector<ListEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        // Most blocks hold 1 to 2^16 addresses; one in ten takes any prefix, so it may reach far
        // outside the window.
        const int prefix
            = random() % 10 == 0 ? static_cast<int>(random() % (bits + 1)) : bits - static_cast<int>(random() % 17);
        entries.push_back({networkHolding(family, base + (random() & 0xffff), prefix), 0});
        // One entry in five is followed by a copy of an earlier entry, or of itself, so lists hold
        // exact duplicates.
        if (random() % 5 == 0)
            entries.push_back({entries[random() % entries.size()].network, 0});
    }
    // Lines are numbered after all copies are made, so each copy has its own line.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].line = i + 1;
    return entries;
}

TEST(Summary, RandomListsCollapseToTheSameAddressesInTheFewestBlocks)
{
    const auto seed = environmentNumber("VELTRIX_PLANNER_SEED", 20261213);
    SCOPED_TRACE(testing::Message() << "VELTRIX_PLANNER_SEED=" << seed);
    std::mt19937_64 random(seed);
    const auto rounds = environmentNumber("VELTRIX_PLANNER_ROUNDS", 1000);
    for (std::uint64_t round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const AddressFamily family = round % 2 ? AddressFamily::IPv6 : AddressFamily::IPv4;
        std::vector<Network> networks;
        for (const auto &entry : randomList(random, family, random() % 40 + 1))
            networks.push_back(entry.network);
        const auto summaries = summarize(networks);
        // A list of one family always gives one summary.
        ASSERT_EQ(summaries.size(), 1u);
        const FamilySummary &summary = summaries.front();
        const auto ranges = coverage(networks);
        // The collapsed blocks must cover exactly the merged ranges, and be the fewest blocks for
        // them.
        EXPECT_EQ(coverage(summary.collapsed), ranges);
        std::vector<Network> fewest;
        for (const auto &[first, last] : ranges)
            appendRangeBlocks(fewest, family, first, last);
        EXPECT_EQ(summary.collapsed, fewest);
        for (const Network &block : networks)
            EXPECT_TRUE(summary.supernet.contains(block));
        // Only a supernet that can be halved is checked: the highest listed address must lie past
        // its lower half, so the lower half alone would not hold the list.
        if (summary.supernet.prefix < addressBits(family)) {
            // The smallest: its two halves each hold part of the list.
            const Network lowerHalf = networkHolding(family, summary.supernet.first(), summary.supernet.prefix + 1);
            EXPECT_LT(lowerHalf.last(), ranges.back().second) << "the smallest covering block";
        }
        // exact holds only when the list covers the supernet as one unbroken range.
        EXPECT_EQ(summary.exact,
            ranges.size() == 1 && ranges.front().first == summary.supernet.first()
                && ranges.front().second == summary.supernet.last());
    }
}

struct SummaryCase {
    const char *list;
    const char *collapsed; // the blocks, then the supernet and whether it is exact
};

class SummaryAtTheEdges : public testing::TestWithParam<SummaryCase> {};

// Runs that reach the last address of a family, where one past the end wraps to zero.
TEST_P(SummaryAtTheEdges, CollapsesToTheFewestBlocksAndTheSupernetHoldsThem)
{
    std::vector<Network> networks;
    for (const auto &entry : parseNetworkList(GetParam().list).entries)
        networks.push_back(entry.network);
    std::string text;
    // One summary per family, each ending in its supernet, with IPv4 before IPv6 whatever order
    // the list had.
    for (const auto &summary : summarize(networks)) {
        for (const Network &block : summary.collapsed)
            text += networkText(block) + " ";
        text += "supernet " + networkText(summary.supernet) + (summary.exact ? " exact" : "") + "; ";
    }
    EXPECT_EQ(text, GetParam().collapsed);
}

const SummaryCase kSummaryCases[] = {
    {"0.0.0.0/0\n10.0.0.0/8\n", "0.0.0.0/0 supernet 0.0.0.0/0 exact; "},
    {"255.255.255.0/24\n255.255.255.128/25\n", "255.255.255.0/24 supernet 255.255.255.0/24 exact; "},
    {"240.0.0.0/4\n255.255.255.255/32\n", "240.0.0.0/4 supernet 240.0.0.0/4 exact; "},
    {"255.255.255.255\n255.255.255.255\n", "255.255.255.255/32 supernet 255.255.255.255/32 exact; "},
    {"255.255.255.254/32\n255.255.255.255\n0.0.0.0/32\n", "0.0.0.0/32 255.255.255.254/31 supernet 0.0.0.0/0; "},
    {"ff00::/8\nff02::/16\n", "ff00::/8 supernet ff00::/8 exact; "},
    {"::/0\n::1/128\n10.0.0.0/8\n", "10.0.0.0/8 supernet 10.0.0.0/8 exact; ::/0 supernet ::/0 exact; "},
    {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff\nffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127\n8000::/1\n",
        "8000::/1 supernet 8000::/1 exact; "},
};

INSTANTIATE_TEST_SUITE_P(Lists, SummaryAtTheEdges, testing::ValuesIn(kSummaryCases));

TEST(Summary, EachFamilyApartWithExactMarked)
{
    const auto list = parseNetworkList("10.0.0.0/24\n10.0.1.0/24 # two\n10.0.0.128/25\n\n2001:db8::/33\n"
                                       "2001:db8:8000::/33\n10.0.4.0/24\n");
    ASSERT_TRUE(list.problems.empty());
    std::vector<Network> networks;
    for (const auto &entry : list.entries)
        networks.push_back(entry.network);
    EXPECT_EQ(tableText(*summaryTable(summarize(networks)), RowFormat::Json),
        "{\"network\": \"10.0.0.0\", \"prefix\": 23}\n{\"network\": \"10.0.4.0\", \"prefix\": 24}\n"
        "{\"supernet\": \"10.0.0.0/21\", \"exact\": false}\n{\"network\": \"2001:db8::\", \"prefix\": 32}\n"
        "{\"supernet\": \"2001:db8::/32\", \"exact\": true}\n");
}

TEST(Overlaps, RandomListsAgreeWithComparingEveryPair)
{
    std::mt19937_64 random(environmentNumber("VELTRIX_PLANNER_SEED", 20261213));
    const auto rounds = environmentNumber("VELTRIX_PLANNER_ROUNDS", 1000);
    for (std::uint64_t round = 0; round < rounds; ++round) {
        auto entries = randomList(random, AddressFamily::IPv4, random() % 30 + 1);
        // entries.size() grows as each IPv6 entry is added, so the raised line numbers are spread
        // apart but all distinct and above every IPv4 line.
        for (auto entry : randomList(random, AddressFamily::IPv6, random() % 10)) {
            entry.line += entries.size();
            entries.push_back(entry);
        }
        // Shuffling keeps findOverlaps from leaning on the order entries are given in.
        std::shuffle(entries.begin(), entries.end(), random);
        std::set<std::tuple<std::size_t, std::size_t>> expected;
        // The brute-force reference: a pair counts when one block contains the other; for
        // identical blocks only the earlier line is the outer, so each duplicate pair appears
        // once.
        for (const auto &a : entries)
            for (const auto &b : entries)
                if (a.line != b.line && a.network.contains(b.network) && (a.network != b.network || a.line < b.line))
                    expected.insert({a.line, b.line});
        std::vector<std::tuple<std::size_t, std::size_t>> found;
        for (const auto &overlap : findOverlaps(entries))
            found.emplace_back(overlap.outer.line, overlap.inner.line);
        // Results must come sorted by outer line, then inner line, and without repeats, which the
        // size check shows.
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        EXPECT_EQ(std::set(found.begin(), found.end()), expected);
        EXPECT_EQ(found.size(), expected.size());
    }
}

// A list of thousands is sorted by radix rather than by comparing: a long
// list, copies and nested blocks of both families, gives the same pairs in
// the same order as comparing every pair, and the IPv4 summary the same addresses.
TEST(Overlaps, ALongListAgreesWithComparingEveryPair)
{
    std::mt19937_64 random(environmentNumber("VELTRIX_PLANNER_SEED", 20261213));
    std::vector<ListEntry> entries;
    std::size_t wide = 0;
    // 8000 IPv4 and 600 IPv6 blocks; blocks of more than 256 addresses are kept only one in 25,
    // since each contains thousands of others and would swell the pair count.
    for (const auto family : {AddressFamily::IPv4, AddressFamily::IPv6})
        for (const auto &entry : randomList(random, family, family == AddressFamily::IPv4 ? 8000 : 600))
            // A block of more than 256 addresses holds thousands here: a few of them make pairs enough.
            if (entry.network.prefix >= addressBits(family) - 8 || wide++ % 25 == 0)
                entries.push_back(entry);
    std::shuffle(entries.begin(), entries.end(), random);
    // Renumbering after the shuffle makes the line order differ from the address order.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].line = i + 1;
    std::vector<std::tuple<std::size_t, std::size_t>> expected;
    for (const auto &a : entries)
        for (const auto &b : entries)
            if (a.line != b.line && a.network.contains(b.network) && (a.network != b.network || a.line < b.line))
                expected.emplace_back(a.line, b.line);
    // Sorted by outer line, then inner, the same order findOverlaps must give, so the two lists
    // are compared as they stand.
    std::sort(expected.begin(), expected.end());
    std::vector<std::tuple<std::size_t, std::size_t>> found;
    for (const auto &overlap : findOverlaps(entries))
        found.emplace_back(overlap.outer.line, overlap.inner.line);
    EXPECT_EQ(found, expected);

    std::vector<Network> ipv4;
    for (const auto &entry : entries)
        if (entry.network.family() == AddressFamily::IPv4)
            ipv4.push_back(entry.network);
    // Without more than 4096 IPv4 blocks the check would not reach the radix path named above.
    ASSERT_GT(ipv4.size(), 4096u) << "more than a comparison sort is used for";
    const auto summaries = summarize(ipv4);
    ASSERT_EQ(summaries.size(), 1u);
    std::vector<Network> fewest;
    for (const auto &[first, last] : coverage(ipv4))
        appendRangeBlocks(fewest, AddressFamily::IPv4, first, last);
    EXPECT_EQ(summaries.front().collapsed, fewest);
}

TEST(Lists, CommentsBlanksNotesAndProblemsWithTheirLines)
{
    const auto list = parseNetworkList("# routes\n10.0.0.5/24\n\n  bogus  # what\n2001:db8::1\r\n10.0.0.0/99\n");
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].line, 2u);
    EXPECT_EQ(networkText(list.entries[1].network), "2001:db8::1/128");
    ASSERT_EQ(list.notes.size(), 1u);
    EXPECT_EQ(list.notes[0], "line 2: 10.0.0.5/24 has host bits set; using 10.0.0.0/24, the network that holds it");
    ASSERT_EQ(list.problems.size(), 2u);
    // The trailing comment and surrounding spaces are stripped before the text is quoted back.
    EXPECT_EQ(list.problems[0].message, "line 4: 'bogus' is not a network: 'bogus' is not an IPv4 or IPv6 address");
    EXPECT_EQ(list.problems[1].line, 6u);
}

TEST(ReverseZone, OnLabelBoundariesOnly)
{
    // A zone is named only where the prefix ends on a label: whole octets for IPv4, whole nibbles,
    // multiples of four bits, for IPv6; /23 and /33 give none.
    EXPECT_EQ(reverseZone(net("10.1.2.0/24")), "2.1.10.in-addr.arpa.");
    EXPECT_EQ(reverseZone(net("10.0.0.0/8")), "10.in-addr.arpa.");
    EXPECT_EQ(reverseZone(net("10.1.0.0/16")), "1.10.in-addr.arpa.");
    EXPECT_EQ(reverseZone(net("10.1.2.0/23")), std::nullopt);
    EXPECT_EQ(reverseZone(net("2001:db8::/32")), "8.b.d.0.1.0.0.2.ip6.arpa.");
    EXPECT_EQ(reverseZone(net("2001:db8:a000::/36")), "a.8.b.d.0.1.0.0.2.ip6.arpa.");
    EXPECT_EQ(reverseZone(net("2001:db8::/33")), std::nullopt);
    EXPECT_EQ(reverseZone(net("::/0")), "ip6.arpa.");
}

// ---- Rows ----

TEST(Rows, SplitRowsInEveryFormat)
{
    const auto split = planEqualSplit(net("10.0.0.0/29"), SplitBy::Prefix, "31");
    ASSERT_TRUE(split);
    // A listing starting at subnet from and running count rows, drawn out block by block until
    // nextBlock reports the end.
    const auto rows = [&](RowFormat format, Uint128 from, Uint128 count) {
        SplitListing listing(*split, format, from, count);
        std::string all, block;
        while (listing.nextBlock(block))
            all += block;
        return all;
    };
    // CSV has a header and CR LF ends; a /31 leaves the broadcast cell empty and has no zone
    // column, since /31 ends on no octet boundary.
    EXPECT_EQ(rows(RowFormat::Csv, 3, 1),
        "subnet,network,prefix,mask,wildcard,first,last,broadcast,usable\r\n"
        "3,10.0.0.6,31,255.255.255.254,0.0.0.1,10.0.0.6,10.0.0.7,,2\r\n");
    // JSON has no header line, writes the missing broadcast as null, and ends each row with LF
    // only.
    EXPECT_EQ(rows(RowFormat::Json, 0, 1),
        "{\"subnet\": 0, \"network\": \"10.0.0.0\", \"prefix\": 31, \"mask\": \"255.255.255.254\", \"wildcard\": "
        "\"0.0.0.1\", \"first\": \"10.0.0.0\", \"last\": \"10.0.0.1\", \"broadcast\": null, \"usable\": 2}\n");
    // The fast rows and the one-row form agree, in every format: with and
    // without a broadcast, and with a reverse zone (/8, /16, /24) in text.
    const std::pair<const char *, const char *> splits[]
        = {{"10.0.0.0/29", "29"}, {"10.0.0.0/29", "30"}, {"10.0.0.0/29", "31"}, {"10.0.0.0/29", "32"},
            {"0.0.0.0/0", "8"}, {"10.0.0.0/14", "16"}, {"172.16.0.0/16", "24"}, {"192.168.0.0/16", "23"}};
    for (const auto format : {RowFormat::Csv, RowFormat::Json, RowFormat::Tab, RowFormat::Text}) {
        for (const auto &[network, prefix] : splits) {
            const auto each = planEqualSplit(net(network), SplitBy::Prefix, prefix);
            SplitListing listing(*each, format, 0, each->lastIndex() + 1);
            std::string expected, all, block;
            // The expected text is built with the one-row form, appendHeader and appendRow for
            // each index, and compared with the blocks nextBlock writes.
            listing.appendHeader(expected);
            for (Uint128 k = 0; k <= each->lastIndex(); ++k)
                listing.appendRow(expected, k);
            while (listing.nextBlock(block))
                all += block;
            EXPECT_EQ(all, expected) << network << " into /" << prefix;
        }
    }
    // Across blocks, row numbers gaining a digit and the third octet turning over.
    const auto wide = planEqualSplit(net("10.0.0.0/8"), SplitBy::Prefix, "30");
    for (const auto format : {RowFormat::Csv, RowFormat::Json, RowFormat::Tab, RowFormat::Text}) {
        SplitListing listing(*wide, format, 95, 1000, 300);
        std::string expected, all, block;
        listing.appendHeader(expected);
        for (Uint128 k = 95; k < 1095; ++k)
            listing.appendRow(expected, k);
        while (listing.nextBlock(block))
            all += block;
        EXPECT_EQ(all, expected);
    }
    const auto v6 = planEqualSplit(net("2001:db8::/32"), SplitBy::Prefix, "64");
    SplitListing listing(*v6, RowFormat::Json, 0, 1);
    std::string row;
    // appendRow takes any index, not only those in the listing's range; IPv6 rows carry the index
    // and address count as strings, and no mask, broadcast or usable count.
    listing.appendRow(row, 4294967295u);
    EXPECT_EQ(row,
        "{\"subnet\": \"4294967295\", \"network\": \"2001:db8:ffff:ffff::\", \"prefix\": 64, \"first\": "
        "\"2001:db8:ffff:ffff::\", \"last\": \"2001:db8:ffff:ffff:ffff:ffff:ffff:ffff\", \"addresses\": "
        "\"18446744073709551616\", \"zone\": \"f.f.f.f.f.f.f.f.8.b.d.0.1.0.0.2.ip6.arpa.\"}\n");
    // The reverse zone comes last, so that a reader of the columns before it reads on as before.
    const auto octets = planEqualSplit(net("10.0.0.0/23"), SplitBy::Prefix, "24");
    // /24 subnets fall on octet boundaries, so the header and each row gain a zone column at the
    // end.
    SplitListing csv(*octets, RowFormat::Csv, 1, 1);
    std::string header, second;
    csv.appendHeader(header);
    csv.appendRow(second, 1);
    EXPECT_EQ(header, "subnet,network,prefix,mask,wildcard,first,last,broadcast,usable,zone\r\n");
    EXPECT_EQ(
        second, "1,10.0.1.0,24,255.255.255.0,0.0.0.255,10.0.1.1,10.0.1.254,10.0.1.255,254,1.0.10.in-addr.arpa.\r\n");
}

TEST(Rows, CsvQuotesNamesAndJsonEscapesThem)
{
    // The name holds quotes and a comma: CSV doubles the quotes and wraps the field in quotes,
    // JSON escapes each quote with a backslash.
    const auto plan = planVlsm(net("10.0.0.0/29"), {{"a \"b\", c", "2"}});
    ASSERT_TRUE(plan);
    const std::string csv = tableText(*vlsmTable(*plan), RowFormat::Csv);
    EXPECT_NE(csv.find("\r\n\"a \"\"b\"\", c\",2,10.0.0.0,30,"), std::string::npos) << csv;
    EXPECT_NE(tableText(*vlsmTable(*plan), RowFormat::Json).find("{\"name\": \"a \\\"b\\\", c\", \"hosts\": 2,"),
        std::string::npos);
    // The address left over after the /30 appears as its own unused row.
    EXPECT_NE(tableText(*vlsmTable(*plan), RowFormat::Json).find("{\"unused\": \"10.0.0.4/30\"}\n"), std::string::npos);
    // A backslash is escaped, not taken for an escape; a name with a line break is refused, and a
    // cell that holds one stays inside its quoted field.
    const auto slashed = planVlsm(net("10.0.0.0/29"), {{"b\\c", "2"}});
    ASSERT_TRUE(slashed);
    EXPECT_NE(tableText(*vlsmTable(*slashed), RowFormat::Json).find("{\"name\": \"b\\\\c\", "), std::string::npos);
    EXPECT_FALSE(planVlsm(net("10.0.0.0/29"), {{"a\nb", "2"}}));
    // One name column laid out by hand, to reach appendRow with a cell that planVlsm would refuse.
    const TableLayout oneColumn{{{Column::Name, 0}}, false, {}, {}};
    std::string csv2;
    appendRow(csv2, RowFormat::Csv, oneColumn, Row{{{Column::Name, CellKind::UserText, "a\nb"}}});
    EXPECT_EQ(csv2, "\"a\nb\"\r\n");
}

} // namespace
} // namespace veltrix
