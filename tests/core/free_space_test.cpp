// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Planning around what exists: used blocks and their refusals, a split's
// subnets against them, next free blocks, lists against lists, counts and
// utilisation, cloud rules, and VLSM around used blocks checked against a
// placement that tries every aligned block in address order.
// VELTRIX_PLANNER_ROUNDS sets the random rounds (default 300) and
// VELTRIX_PLANNER_SEED the seed.
#include "veltrix/planner/cloud_rules.h"
#include "veltrix/planner/free_space.h"
#include "veltrix/planner/network_lists.h"

#include "planner_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace veltrix {
namespace {

using testing_support::net;
using testing_support::randomRounds;

// Parses each text into a Network with the test helper.
std::vector<Network> nets(std::initializer_list<std::string_view> texts)
{
    std::vector<Network> out;
    for (const auto text : texts)
        out.push_back(net(text));
    return out;
}

// The networks separated by single spaces; an empty list gives "".
std::string joined(const std::vector<Network> &blocks)
{
    std::string text;
    for (const Network &block : blocks)
        text += (text.empty() ? "" : " ") + networkText(block);
    return text;
}

// Parses a used-block list inside `within`. On refusal it records a test failure and returns an
// empty list for the same network, so the test can go on and report more.
UsedBlocks used(std::string_view within, std::string_view text)
{
    auto blocks = parseUsedBlocks(text, net(within));
    EXPECT_TRUE(blocks) << blocks.message();
    return blocks ? std::move(blocks.value()) : UsedBlocks(net(within));
}

// The highest IPv6 address, used to test the top edge of the space.
constexpr const char *kLastV6 = "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff";

// ---- Used blocks ----

TEST(UsedBlocks, ReadInAddressOrderWithTheirNamesAndNotes)
{
    // The input mixes a comment line, a blank line, a tab, a CRLF ending, a trailing comment, host
    // bits that are set, and a bare address; line numbers count every line, from 1.
    const UsedBlocks blocks = used("10.20.0.0/16",
        "# in use today\n10.20.4.0/22 servers\n\n10.20.0.0/24\tcore  routers # rack "
        "1\r\n10.20.1.7/24\n10.20.255.255\n");
    std::string text;
    for (const UsedBlock &block : blocks.blocks())
        text += networkText(block.network) + "|" + block.name + "|" + std::to_string(block.line) + "\n";
    // The blocks come out sorted by address. The inner double space of a name is kept, the
    // trailing comment is dropped, and the bare address becomes a /32.
    EXPECT_EQ(text, "10.20.0.0/24|core  routers|4\n10.20.1.0/24||5\n10.20.4.0/22|servers|2\n10.20.255.255/32||6\n");
    EXPECT_EQ(blocks.notes(),
        std::vector<std::string>{
            "line 5: 10.20.1.7/24 has host bits set; using 10.20.1.0/24, the network that holds it"});
}

// One used-block list and the message expected for it.
struct UsedRefusal {
    const char *within;
    const char *text;
    const char *message; // nullptr: accepted
};

class UsedBlockRefusals : public testing::TestWithParam<UsedRefusal> {};

TEST_P(UsedBlockRefusals, SayEveryLineThatIsWrong)
{
    // Each list is parsed inside its own network; a null message means the list must be accepted.
    const auto blocks = parseUsedBlocks(GetParam().text, net(GetParam().within));
    if (!GetParam().message)
        EXPECT_TRUE(blocks) << blocks.message();
    else
        EXPECT_EQ(blocks.message(), GetParam().message);
}

const UsedRefusal kUsedRefusals[] = {
    {"10.0.0.0/8", "", nullptr},
    {"10.0.0.0/8", "10.0.0.0/8 everything", nullptr},
    {"10.0.0.0/24", "10.0.0.0/25\n10.0.0.128/25", nullptr}, // side by side, not overlapping
    {"0.0.0.0/0", "0.0.0.0/0\n", nullptr},
    {"::/0", "::/0 all", nullptr},
    {"10.0.0.0/8", "11.0.0.0/24 elsewhere", "line 1: 11.0.0.0/24 is not inside 10.0.0.0/8"},
    {"10.0.0.0/8", "2001:db8::/32", "line 1: 2001:db8::/32 is not inside 10.0.0.0/8"},
    {"10.0.0.0/24", "10.0.0.0/23", "line 1: 10.0.0.0/23 is not inside 10.0.0.0/24"},
    {"10.0.0.0/8", "10.1.0.0/16 a\n10.1.2.0/24 b\n10.1.2.0/24 c",
        "line 2: 10.1.2.0/24 overlaps 10.1.0.0/16 on line 1\nline 3: 10.1.2.0/24 overlaps 10.1.0.0/16 on line 1"},
    // The larger block read later still names the earlier line.
    {"10.0.0.0/8", "10.1.2.0/24\n#\n10.1.0.0/16", "line 3: 10.1.0.0/16 overlaps 10.1.2.0/24 on line 1"},
    {"::/0", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127\nffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff",
        "line 2: ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128 overlaps ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127 on "
        "line 1"},
    {"10.0.0.0/8", "10.0.0.0/33\n12.0.0.0/8\n10.0.0.0/9\nsome text\n10.0.0.0/9",
        "line 1: the prefix length of an IPv4 network is from 0 to 32, not '33'\n"
        "line 2: 12.0.0.0/8 is not inside 10.0.0.0/8\n"
        "line 4: 'some' is not a network: 'some' is not an IPv4 or IPv6 address\n"
        "line 5: 10.0.0.0/9 overlaps 10.0.0.0/9 on line 3"},
};
INSTANTIATE_TEST_SUITE_P(FreeSpace, UsedBlockRefusals, testing::ValuesIn(kUsedRefusals));

TEST(UsedBlocks, BlocksNotReadFromAListAreRefusedWithoutLines)
{
    const auto blocks = makeUsedBlocks(net("10.0.0.0/8"), {{net("10.0.0.0/16"), "a", 0}, {net("10.0.1.0/24"), "b", 0}});
    EXPECT_EQ(blocks.message(), "10.0.1.0/24 overlaps 10.0.0.0/16");
}

// ---- Occupancy ----

struct OccupancyCase {
    // The network the used blocks lie in.
    const char *within;
    const char *used;
    const char *subnet;
    Occupancy expected;
};

class OccupancyOfASubnet : public testing::TestWithParam<OccupancyCase> {};

TEST_P(OccupancyOfASubnet, FreePartlyOrUsed)
{
    const UsedBlocks blocks = used(GetParam().within, GetParam().used);
    EXPECT_EQ(occupancy(blocks, net(GetParam().subnet)), GetParam().expected);
}

const char kOffice[] = "10.0.1.0/24\n10.0.2.0/25\n10.0.2.128/25\n10.0.4.0/30\n10.0.255.255\n";
const OccupancyCase kOccupancyCases[] = {
    {"10.0.0.0/16", "", "10.0.0.0/16", Occupancy::Free},
    {"10.0.0.0/16", kOffice, "10.0.0.0/24", Occupancy::Free},
    {"10.0.0.0/16", kOffice, "10.0.1.128/25", Occupancy::Used}, // inside one used block
    {"10.0.0.0/16", kOffice, "10.0.1.0/24", Occupancy::Used},
    {"10.0.0.0/16", kOffice, "10.0.2.0/24", Occupancy::Used}, // two halves side by side
    {"10.0.0.0/16", kOffice, "10.0.0.0/23", Occupancy::PartlyUsed},
    {"10.0.0.0/16", kOffice, "10.0.0.0/22", Occupancy::PartlyUsed},
    {"10.0.0.0/16", kOffice, "10.0.4.0/29", Occupancy::PartlyUsed},
    {"10.0.0.0/16", kOffice, "10.0.4.4/30", Occupancy::Free},
    {"10.0.0.0/16", kOffice, "10.0.255.254/31", Occupancy::PartlyUsed},
    {"10.0.0.0/16", kOffice, "10.0.255.255/32", Occupancy::Used},
    {"10.0.0.0/16", kOffice, "10.0.0.0/16", Occupancy::PartlyUsed},
    {"0.0.0.0/0", "0.0.0.0/1\n128.0.0.0/1", "0.0.0.0/0", Occupancy::Used},
    {"0.0.0.0/0", "255.255.255.255", "255.255.255.254/31", Occupancy::PartlyUsed},
    {"::/0", "::/1\n8000::/1", "::/0", Occupancy::Used}, // 2^128 addresses counted modulo 2^128
    {"::/0", "::/0", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128", Occupancy::Used},
    {"::/0", "::/1", "8000::/1", Occupancy::Free},
    {"::/0", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "::/0", Occupancy::PartlyUsed},
};
INSTANTIATE_TEST_SUITE_P(FreeSpace, OccupancyOfASubnet, testing::ValuesIn(kOccupancyCases));

// Every subnet of random splits against counting its used addresses one by one.
TEST(Occupancy, RandomSplitsAgreeWithCountingEachAddress)
{
    // randomRounds gives the seed, the round count and the generator; the environment variables
    // named in the file header override the defaults.
    auto [seed, rounds, random] = randomRounds(20261214, 300);
    // Reports the seed with any failure, so the same rounds can be run again with
    // VELTRIX_PLANNER_SEED.
    SCOPED_TRACE(testing::Message() << "VELTRIX_PLANNER_SEED=" << seed);
    for (std::uint64_t round = 0; round < rounds; ++round) {
        // A /20 at the bottom, the top or anywhere of the space.
        const Uint128 base = round % 3 == 0 ? 0 : round % 3 == 1 ? 0xfffff000u : random() & 0xfffff000u;
        const Network within{IpAddress{AddressFamily::IPv4, base}, 20};
        // One flag per address of the /20; its 4096 addresses are the ground truth for occupancy.
        std::vector<bool> taken(4096);
        std::vector<Network> candidates;
        // Twelve random blocks with prefixes from /22 to /32, each the block of that size holding
        // a random address in the /20.
        for (int i = 0; i < 12; ++i)
            candidates.push_back(
                networkHolding(AddressFamily::IPv4, base + random() % 4096, 22 + static_cast<int>(random() % 11)));
        std::string text;
        // A candidate is kept only if none of its addresses is already taken, so the list never
        // overlaps and the parser accepts it.
        for (const Network &candidate : candidates) {
            const Uint128 offset = candidate.first() - base;
            bool clear = true;
            for (Uint128 a = offset; a <= offset + candidate.sizeLessOne(); ++a)
                clear = clear && !taken[static_cast<std::size_t>(a)];
            if (!clear)
                continue;
            for (Uint128 a = offset; a <= offset + candidate.sizeLessOne(); ++a)
                taken[static_cast<std::size_t>(a)] = true;
            text += networkText(candidate) + "\n";
        }
        const UsedBlocks blocks = used(networkText(within), text);
        // Splits the /20 into subnets from /20 to /32.
        const int newPrefix = 20 + static_cast<int>(random() % 13);
        const EqualSplit split{within, newPrefix};
        for (Uint128 k = 0; k <= split.lastIndex(); ++k) {
            const Network subnet = split.subnet(k);
            std::size_t count = 0;
            for (Uint128 a = subnet.first() - base; a <= subnet.last() - base; ++a)
                count += taken[static_cast<std::size_t>(a)];
            // The expected state is read from the count of taken addresses: none, all of the
            // subnet's sizeLessOne() + 1, or some.
            const Occupancy expected = count == 0   ? Occupancy::Free
                : count == subnet.sizeLessOne() + 1 ? Occupancy::Used
                                                    : Occupancy::PartlyUsed;
            ASSERT_EQ(occupancy(blocks, subnet), expected) << networkText(subnet) << " round " << round;
        }
    }
}

// ---- Next free ----

struct NextFreeCase {
    // The network searched for free blocks.
    const char *within;
    const char *used;
    int prefix;
    std::size_t count;
    const char *blocks; // or the refusal
    // The count of addresses left free, as text; it must be "" when the search is refused.
    const char *available;
};

class NextFree : public testing::TestWithParam<NextFreeCase> {};

TEST_P(NextFree, FirstBlocksInAddressOrderAndHowManyThereAre)
{
    const auto found = nextFree(used(GetParam().within, GetParam().used), GetParam().prefix, GetParam().count);
    // A refusal reuses the blocks column for its message.
    if (!found) {
        EXPECT_EQ(found.message(), GetParam().blocks);
        EXPECT_STREQ(GetParam().available, "");
        return;
    }
    EXPECT_EQ(joined(found->blocks), GetParam().blocks);
    EXPECT_EQ(addressCountText(found->available), GetParam().available);
}

// Blocks are counted, not addresses: the second case has 256 /24s, of which 3 are touched by used
// space, leaving 253; at /26 the same list takes 4 + 2 + 1 = 7 of 1024, leaving 1017. A block must
// be aligned to be found, so two free /26s that do not form an aligned /25 give no /25.
const NextFreeCase kNextFreeCases[] = {
    {"10.0.0.0/16", "", 24, 2, "10.0.0.0/24 10.0.1.0/24", "256"},
    {"10.0.0.0/16", "10.0.0.0/24\n10.0.1.128/25\n10.0.3.0/26", 24, 3, "10.0.2.0/24 10.0.4.0/24 10.0.5.0/24", "253"},
    {"10.0.0.0/16", "10.0.0.0/24\n10.0.1.128/25\n10.0.3.0/26", 26, 4,
        "10.0.1.0/26 10.0.1.64/26 10.0.2.0/26 10.0.2.64/26", "1017"},
    {"10.0.0.0/30", "10.0.0.1", 32, 10, "10.0.0.0/32 10.0.0.2/32 10.0.0.3/32", "3"}, // fewer than asked: all there are
    {"10.0.0.0/8", "10.0.0.0/8 all", 24, 1, "no free /24 is left in 10.0.0.0/8", ""},
    {"10.0.0.0/24", "10.0.0.0/25\n10.0.0.128/25", 32, 1, "no free /32 is left in 10.0.0.0/24", ""},
    {"10.0.0.0/24", "10.0.0.64/26\n10.0.0.192/26", 25, 1, "no free /25 is left in 10.0.0.0/24",
        ""}, // free, not aligned
    {"10.0.0.0/16", "", 15, 1, "a free block of 10.0.0.0/16 is from /16 to /32, not /15", ""},
    {"10.0.0.0/16", "", 33, 1, "a free block of 10.0.0.0/16 is from /16 to /32, not /33", ""},
    {"0.0.0.0/0", "", 0, 5, "0.0.0.0/0", "1"},
    {"0.0.0.0/0", "0.0.0.0/1", 32, 1, "128.0.0.0/32", "2147483648"},
    {"255.255.255.0/24", "255.255.255.0/25", 31, 2, "255.255.255.128/31 255.255.255.130/31", "64"},
    {"255.255.255.0/24",
        "255.255.255.0/25\n255.255.255.128/26\n255.255.255.192/27\n255.255.255.224/28\n255.255.255.240/"
        "29\n255.255.255.248/30\n255.255.255.252/31\n255.255.255.254",
        32, 3, "255.255.255.255/32", "1"},
    {"::/0", "", 128, 2, "::/128 ::1/128", "340282366920938463463374607431768211456"},
    {"::/0", "::", 128, 1, "::1/128", "340282366920938463463374607431768211455"},
    {"::/0", "::/1", 1, 1, "8000::/1", "1"},
    {"2001:db8::/32", "2001:db8::/48 hq\n2001:db8:1::/48", 48, 2, "2001:db8:2::/48 2001:db8:3::/48", "65534"},
    {"ffff:ffff:ffff:ffff::/64", "ffff:ffff:ffff:ffff::/65", 128, 1, "ffff:ffff:ffff:ffff:8000::/128",
        "9223372036854775808"},
};
INSTANTIATE_TEST_SUITE_P(FreeSpace, NextFree, testing::ValuesIn(kNextFreeCases));

// A host count is sized as 2^n − 2 ≥ hosts: 62 fits a /26 and 63 needs a /25. The text is trimmed,
// so " 2 " gives /30s.
TEST(NextFree, ByHostsSizedAsThePlanSizesThem)
{
    const UsedBlocks blocks = used("10.0.0.0/24", "10.0.0.0/26 servers");
    EXPECT_EQ(joined(nextFree(blocks, 26, 1)->blocks), "10.0.0.64/26");
    EXPECT_EQ(joined(nextFreeForHosts(blocks, "62", 1)->blocks), "10.0.0.64/26");
    EXPECT_EQ(joined(nextFreeForHosts(blocks, "63", 1)->blocks), "10.0.0.128/25");
    EXPECT_EQ(joined(nextFreeForHosts(blocks, " 2 ", 2)->blocks), "10.0.0.64/30 10.0.0.68/30");
    // AWS keeps five addresses of each subnet, and no subnet is smaller than a /28.
    EXPECT_EQ(joined(nextFreeForHosts(blocks, "59", 1, CloudProvider::Aws)->blocks), "10.0.0.64/26");
    EXPECT_EQ(joined(nextFreeForHosts(blocks, "60", 1, CloudProvider::Aws)->blocks), "10.0.0.128/25");
    EXPECT_EQ(joined(nextFreeForHosts(blocks, "1", 1, CloudProvider::Aws)->blocks), "10.0.0.64/28");
    // 200 hosts need a /24, which the used /26 has touched; 300 need a /23, larger than the
    // network searched.
    EXPECT_EQ(nextFreeForHosts(blocks, "200", 1).message(), "no free /24 is left in 10.0.0.0/24");
    EXPECT_EQ(nextFreeForHosts(blocks, "300", 1).message(), "a free block of 10.0.0.0/24 is from /24 to /32, not /23");
    EXPECT_EQ(nextFreeForHosts(blocks, "70000", 1, CloudProvider::Aws).message(),
        "AWS allows subnets from /16 to /28; none holds 70000 hosts");
    EXPECT_EQ(nextFreeForHosts(blocks, "4294967295", 1).message(),
        "a subnet of 4294967295 hosts needs more addresses than an IPv4 network has");
    EXPECT_EQ(nextFreeForHosts(blocks, "0", 1).message(), "the number of hosts must be at least 1");
    EXPECT_EQ(nextFreeForHosts(blocks, "x", 1).message(), "the number of hosts must be a whole number, not 'x'");
    EXPECT_EQ(nextFreeForHosts(UsedBlocks(net("2001:db8::/32")), "5", 1).message(),
        "free IPv6 blocks are found by prefix length, not by hosts");
}

// ---- Lists against lists ----

struct ListCase {
    // The test's name suffix.
    const char *name;
    std::vector<const char *> a;
    std::vector<const char *> b;
    // The addresses of a not in b, as the fewest aligned blocks.
    const char *except;
    // The addresses in both lists; checked in both argument orders, since it must not depend on
    // the order.
    const char *common;
};

class ListsAgainstLists : public testing::TestWithParam<ListCase> {};

std::vector<Network> netsOf(const std::vector<const char *> &texts)
{
    std::vector<Network> out;
    for (const char *text : texts)
        out.push_back(net(text));
    return out;
}

// Each list may hold overlapping or adjacent blocks; the results are merged and sorted, with IPv4
// before IPv6.
TEST_P(ListsAgainstLists, ExceptAndCommonAsTheFewestBlocks)
{
    const auto a = netsOf(GetParam().a);
    const auto b = netsOf(GetParam().b);
    EXPECT_EQ(joined(exceptBlocks(a, b)), GetParam().except);
    EXPECT_EQ(joined(commonBlocks(a, b)), GetParam().common);
    EXPECT_EQ(joined(commonBlocks(b, a)), GetParam().common);
}

// NothingTaken shows that two adjacent /24s merge into a /23. LastAddressesMergeWithoutWrapping
// shows that the top address is not merged with 0.0.0.0. In BothFamiliesEachApart, 2001:db8::/32
// lies in ::/1, so only 8000::/1 of ::/0 is left; a block of one family never takes from the
// other.
const ListCase kListCases[] = {
    {"Empty", {}, {"10.0.0.0/8"}, "", ""},
    {"NothingTaken", {"10.0.0.0/24", "10.0.1.0/24"}, {}, "10.0.0.0/23", ""},
    {"HoleInTheMiddle", {"10.0.0.0/24"}, {"10.0.0.128/26"}, "10.0.0.0/25 10.0.0.192/26", "10.0.0.128/26"},
    {"AdjacentTakenBlocks", {"10.0.0.0/24"}, {"10.0.0.64/26", "10.0.0.128/26"}, "10.0.0.0/26 10.0.0.192/26",
        "10.0.0.64/26 10.0.0.128/26"},
    {"TakenCoversAll", {"10.0.0.0/24", "10.0.0.5"}, {"10.0.0.0/23"}, "", "10.0.0.0/24"},
    {"OneTakenRunsOverTwo", {"10.0.0.0/25", "10.0.1.0/25", "10.0.3.0/24"}, {"10.0.0.0/23", "10.0.3.255"},
        "10.0.3.0/25 10.0.3.128/26 10.0.3.192/27 10.0.3.224/28 10.0.3.240/29 10.0.3.248/30 10.0.3.252/31 10.0.3.254/32",
        "10.0.0.0/25 10.0.1.0/25 10.0.3.255/32"},
    {"WholeSpaceLessItsEnds", {"0.0.0.0/0"}, {"0.0.0.0", "255.255.255.255"},
        "0.0.0.1/32 0.0.0.2/31 0.0.0.4/30 0.0.0.8/29 0.0.0.16/28 0.0.0.32/27 0.0.0.64/26 0.0.0.128/25 0.0.1.0/24 "
        "0.0.2.0/23 0.0.4.0/22 0.0.8.0/21 0.0.16.0/20 0.0.32.0/19 0.0.64.0/18 0.0.128.0/17 0.1.0.0/16 0.2.0.0/15 "
        "0.4.0.0/14 0.8.0.0/13 0.16.0.0/12 0.32.0.0/11 0.64.0.0/10 0.128.0.0/9 1.0.0.0/8 2.0.0.0/7 4.0.0.0/6 8.0.0.0/5 "
        "16.0.0.0/4 32.0.0.0/3 64.0.0.0/2 128.0.0.0/2 192.0.0.0/3 224.0.0.0/4 240.0.0.0/5 248.0.0.0/6 252.0.0.0/7 "
        "254.0.0.0/8 255.0.0.0/9 255.128.0.0/10 255.192.0.0/11 255.224.0.0/12 255.240.0.0/13 255.248.0.0/14 "
        "255.252.0.0/15 255.254.0.0/16 255.255.0.0/17 255.255.128.0/18 255.255.192.0/19 255.255.224.0/20 "
        "255.255.240.0/21 255.255.248.0/22 255.255.252.0/23 255.255.254.0/24 255.255.255.0/25 255.255.255.128/26 "
        "255.255.255.192/27 255.255.255.224/28 255.255.255.240/29 255.255.255.248/30 255.255.255.252/31 "
        "255.255.255.254/32",
        "0.0.0.0/32 255.255.255.255/32"},
    {"LastAddressesMergeWithoutWrapping", {"255.255.255.255", "255.255.255.254", "0.0.0.0"}, {"255.255.255.255"},
        "0.0.0.0/32 255.255.255.254/32", "255.255.255.255/32"},
    {"BothFamiliesEachApart", {"2001:db8::/32", "10.0.0.0/8", "::/0"}, {"::/1", "10.0.0.0/9"}, "10.128.0.0/9 8000::/1",
        "10.0.0.0/9 ::/1"},
    {"Ipv6TopOfTheSpace", {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ff00/120"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ff80/121", kLastV6}, "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ff00/121",
        "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ff80/121"},
    {"OtherFamilyTakesNothing", {"10.0.0.0/8"}, {"::/0"}, "10.0.0.0/8", ""},
};
INSTANTIATE_TEST_SUITE_P(FreeSpace, ListsAgainstLists, testing::ValuesIn(kListCases),
    [](const testing::TestParamInfo<ListCase> &info) { return std::string(info.param.name); });

// Only the part of the list inside the network is taken away: blocks outside it, or of the other
// family, are ignored, and a block covering the whole network leaves nothing.
TEST(NetworkLess, TheRestOfTheNetworkAndNothingOutsideIt)
{
    EXPECT_EQ(joined(networkLess(net("10.0.0.0/24"), nets({"10.0.0.0/26", "10.0.0.192/27", "10.1.0.0/16", "::/0"}))),
        "10.0.0.64/26 10.0.0.128/26 10.0.0.224/27");
    EXPECT_EQ(joined(networkLess(net("10.0.0.0/24"), nets({"10.0.0.0/8"}))), "");
    // 8000::/1 less its last address: one block of each prefix from /2 to /128.
    const auto rest = networkLess(net("::/0"), nets({"::/1", kLastV6}));
    // The rest of ::/0 is 8000::/1 less one address: one block for each prefix from /2 to /128,
    // which is 127 blocks holding 2^127 − 1 addresses.
    ASSERT_EQ(rest.size(), 127u);
    EXPECT_EQ(networkText(rest.front()), "8000::/2");
    EXPECT_EQ(networkText(rest.back()), "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/128");
    EXPECT_EQ(addressCountText(coveredAddresses(rest).ipv6), "170141183460469231731687303715884105727");
}

// ---- Counts and utilisation ----

TEST(Counts, DistinctAddressesOfEachFamilyUpToTwoToThe128)
{
    const auto counted
        = coveredAddresses(nets({"10.0.0.0/24", "10.0.0.0/25", "10.0.1.0/24", "10.0.0.7", "::/1", "::1"}));
    EXPECT_EQ(addressCountText(counted.ipv4), "512");
    EXPECT_EQ(addressCountText(counted.ipv6), "170141183460469231731687303715884105728");
    const auto whole = coveredAddresses(nets({"::/1", "8000::/1", "0.0.0.0/0", "255.255.255.255"}));
    EXPECT_EQ(addressCountText(whole.ipv4), "4294967296");
    // 2^128 does not fit in 128 bits, so the whole IPv6 space is held as value 0 with the all128
    // flag set; addressCountText prints it in full.
    EXPECT_EQ(whole.ipv6, (AddressCount{0, true}));
    EXPECT_EQ(addressCountText(whole.ipv6), "340282366920938463463374607431768211456");
    // An empty list counts as the default AddressCount.
    EXPECT_EQ(coveredAddresses({}).ipv6, AddressCount{});
}

TEST(Utilisation, UsedFreeAndTotalExactAtTheEdges)
{
    // 64 + 16 + 1 = 81 of 256 addresses are used, leaving 175 free: 81 / 256 is 31.640625 %.
    const Utilisation office = utilisationOf(used("10.0.0.0/24", "10.0.0.0/26\n10.0.0.64/28\n10.0.0.255"));
    EXPECT_EQ(addressCountText(office.used), "81");
    EXPECT_EQ(addressCountText(office.free), "175");
    EXPECT_EQ(addressCountText(office.total), "256");
    EXPECT_NEAR(office.usedPercent(), 31.640625, 1e-9);

    const Utilisation everything = utilisationOf(used("::/0", "::/1\n8000::/1"));
    EXPECT_TRUE(everything.used.all128 && everything.total.all128);
    EXPECT_EQ(everything.free, AddressCount{});
    EXPECT_DOUBLE_EQ(everything.usedPercent(), 100.0);

    const Utilisation oneAddress = utilisationOf(used("::/0", kLastV6));
    EXPECT_EQ(addressCountText(oneAddress.free), "340282366920938463463374607431768211455");
    EXPECT_GT(oneAddress.usedPercent(), 0.0);
    // One address of 2^128 is about 3e-37 %: above zero but below 1e-30, so the percentage must
    // not round down to 0.
    EXPECT_LT(oneAddress.usedPercent(), 1e-30);

    // This overload takes the network and a list of networks directly, with no used-block parsing.
    const Utilisation none = utilisationOf(net("::/0"), {});
    EXPECT_TRUE(none.free.all128);
    EXPECT_EQ(none.usedPercent(), 0.0);
    // A /2 inside a /1 adds nothing: 2^31 addresses are used.
    EXPECT_EQ(addressCountText(utilisationOf(net("0.0.0.0/0"), nets({"0.0.0.0/1", "0.0.0.0/2"})).used), "2147483648");
}

// ---- Cloud rules ----

struct CloudCase {
    // The provider whose rules are checked.
    CloudProvider provider;
    const char *subnet;
    // The reserved addresses, space-separated, or the refusal message when the subnet is not
    // allowed.
    const char *reserved; // or the refusal
    // The usable host count as decimal text; empty for a refusal.
    const char *usable;
};

class CloudReserved : public testing::TestWithParam<CloudCase> {};

TEST_P(CloudReserved, AddressesKeptAndSubnetsAllowed)
{
    const Network subnet = net(GetParam().subnet);
    // The size check comes first; only an allowed subnet has its reserved addresses listed.
    const auto allowed = checkCloudSubnet(GetParam().provider, subnet);
    if (!allowed) {
        EXPECT_EQ(allowed.message(), GetParam().reserved);
        return;
    }
    std::string text;
    for (const IpAddress &address : cloudReservedAddresses(GetParam().provider, subnet))
        text += (text.empty() ? "" : " ") + ipAddressText(address);
    EXPECT_EQ(text, GetParam().reserved);
    EXPECT_EQ(decimalText128(cloudUsableHosts(GetParam().provider, subnet)), GetParam().usable);
}

// AWS and Azure keep the first four addresses and the last, so a /24 leaves 256 − 5 = 251. Google
// Cloud keeps the first two and the last two, so a /29 leaves 4. Oracle Cloud keeps the first two
// and the last, so a /30 leaves 1. Each provider has its own prefix range, and AWS refuses IPv6.
const CloudCase kCloudCases[] = {
    {CloudProvider::Aws, "10.0.0.0/24", "10.0.0.0 10.0.0.1 10.0.0.2 10.0.0.3 10.0.0.255", "251"},
    {CloudProvider::Aws, "10.0.0.16/28", "10.0.0.16 10.0.0.17 10.0.0.18 10.0.0.19 10.0.0.31", "11"},
    {CloudProvider::Aws, "10.0.0.0/16", "10.0.0.0 10.0.0.1 10.0.0.2 10.0.0.3 10.0.255.255", "65531"},
    {CloudProvider::Aws, "10.0.0.0/29", "AWS allows subnets from /16 to /28, not 10.0.0.0/29", ""},
    {CloudProvider::Aws, "10.0.0.0/15", "AWS allows subnets from /16 to /28, not 10.0.0.0/15", ""},
    {CloudProvider::Azure, "255.255.255.248/29",
        "255.255.255.248 255.255.255.249 255.255.255.250 255.255.255.251 255.255.255.255", "3"},
    {CloudProvider::Azure, "10.0.0.0/8", "10.0.0.0 10.0.0.1 10.0.0.2 10.0.0.3 10.255.255.255", "16777211"},
    {CloudProvider::Azure, "10.0.0.0/30", "Azure allows subnets from /8 to /29, not 10.0.0.0/30", ""},
    {CloudProvider::Gcp, "10.0.0.0/29", "10.0.0.0 10.0.0.1 10.0.0.6 10.0.0.7", "4"},
    {CloudProvider::Gcp, "0.0.0.0/0", "0.0.0.0 0.0.0.1 255.255.255.254 255.255.255.255", "4294967292"},
    {CloudProvider::Gcp, "10.0.0.0/30", "Google Cloud allows subnets from /0 to /29, not 10.0.0.0/30", ""},
    {CloudProvider::Oci, "255.255.255.252/30", "255.255.255.252 255.255.255.253 255.255.255.255", "1"},
    {CloudProvider::Oci, "10.0.0.0/31", "Oracle Cloud allows subnets from /0 to /30, not 10.0.0.0/31", ""},
    {CloudProvider::Aws, "2001:db8::/64", "AWS rules apply to IPv4 subnets only, not to 2001:db8::/64", ""},
};
INSTANTIATE_TEST_SUITE_P(FreeSpace, CloudReserved, testing::ValuesIn(kCloudCases));

TEST(CloudRules, ProviderNamesReadAsTyped)
{
    // Names are read with blanks trimmed and without regard to case; the key is lower case.
    EXPECT_EQ(parseCloudProvider(" AWS "), CloudProvider::Aws);
    EXPECT_EQ(parseCloudProvider("azure"), CloudProvider::Azure);
    EXPECT_EQ(parseCloudProvider("Gcp"), CloudProvider::Gcp);
    EXPECT_EQ(parseCloudProvider("oci"), CloudProvider::Oci);
    EXPECT_EQ(parseCloudProvider("ocii"), std::nullopt);
    EXPECT_EQ(parseCloudProvider(""), std::nullopt);
    EXPECT_EQ(cloudProviderKey(CloudProvider::Gcp), "gcp");
}

// ---- VLSM around used blocks ----

VlsmOptions optionsOf(
    VlsmOrder order, unsigned growthPercent = 0, std::optional<CloudProvider> cloud = {}, bool p2p = false)
{
    // Options for one VLSM run; growthPercent 0 means no growth.
    VlsmOptions options;
    options.order = order;
    options.growthPercent = growthPercent;
    options.cloud = cloud;
    options.pointToPoint31 = p2p;
    return options;
}

// One row per allocation: name, network, hosts asked/hosts sized for, and the spare hosts the
// block holds beyond those asked; then the used blocks, then the free blocks left.
std::string planRows(const VlsmPlan &plan)
{
    std::string rows;
    for (const auto &allocation : plan.allocations)
        rows += allocation.name + " " + networkText(allocation.facts.network) + " " + decimalText128(allocation.asked)
            + "/" + decimalText128(allocation.sizedFor) + " spare " + decimalText128(allocation.spare) + "\n";
    for (const auto &block : plan.used)
        rows += "used " + block.name + " " + networkText(block.network) + "\n";
    return rows + "free " + joined(plan.unused);
}

TEST(VlsmAround, LargestFirstIntoFreeSpaceOnly)
{
    // The used /26 at .0 and /27 at .128 leave the lowest free aligned /26 at .64 and the lowest
    // free aligned /27 at .160.
    const UsedBlocks blocks = used("10.0.0.0/24", "10.0.0.0/26 servers\n10.0.0.128/27 printers");
    const auto plan = planVlsm(blocks, {{"lan", "50"}, {"wan", "2"}, {"lab", "20"}});
    ASSERT_TRUE(plan) << plan.message();
    // lan's 50 hosts take a /26 (62 hosts, 12 spare) and lab's 20 a /27 (30 hosts, 10 spare), each
    // at the lowest aligned block that meets nothing used. 64 + 32 + 4 new addresses and 96 used
    // make the 196 used.
    EXPECT_EQ(planRows(*plan),
        "lan 10.0.0.64/26 50/50 spare 12\nlab 10.0.0.160/27 20/20 spare 10\nwan 10.0.0.192/30 2/2 spare 0\n"
        "used servers 10.0.0.0/26\nused printers 10.0.0.128/27\n"
        "free 10.0.0.196/30 10.0.0.200/29 10.0.0.208/28 10.0.0.224/27");
    EXPECT_EQ(addressCountText(plan->utilisation.used), "196");
    EXPECT_EQ(addressCountText(plan->utilisation.free), "60");
    // 100 hosts need a /25 (126). Each /25 holds part of a used block, so none is free.
    EXPECT_EQ(planVlsm(blocks, {{"lan", "50"}, {"big", "100"}}).message(),
        "request big needs a /25, and no free block that size is left in 10.0.0.0/24");
}

TEST(VlsmAround, AsListedEachAfterTheOneBefore)
{
    const UsedBlocks blocks = used("10.0.0.0/24", "10.0.0.64/26 servers");
    // In listed order each block starts after the previous one: wan takes .0/30, lan's /26 skips
    // the used .64/26 to .128, and lab follows at .192. The space between .4 and .64 is left free.
    const auto plan = planVlsm(blocks, {{"wan", "2"}, {"lan", "50"}, {"lab", "20"}}, optionsOf(VlsmOrder::AsListed));
    ASSERT_TRUE(plan) << plan.message();
    EXPECT_EQ(planRows(*plan),
        "wan 10.0.0.0/30 2/2 spare 0\nlan 10.0.0.128/26 50/50 spare 12\nlab 10.0.0.192/27 20/20 spare 10\n"
        "used servers 10.0.0.64/26\nfree 10.0.0.4/30 10.0.0.8/29 10.0.0.16/28 10.0.0.32/27 10.0.0.224/27");
    // Room is left before the last block, but not after it.
    EXPECT_EQ(planVlsm(used("10.0.0.0/24", "10.0.0.0/26"), {{"wan", "2"}, {"lan", "100"}, {"mgmt", "10"}},
                  optionsOf(VlsmOrder::AsListed))
                  .message(),
        "request mgmt needs a /28, and no free block that size is left in 10.0.0.0/24 after 10.0.0.128/25");
    // Each request takes a /30: 8 addresses are needed in a network of 4, and a /29 holds 8.
    EXPECT_EQ(
        planVlsm(UsedBlocks(net("10.0.0.0/30")), {{"a", "2"}, {"b", "1"}}, optionsOf(VlsmOrder::AsListed)).message(),
        "the requests need more addresses than 10.0.0.0/30 has: 4 addresses are missing; the smallest network that "
        "would hold them all is a /29");
    // The last block of the space ends the list: nothing comes after 255.255.255.252/30.
    const auto top = planVlsm(
        used("255.255.255.0/24", "255.255.255.0/25"), {{"a", "2"}, {"b", "2"}}, optionsOf(VlsmOrder::AsListed));
    ASSERT_TRUE(top) << top.message();
    EXPECT_EQ(networkText(top->allocations.back().facts.network), "255.255.255.132/30");
}

TEST(VlsmAround, GrowthRoundsUpBeforeSizing)
{
    const auto plan = planVlsm(UsedBlocks(net("10.0.0.0/22")), {{"lan", "100"}, {"odd", "1"}, {"p2p", "2"}},
        optionsOf(VlsmOrder::LargestFirst, 25, {}, true));
    ASSERT_TRUE(plan) << plan.message();
    // 100 grown by 25 % is 125: a /25; 1 becomes 2 and, with /31 links, takes a /31; 2 becomes 3, a /29.
    EXPECT_EQ(planRows(*plan),
        "lan 10.0.0.0/25 100/125 spare 26\np2p 10.0.0.128/29 2/3 spare 4\nodd 10.0.0.136/31 1/2 spare 1\n"
        "free 10.0.0.138/31 10.0.0.140/30 10.0.0.144/28 10.0.0.160/27 10.0.0.192/26 10.0.1.0/24 10.0.2.0/23");
    // 13 grown by 25 % is 16.25, rounded up to 17; the lans block is placed right after the /56
    // site.
    const auto lans = planVlsm(
        UsedBlocks(net("2001:db8::/48")), {{"site", "/56"}, {"lans", "13"}}, optionsOf(VlsmOrder::LargestFirst, 25));
    ASSERT_TRUE(lans) << lans.message();
    EXPECT_EQ(lans->allocations[1].sizedFor, 17u);
    EXPECT_EQ(networkText(lans->allocations[1].facts.network), "2001:db8:0:100::/59");
    EXPECT_EQ(planVlsm(UsedBlocks(net("10.0.0.0/8")), {{"huge", "340282366920938463463374607431768211455"}},
                  optionsOf(VlsmOrder::LargestFirst, 1))
                  .message(),
        "request huge: 340282366920938463463374607431768211455 hosts do not fit any IPv4 network");
}

TEST(VlsmAround, CloudSizesForHostsAndReservedAddresses)
{
    // With the 5 reserved addresses, a's 27 hosts fill a /27 exactly, b's 28 need 33 addresses and
    // so a /26 (59 hosts, 31 spare), and c is raised to the /28 floor (11 hosts, 10 spare).
    const auto plan = planVlsm(UsedBlocks(net("10.0.0.0/24")), {{"a", "27"}, {"b", "28"}, {"c", "1"}},
        optionsOf(VlsmOrder::LargestFirst, 0, CloudProvider::Aws));
    ASSERT_TRUE(plan) << plan.message();
    EXPECT_EQ(planRows(*plan),
        "b 10.0.0.0/26 28/28 spare 31\na 10.0.0.64/27 27/27 spare 0\nc 10.0.0.96/28 1/1 spare 10\n"
        "free 10.0.0.112/28 10.0.0.128/25");
    // 65532 + 5 addresses exceed a /16's 65536.
    EXPECT_EQ(planVlsm(UsedBlocks(net("10.0.0.0/8")), {{"a", "65532"}},
                  optionsOf(VlsmOrder::LargestFirst, 0, CloudProvider::Aws))
                  .message(),
        "request a: 65532 hosts need a larger subnet than AWS allows (/16 to /28)");
    EXPECT_EQ(planVlsm(UsedBlocks(net("2001:db8::/32")), {{"a", "/64"}},
                  optionsOf(VlsmOrder::LargestFirst, 0, CloudProvider::Gcp))
                  .message(),
        "Google Cloud rules apply to IPv4 subnets only, not to 2001:db8::/32");
    // Oracle Cloud keeps 3 addresses, so one host needs a /30.
    const auto oracle = planVlsm(
        UsedBlocks(net("10.0.0.0/24")), {{"one", "1"}}, optionsOf(VlsmOrder::LargestFirst, 0, CloudProvider::Oci));
    ASSERT_TRUE(oracle) << oracle.message();
    EXPECT_EQ(networkText(oracle->allocations[0].facts.network), "10.0.0.0/30");
}

// The lowest aligned block of 2^hostBits addresses from `from` that meets no taken block, by trying each in turn.
std::optional<Uint128> firstFreeByTrying(
    const Network &within, const std::vector<Network> &taken, int hostBits, Uint128 from)
{
    // The block size, 2^hostBits addresses.
    const Uint128 size = Uint128{1} << hostBits;
    // Rounds `from` up to the next multiple of size (from 5 with size 4 starts at 8), then steps
    // block by block while the block still ends inside `within`.
    for (Uint128 start = (from + size - 1) / size * size; start + size - 1 <= within.last(); start += size) {
        bool clear = true;
        for (const Network &block : taken)
            clear = clear && (block.last() < start || block.first() > start + size - 1);
        if (clear)
            return start;
    }
    return std::nullopt;
}

TEST(VlsmAround, RandomPlansMatchTryingEveryBlockInAddressOrder)
{
    auto [seed, rounds, random] = randomRounds(20261214, 300);
    SCOPED_TRACE(testing::Message() << "VELTRIX_PLANNER_SEED=" << seed);
    for (std::uint64_t round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Networks from /20 to /26.
        const int prefix = 20 + static_cast<int>(random() % 7);
        // Every fourth round uses the last network of IPv4, so placement is tested against the top
        // of the space.
        const Uint128 base = round % 4 == 0 ? 0xffffffffu : random() & 0xffffffffu;
        const Network within = networkHolding(AddressFamily::IPv4, base, prefix);
        std::vector<UsedBlock> usedBlocks;
        std::vector<Network> taken;
        for (int i = 0; i < 8; ++i) {
            // A random block inside the network, one to eight bits longer than it and never past
            // /32.
            const Network block
                = networkHolding(AddressFamily::IPv4, within.first() + random() % (within.sizeLessOne() + 1),
                    std::min(32, prefix + 1 + static_cast<int>(random() % 8)));
            // Asks for the block's own start inside the block, so a block is kept only if it meets
            // no block taken before.
            if (firstFreeByTrying(block, taken, block.hostBits(), block.first()) == block.first()) {
                usedBlocks.push_back({block, "u" + std::to_string(i), 0});
                taken.push_back(block);
            }
        }
        const auto blocks = makeUsedBlocks(within, usedBlocks);
        ASSERT_TRUE(blocks) << blocks.message();
        VlsmOptions options;
        options.order = random() % 2 ? VlsmOrder::AsListed : VlsmOrder::LargestFirst;
        // Growth is 0, 20 or 40 %.
        options.growthPercent = static_cast<unsigned>(random() % 3) * 20;
        std::vector<VlsmRequest> requests;
        std::vector<int> hostBits;
        for (int i = 0, count = static_cast<int>(random() % 12) + 1; i < count; ++i) {
            // Requests are small (1–30) or larger (1–600) hosts.
            const Uint128 hosts = random() % (random() % 2 ? 30 : 600) + 1;
            requests.push_back({"r" + std::to_string(i), decimalText128(hosts)});
            // Growth rounded up in whole hosts: 7 hosts at 20 % give (7 × 120 + 99) / 100 = 9.
            const Uint128 grown = (hosts * (100 + options.growthPercent) + 99) / 100;
            // The fewest host bits, at least 2, with 2^bits − 2 ≥ grown: 9 hosts need 4 bits (14).
            int bits = 2;
            while ((Uint128{1} << bits) - 2 < grown)
                ++bits;
            hostBits.push_back(bits);
        }
        std::vector<std::size_t> order(requests.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // The stable sort keeps equal sizes in request order, and the planner must break ties the
        // same way.
        if (options.order == VlsmOrder::LargestFirst)
            std::stable_sort(
                order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return hostBits[a] > hostBits[b]; });
        // Place each by trying every aligned block in address order.
        std::vector<Network> expected(requests.size());
        // Where the search starts. In listed order it moves past each placed block, and it becomes
        // empty once a block ends at the network's last address, so every later request fails.
        std::optional<Uint128> from = within.first();
        bool fits = true;
        for (const std::size_t i : order) {
            const auto start = from ? firstFreeByTrying(within, taken, hostBits[i], *from) : std::nullopt;
            if (!start) {
                fits = false;
                break;
            }
            expected[i] = Network{IpAddress{AddressFamily::IPv4, *start}, 32 - hostBits[i]};
            // Placed blocks join the taken ones, so later requests avoid them; afterwards taken
            // holds the used blocks and the new ones.
            taken.push_back(expected[i]);
            if (options.order == VlsmOrder::AsListed)
                from = expected[i].last() == within.last() ? std::nullopt
                                                           : std::optional<Uint128>(expected[i].last() + 1);
        }
        const auto plan = planVlsm(*blocks, requests, options);
        ASSERT_EQ(plan.ok(), fits) << plan.message();
        if (!fits)
            continue;
        Uint128 previous = 0;
        for (const auto &allocation : plan->allocations) {
            // allocation.order is the request's index, so each block is compared with the one
            // placed for that request.
            EXPECT_EQ(allocation.facts.network, expected[allocation.order]) << allocation.name;
            // Allocations are listed in ascending address order, whatever the placing order.
            EXPECT_GE(allocation.facts.network.first(), previous) << "in address order";
            previous = allocation.facts.network.first();
        }
        // Used, new and free blocks make up the network exactly once.
        std::vector<Network> all = plan->unused;
        all.insert(all.end(), taken.begin(), taken.end());
        // Together with the empty intersection below, equal counts mean the free, used and new
        // blocks cover the network exactly once.
        EXPECT_EQ(addressCountText(coveredAddresses(all).ipv4), decimalText128(within.sizeLessOne() + 1));
        EXPECT_EQ(joined(commonBlocks(plan->unused, taken)), "");
        EXPECT_EQ(plan->unused, networkLess(within, taken));
    }
}

} // namespace
} // namespace veltrix
