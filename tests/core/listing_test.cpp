// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "calculator_fixture.h"
#include "reference_subnets.h"
#include "veltrix/shared/localization.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrix::testing {
namespace {

struct Entry {
    std::string network, broadcast, hosts;
};

// Splits a page into its entries; every entry is three lines, the last two indented.
std::vector<Entry> entriesOf(const std::string &page)
{
    std::vector<Entry> entries;
    std::size_t pos = 0;
    const auto field = [&](std::string_view label, std::string_view end) {
        const auto from = page.find(label, pos) + label.size();
        pos = page.find(end, from);
        return page.substr(from, pos - from);
    };
    while (pos < page.size()) {
        Entry entry;
        entry.network = field(": Network Address - ", "\r\n\t");
        entry.broadcast = field("Broadcast Address - ", "\r\n\t");
        entry.hosts = field("Usable Hosts - ", "\r\n");
        pos += 2;
        entries.push_back(entry);
    }
    return entries;
}

struct FirstPageCase {
    const char *name;
    std::string address;
    std::string bits;
    std::size_t entries;
    Entry first, last;
    std::string status;
    bool next;
};
void PrintTo(const FirstPageCase &c, std::ostream *out)
{
    *out << c.name;
}

class FirstPage : public ::testing::TestWithParam<FirstPageCase> {};

TEST_P(FirstPage, ListsTheUsableSubnetsOfThePlan)
{
    const auto &c = GetParam();
    CalculatorRig rig;
    rig.enterAddress(c.address);
    rig.plan(PlanningMode::Bits, c.bits);

    const auto entries = entriesOf(rig.text(Field::SubnetList));
    ASSERT_EQ(entries.size(), c.entries);
    EXPECT_EQ(entries.front().network, c.first.network);
    EXPECT_EQ(entries.front().broadcast, c.first.broadcast);
    EXPECT_EQ(entries.front().hosts, c.first.hosts);
    EXPECT_EQ(entries.back().network, c.last.network);
    EXPECT_EQ(entries.back().broadcast, c.last.broadcast);
    EXPECT_EQ(entries.back().hosts, c.last.hosts);
    EXPECT_EQ(rig.text(Field::ListingStatus), c.status);
    EXPECT_EQ(rig.nextEnabled(), c.next);
    EXPECT_FALSE(rig.prevEnabled());
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, FirstPage,
    ::testing::Values(FirstPageCase{"C_2x62", "192.168.1.0", "2", 2,
                          {"192.168.1.64", "192.168.1.127", "192.168.1.65 to 192.168.1.126"},
                          {"192.168.1.128", "192.168.1.191", "192.168.1.129 to 192.168.1.190"},
                          "Subnets 1 - 2 of 2 usable subnets.", false},
        FirstPageCase{"C_62x2", "192.168.1.0", "6", 62, {"192.168.1.4", "192.168.1.7", "192.168.1.5 to 192.168.1.6"},
            {"192.168.1.248", "192.168.1.251", "192.168.1.249 to 192.168.1.250"},
            "Subnets 1 - 62 of 62 usable subnets.", false},
        FirstPageCase{"B_254x254", "172.16.0.0", "8", 62, {"172.16.1.0", "172.16.1.255", "172.16.1.1 to 172.16.1.254"},
            {"172.16.62.0", "172.16.62.255", "172.16.62.1 to 172.16.62.254"}, "Subnets 1 - 62 of 254 usable subnets.",
            true},
        FirstPageCase{"B_2x16382", "172.16.0.0", "2", 2,
            {"172.16.64.0", "172.16.127.255", "172.16.64.1 to 172.16.127.254"},
            {"172.16.128.0", "172.16.191.255", "172.16.128.1 to 172.16.191.254"}, "Subnets 1 - 2 of 2 usable subnets.",
            false},
        FirstPageCase{"A_510x32766", "10.0.0.0", "9", 62, {"10.0.128.0", "10.0.255.255", "10.0.128.1 to 10.0.255.254"},
            {"10.31.0.0", "10.31.127.255", "10.31.0.1 to 10.31.127.254"}, "Subnets 1 - 62 of 510 usable subnets.",
            true},
        FirstPageCase{"A_254x65534", "10.0.0.0", "8", 62, {"10.1.0.0", "10.1.255.255", "10.1.0.1 to 10.1.255.254"},
            {"10.62.0.0", "10.62.255.255", "10.62.0.1 to 10.62.255.254"}, "Subnets 1 - 62 of 254 usable subnets.",
            true},
        FirstPageCase{"A_2x4194302", "10.0.0.0", "2", 2, {"10.64.0.0", "10.127.255.255", "10.64.0.1 to 10.127.255.254"},
            {"10.128.0.0", "10.191.255.255", "10.128.0.1 to 10.191.255.254"}, "Subnets 1 - 2 of 2 usable subnets.",
            false}),
    [](const auto &info) { return std::string{info.param.name}; });

TEST(ListingText, OneEntryToTheCharacter)
{
    CalculatorRig rig;
    rig.enterAddress("192.168.1.0");
    rig.plan(PlanningMode::Bits, "2");
    EXPECT_EQ(rig.text(Field::SubnetList),
        "Subnet 1: Network Address - 192.168.1.64\r\n\tBroadcast Address - 192.168.1.127\r\n\t"
        "Usable Hosts - 192.168.1.65 to 192.168.1.126\r\n"
        "Subnet 2: Network Address - 192.168.1.128\r\n\tBroadcast Address - 192.168.1.191\r\n\t"
        "Usable Hosts - 192.168.1.129 to 192.168.1.190\r\n");
    EXPECT_EQ(rig.cursor().firstHost, "192.168.1.129");
    EXPECT_EQ(rig.cursor().lastHost, "192.168.1.190");
}

TEST(ListingText, CarryIntoTheOctetAboveAndTheStepLeftForLaterPages)
{
    CalculatorRig rig;
    rig.enterAddress("10.0.0.0");
    rig.plan(PlanningMode::Bits, "9");
    const auto entries = entriesOf(rig.text(Field::SubnetList));
    EXPECT_EQ(entries[1].network, "10.1.0.0");
    EXPECT_EQ(entries[1].broadcast, "10.1.127.255");
    EXPECT_EQ(entries[1].hosts, "10.1.0.1 to 10.1.127.254");
    EXPECT_EQ(rig.cursor().blockStep, 128);
    rig.next();
    EXPECT_EQ(rig.cursor().blockStep, 128);
}

TEST(ListingText, NothingLeftListsNothing)
{
    // A listing past the plan's last subnet, as 192.168.1.0 with 3 bits would be after subnet 6.
    MemoryDisplay display;
    ScriptedDialogs dialogs;
    MainScreen screen{display, dialogs};
    PlanState plan;
    plan.hostsPerSubnet = 30;
    plan.subnetsText = "6";
    ListingCursor cursor;
    cursor.octet = {192, 168, 1, 192};
    cursor.subnetNo = 6;
    cursor.blockStep = 32;
    SubnetListing listing(screen, cursor, plan);
    listing.listSubnets();
    EXPECT_EQ(display.text(Field::SubnetList), "");
    EXPECT_EQ(display.text(Field::ListingStatus), "Subnets 7 - 6 of 6 usable subnets.");
    EXPECT_FALSE(display.pagingEnabled(PagingButton::NextPage));
}

enum class Action { Plan, Next, Prev };

struct WalkStep {
    Action action;
    std::int32_t subnetsLeft;
    int first, last;
    bool next, prev;
};

// 172.16.0.0 with 254 subnets of 254 hosts: five pages, the last with six entries.
TEST(Paging, WalksForwardAndBackThroughAClassBPlan)
{
    const WalkStep walk[] = {
        {Action::Plan, 254, 1, 62, true, false},
        {Action::Next, 192, 63, 124, true, true},
        {Action::Next, 130, 125, 186, true, true},
        {Action::Next, 68, 187, 248, true, true},
        {Action::Next, 6, 249, 254, false, true},
        {Action::Prev, 68, 187, 248, true, true},
        {Action::Next, 6, 249, 254, false, true},
        {Action::Prev, 68, 187, 248, true, true},
        {Action::Prev, 130, 125, 186, true, true},
        {Action::Prev, 192, 63, 124, true, true},
        {Action::Prev, 254, 1, 62, true, false},
    };
    CalculatorRig rig;
    rig.enterAddress("172.16.0.0");
    const ReferencePlan reference{0xAC100000u, 16, 8};
    for (std::size_t i = 0; i < std::size(walk); ++i) {
        const auto &step = walk[i];
        if (step.action == Action::Plan)
            rig.plan(PlanningMode::Bits, "8");
        else if (step.action == Action::Next)
            rig.next();
        else
            rig.prev();
        SCOPED_TRACE(i);
        EXPECT_EQ(rig.cursor().subnetsLeft, step.subnetsLeft);
        std::string expected;
        for (int k = step.first; k <= step.last; ++k)
            expected += reference.entry(k);
        EXPECT_EQ(rig.text(Field::SubnetList), expected);
        EXPECT_EQ(rig.text(Field::ListingStatus),
            "Subnets " + std::to_string(step.first) + " - " + std::to_string(step.last) + " of 254 usable subnets.");
        EXPECT_EQ(rig.nextEnabled(), step.next);
        EXPECT_EQ(rig.prevEnabled(), step.prev);
    }
}

// 10.0.0.0 with 262142 subnets of 62 hosts: paging back over 10.1.0.0 borrows through two octets.
TEST(Paging, BorrowThroughTwoOctets)
{
    CalculatorRig rig;
    rig.enterAddress("10.0.0.0");
    rig.plan(PlanningMode::Bits, "18");
    for (int page = 1; page < 18; ++page)
        rig.next();
    EXPECT_EQ(rig.text(Field::ListingStatus), "Subnets 1055 - 1116 of 262142 usable subnets.");
    EXPECT_EQ(entriesOf(rig.text(Field::SubnetList)).front().network, "10.1.7.192");
    EXPECT_EQ(entriesOf(rig.text(Field::SubnetList)).back().network, "10.1.23.0");
    rig.prev();
    const auto entries = entriesOf(rig.text(Field::SubnetList));
    EXPECT_EQ(rig.text(Field::ListingStatus), "Subnets 993 - 1054 of 262142 usable subnets.");
    EXPECT_EQ(entries.front().network, "10.0.248.64");
    EXPECT_EQ(entries.back().network, "10.1.7.128");
}

// In German the status line groups its numbers as the rest of the German texts do;
// the classic English line keeps them plain (FirstPage above).
class GermanStatusLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        setTranslator([](const char *, const char *english) -> std::string {
            return std::string_view{english} == "Subnets %1 - %2 of %3 usable subnets."
                ? "Subnetze %1 - %2 von %3 nutzbaren Subnetzen."
                : english;
        });
        setNumberGrouping(".");
    }
    void TearDown() override
    {
        setTranslator({});
        setNumberGrouping(",");
    }
};

TEST_F(GermanStatusLine, GroupsTheCountAndThePlaces)
{
    CalculatorRig rig;
    rig.enterAddress("10.0.0.0");
    rig.plan(PlanningMode::Bits, "22");
    EXPECT_EQ(rig.text(Field::ListingStatus), "Subnetze 1 - 62 von 4.194.302 nutzbaren Subnetzen.");
    rig.act(UserEvent::LastPage);
    EXPECT_EQ(rig.text(Field::ListingStatus), "Subnetze 4.194.301 - 4.194.302 von 4.194.302 nutzbaren Subnetzen.");
}

} // namespace
} // namespace veltrix::testing
