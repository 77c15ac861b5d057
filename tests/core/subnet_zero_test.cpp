// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Counting subnet zero: the prompts' ranges in both conventions, switching
// while a plan is shown, and the listing numbered from 0.
#include "calculator_fixture.h"
#include "reference_subnets.h"
#include "veltrix/shared/text_forms.h"

#include <gtest/gtest.h>

namespace veltrix::testing {
namespace {

struct Boundary {
    const char *name;
    const char *address;
    PlanningMode mode;
    SubnetCounting counting;
    // The smallest and largest answers the prompt accepts for this mode and convention.
    int lowest, highest; // the answers accepted at the ends
    // The bits borrowed at those two answers. In Hosts mode the most hosts take the fewest bits.
    int bitsAtLowest, bitsAtHighest;
    const char *rangeMessage;
};
void PrintTo(const Boundary &b, std::ostream *out)
{
    *out << b.name;
}

constexpr auto kClassic = SubnetCounting::Classic;
constexpr auto kZero = SubnetCounting::SubnetZero;

// Class C classically allows 2 to 62 subnets (2⁶ − 2 at 6 bits). Counting subnet zero allows 2 to
// 64 (2 needs only 1 bit) and up to 126 hosts (1 bit). Bits start at 1 instead of 2.
const Boundary kBoundaries[] = {
    {"C_Subnets_Classic", "192.168.1.77", PlanningMode::Subnets, kClassic, 2, 62, 2, 6,
        "Please enter a number from 2 to 62."},
    {"C_Hosts_Classic", "192.168.1.77", PlanningMode::Hosts, kClassic, 2, 62, 6, 2,
        "Please enter a number from 2 to 62."},
    {"C_Bits_Classic", "192.168.1.77", PlanningMode::Bits, kClassic, 2, 6, 2, 6, "Please enter a number from 2 to 6."},
    {"C_Subnets_Zero", "192.168.1.77", PlanningMode::Subnets, kZero, 2, 64, 1, 6,
        "Please enter a number from 2 to 64."},
    {"C_Hosts_Zero", "192.168.1.77", PlanningMode::Hosts, kZero, 2, 126, 6, 1, "Please enter a number from 2 to 126."},
    {"C_Bits_Zero", "192.168.1.77", PlanningMode::Bits, kZero, 1, 6, 1, 6, "Please enter a number from 1 to 6."},
    {"B_Subnets_Zero", "172.16.5.9", PlanningMode::Subnets, kZero, 2, 16384, 1, 14,
        "Please enter a number from 2 to 16,384."},
    {"B_Hosts_Zero", "172.16.5.9", PlanningMode::Hosts, kZero, 2, 32766, 14, 1,
        "Please enter a number from 2 to 32,766."},
    {"B_Bits_Zero", "172.16.5.9", PlanningMode::Bits, kZero, 1, 14, 1, 14, "Please enter a number from 1 to 14."},
    {"A_Subnets_Zero", "10.20.30.40", PlanningMode::Subnets, kZero, 2, 4194304, 1, 22,
        "Please enter a number from 2 to 4,194,304."},
    {"A_Hosts_Zero", "10.20.30.40", PlanningMode::Hosts, kZero, 2, 8388606, 22, 1,
        "Please enter a number from 2 to 8,388,606."},
    {"A_Bits_Zero", "10.20.30.40", PlanningMode::Bits, kZero, 1, 22, 1, 22, "Please enter a number from 1 to 22."},
    {"A_Subnets_Classic", "10.20.30.40", PlanningMode::Subnets, kClassic, 2, 4194302, 2, 22,
        "Please enter a number from 2 to 4,194,302."},
};

class PromptBoundaries : public ::testing::TestWithParam<Boundary> {};

TEST_P(PromptBoundaries, TheEndsAreTakenAndOneBeyondIsRefused)
{
    const auto &b = GetParam();
    const struct {
        int answer;
        int bits; // 0: refused
    } tries[] = {{b.lowest - 1, 0}, {b.lowest, b.bitsAtLowest}, {b.highest, b.bitsAtHighest}, {b.highest + 1, 0}};
    for (const auto &attempt : tries) {
        // A fresh rig for each try, so a refusal or plan from one try cannot carry into the next.
        CalculatorRig rig;
        // The convention is switched before the address is entered. The prompt and its range then
        // follow it.
        if (b.counting == kZero)
            rig.act(UserEvent::CountSubnetZero);
        rig.enterAddress(b.address);
        rig.plan(b.mode, std::to_string(attempt.answer));
        ASSERT_FALSE(rig.dialogs.shown.empty());
        // shown[0] is the address prompt and shown[1] the plan prompt. Its text must state the
        // highest answer as "= n.)".
        const auto &prompt = rig.dialogs.shown[1].text; // after the address prompt
        EXPECT_NE(prompt.find("= " + std::to_string(b.highest) + ".)"), std::string::npos) << prompt;
        if (attempt.bits == 0) {
            EXPECT_FALSE(rig.calculator.planning().planShown()) << attempt.answer;
            // A refused answer shows exactly one message, the range, and no plan.
            EXPECT_EQ(rig.dialogs.messageTexts(), std::vector<std::string>{b.rangeMessage}) << attempt.answer;
        } else {
            ASSERT_TRUE(rig.calculator.planning().planShown()) << attempt.answer;
            EXPECT_EQ(rig.plan().applied.bitsBorrowed, attempt.bits) << attempt.answer;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothConventions, PromptBoundaries, ::testing::ValuesIn(kBoundaries),
    [](const auto &info) { return std::string{info.param.name}; });

// Switching with a plan shown: the same mode and answer under the new convention.
struct Switch {
    const char *name;
    const char *address;
    PlanningMode mode;
    const char *answer;
    SubnetCounting from;
    int bitsBefore;
    std::int64_t subnetsBefore;
    // 0 means the plan cannot stand under the new convention and is cleared.
    int bitsAfter; // 0: no plan after the switch
    std::int64_t subnetsAfter;
    const char *message; // the range message when there is none
};
void PrintTo(const Switch &s, std::ostream *out)
{
    *out << s.name;
}

// 100 subnets on Class B keep 7 bits either way, with 126 or 128 usable subnets. 2 subnets on
// Class C move between 1 and 2 bits. One bit, 64 subnets, or 100 hosts (which needs 1 bit) cannot
// be planned classically.
const Switch kSwitches[] = {
    {"B_100Subnets_On", "172.16.5.9", PlanningMode::Subnets, "100", kClassic, 7, 126, 7, 128, ""},
    {"B_100Subnets_Off", "172.16.5.9", PlanningMode::Subnets, "100", kZero, 7, 128, 7, 126, ""},
    {"C_2Subnets_On", "192.168.1.77", PlanningMode::Subnets, "2", kClassic, 2, 2, 1, 2, ""},
    {"C_2Subnets_Off", "192.168.1.77", PlanningMode::Subnets, "2", kZero, 1, 2, 2, 2, ""},
    {"C_1Bit_Off", "192.168.1.77", PlanningMode::Bits, "1", kZero, 1, 2, 0, 0, "Please enter a number from 2 to 6."},
    {"C_64Subnets_Off", "192.168.1.77", PlanningMode::Subnets, "64", kZero, 6, 64, 0, 0,
        "Please enter a number from 2 to 62."},
    {"C_100Hosts_Off", "192.168.1.77", PlanningMode::Hosts, "100", kZero, 1, 2, 0, 0,
        "Please enter a number from 2 to 62."},
    {"A_4Bits_On", "10.20.30.40", PlanningMode::Bits, "4", kClassic, 4, 14, 4, 16, ""},
};

class Switching : public ::testing::TestWithParam<Switch> {};

TEST_P(Switching, RemakesThePlanOrClearsIt)
{
    const auto &s = GetParam();
    CalculatorRig rig;
    if (s.from == kZero)
        rig.act(UserEvent::CountSubnetZero);
    rig.enterAddress(s.address);
    // The fields as they stand with the address but no plan. A cleared plan must return to exactly
    // this.
    const std::string afterAddress = rig.text(Field::ListingStatus) + rig.text(Field::SubnetMask)
        + rig.text(Field::UsableSubnets) + rig.text(Field::AllOnesSubnet) + rig.text(Field::SubnetList);
    rig.plan(s.mode, s.answer);
    ASSERT_EQ(rig.plan().applied.bitsBorrowed, s.bitsBefore);
    EXPECT_EQ(rig.text(Field::UsableSubnets), std::to_string(s.subnetsBefore));
    // The test moves off the first page before switching, so the check below shows the remade
    // listing starting over from its first subnet.
    rig.next();
    rig.act(UserEvent::CountSubnetZero);
    // The command's check mark must follow the convention now in force.
    EXPECT_EQ(rig.display.commandChecked(UserEvent::CountSubnetZero), s.from == kClassic);
    // The address field must still hold the start of the address entered.
    EXPECT_EQ(rig.text(Field::IpAddress), rig.address().ipText.substr(0, rig.text(Field::IpAddress).size()));
    if (s.bitsAfter > 0) {
        ASSERT_TRUE(rig.calculator.planning().planShown());
        EXPECT_EQ(rig.plan().applied.bitsBorrowed, s.bitsAfter);
        EXPECT_EQ(rig.text(Field::UsableSubnets), std::to_string(s.subnetsAfter));
        EXPECT_TRUE(rig.dialogs.messageTexts().empty());
        const bool zero = s.from == kClassic;
        // The first subnet listed is 0 counting subnet zero and 1 classically.
        EXPECT_EQ(rig.text(Field::ListingStatus).substr(0, 10), zero ? "Subnets 0 " : "Subnets 1 ");
    } else {
        EXPECT_FALSE(rig.calculator.planning().planShown());
        EXPECT_EQ(rig.dialogs.messageTexts(), std::vector<std::string>{s.message});
        EXPECT_EQ(rig.text(Field::ListingStatus) + rig.text(Field::SubnetMask) + rig.text(Field::UsableSubnets)
                + rig.text(Field::AllOnesSubnet) + rig.text(Field::SubnetList),
            afterAddress);
        // With the plan cleared there is nothing to page or jump to. The address stays, so
        // planning can start again.
        EXPECT_FALSE(rig.nextEnabled());
        EXPECT_FALSE(rig.calculator.accepts(UserEvent::GoToSubnet));
        EXPECT_TRUE(rig.calculator.accepts(UserEvent::PlanByBits)); // the address stays, ready to plan
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, Switching, ::testing::ValuesIn(kSwitches), [](const auto &info) { return std::string{info.param.name}; });

// Counting subnet zero, every page of a plan and every jump hold subnets 0 to 2^n - 1 of the reference.
TEST(CountingSubnetZero, PagesAndJumpsNumberFromZero)
{
    // 1 bit gives a single page. 7 bits give 128 subnets on 3 pages. 9 bits give 512 subnets on 9
    // pages.
    for (const int bits : {1, 7, 9}) {
        CalculatorRig rig;
        rig.act(UserEvent::CountSubnetZero);
        rig.enterAddress("172.16.5.9");
        rig.plan(PlanningMode::Bits, std::to_string(bits));
        const ReferencePlan reference{0xAC100000u, 16, bits};
        const std::int64_t all = std::int64_t{1} << bits;
        EXPECT_EQ(rig.text(Field::UsableSubnets), std::to_string(all));
        EXPECT_EQ(rig.text(Field::AllOnesSubnet), dotted(reference.allOnesSubnet()));
        std::int64_t first = 0;
        for (;;) {
            // Pages hold 62 subnets. With 7 bits, pages run 0–61, 62–123 and 124–127.
            const std::int64_t last = std::min(first + 61, all - 1);
            std::string page;
            for (auto k = first; k <= last; ++k)
                page += reference.entry(k);
            ASSERT_EQ(rig.text(Field::SubnetList), page) << bits << " bits, from " << first;
            EXPECT_EQ(rig.text(Field::ListingStatus),
                "Subnets " + std::to_string(first) + " - " + std::to_string(last) + " of " + std::to_string(all)
                    + " usable subnets.");
            EXPECT_EQ(rig.prevEnabled(), first > 0);
            if (!rig.nextEnabled())
                break;
            rig.next();
            first += 62;
        }
        // The last page reached must include subnet all − 1.
        EXPECT_EQ(first + 61 >= all - 1, true);
        while (rig.prevEnabled()) {
            rig.prev();
            first -= 62;
        }
        EXPECT_EQ(first, 0);
        EXPECT_EQ(rig.text(Field::SubnetList).substr(0, 9), "Subnet 0:");

        // The queued answer is read by the next prompt the action shows.
        rig.dialogs.answers({std::string{"0"}});
        rig.act(UserEvent::GoToSubnet);
        EXPECT_EQ(rig.dialogs.shown.back().text, "Go to which subnet? (0 to " + groupedDecimal(all - 1) + ")");
        EXPECT_EQ(rig.cursor().foundSubnet, 0);
        // The all-ones subnet's start plus one is a host in the last subnet, numbered all − 1.
        rig.dialogs.answers({dotted(reference.allOnesSubnet() + 1)});
        rig.act(UserEvent::FindHost);
        EXPECT_EQ(rig.cursor().foundSubnet, all - 1);
        EXPECT_TRUE(rig.dialogs.messageTexts().empty()); // no "not used" subnet when subnet zero is counted
        rig.act(UserEvent::FirstPage);
        EXPECT_EQ(rig.text(Field::SubnetList).substr(0, 9), "Subnet 0:");
        rig.act(UserEvent::LastPage);
        EXPECT_NE(rig.text(Field::SubnetList).find(reference.entry(all - 1)), std::string::npos);
    }
}

// From the window's point of view: one borrowed bit, then back to classic.
TEST(CountingSubnetZero, OneBorrowedBitThenClassic)
{
    CalculatorRig rig;
    rig.act(UserEvent::CountSubnetZero);
    rig.enterAddress("192.168.1.77");
    rig.plan(PlanningMode::Bits, "1");
    EXPECT_EQ(rig.text(Field::UsableSubnets), "2");
    EXPECT_EQ(rig.text(Field::UsableHosts), "126");
    EXPECT_EQ(rig.text(Field::SubnetMask), "255.255.255.128");
    EXPECT_EQ(rig.text(Field::ListingStatus), "Subnets 0 - 1 of 2 usable subnets.");
    EXPECT_EQ(rig.text(Field::NetworkAddress), "192.168.1.0");
    EXPECT_EQ(rig.text(Field::AllOnesSubnet), "192.168.1.128");
    EXPECT_EQ(rig.text(Field::SubnetList),
        "Subnet 0: Network Address - 192.168.1.0\r\n\tBroadcast Address - 192.168.1.127\r\n\tUsable Hosts - "
        "192.168.1.1 to 192.168.1.126\r\nSubnet 1: Network Address - 192.168.1.128\r\n\tBroadcast Address - "
        "192.168.1.255\r\n\tUsable Hosts - 192.168.1.129 to 192.168.1.254\r\n");
    // One bit is not allowed classically. The plan is refused with a bit error, while the address
    // stays and the usable subnets fall to 0.
    rig.act(UserEvent::CountSubnetZero);
    EXPECT_EQ(rig.dialogs.messageTexts(), std::vector<std::string>{"Please enter a number from 2 to 6."});
    EXPECT_EQ(rig.dialogs.messageTitles(), std::vector<std::string>{"Bit Error"});
    EXPECT_EQ(rig.text(Field::IpAddress), "192.168.1.77");
    EXPECT_EQ(rig.text(Field::UsableSubnets), "0");
}

// The summary's network address is the classful network whatever the plan,
// though the listing starts at subnet zero.
TEST(CountingSubnetZero, TheNetworkAddressIsTheClassfulNetwork)
{
    // Every bit count each class allows counting subnet zero, from 1 up to the class's most.
    for (const auto &[address, network, mostBits] : {std::tuple{"192.168.1.77", "192.168.1.0", 6},
             std::tuple{"172.16.5.9", "172.16.0.0", 14}, std::tuple{"10.20.30.40", "10.0.0.0", 22}}) {
        for (int bits = 1; bits <= mostBits; ++bits) {
            CalculatorRig rig;
            rig.act(UserEvent::CountSubnetZero);
            rig.enterAddress(address);
            rig.plan(PlanningMode::Bits, std::to_string(bits));
            EXPECT_EQ(rig.text(Field::NetworkAddress), network) << address << " with " << bits << " bits";
        }
    }
}

// Counting subnet zero, an address in either end subnet lies in a subnet the
// plan uses, and the explanation and the summary say so by its number.
TEST(CountingSubnetZero, TheEndSubnetsAreUsedInWords)
{
    // With 1 bit, .77 lies in subnet 0 and .200 in subnet 1. Both end subnets are used, so neither
    // may be reported as unused.
    for (const auto &[address, number, subnet] :
        {std::tuple{"192.168.1.77", "0", "192.168.1.0/25"}, std::tuple{"192.168.1.200", "1", "192.168.1.128/25"}}) {
        CalculatorRig rig;
        rig.act(UserEvent::CountSubnetZero);
        rig.enterAddress(address);
        rig.plan(PlanningMode::Bits, "1");
        const std::string where = rig.calculator.explanation()->whereAddress;
        EXPECT_NE(where.find("that is subnet " + std::string{number} + " of 2."), std::string::npos) << where;
        EXPECT_EQ(where.find("does not use"), std::string::npos) << where;
        rig.act(UserEvent::CopySummary);
        EXPECT_NE(
            rig.dialogs.clipboard.find(std::string{"lies in subnet "} + number + ", " + subnet), std::string::npos)
            << rig.dialogs.clipboard;
    }
}

// An address in CIDR notation may borrow one bit when subnet zero is counted.
TEST(CountingSubnetZero, CidrTakesOneMoreBit)
{
    // A prefix one bit longer than the class's own borrows a single bit. Classically this is
    // refused, and the message gives /26 to /30 for Class C.
    for (const auto &[typed, zero, bits] :
        {std::tuple{"192.168.1.77/25", true, 1}, std::tuple{"172.16.0.0/17", true, 1},
            std::tuple{"10.0.0.0/9", true, 1}, std::tuple{"192.168.1.77/25", false, 0}}) {
        CalculatorRig rig;
        if (zero)
            rig.act(UserEvent::CountSubnetZero);
        // The typed address answers the first prompt. nullopt answers the one that follows.
        rig.dialogs.answers({std::string{typed}, std::nullopt});
        rig.act(UserEvent::NewAddress);
        if (bits > 0) {
            ASSERT_TRUE(rig.calculator.planning().planShown()) << typed;
            EXPECT_EQ(rig.plan().applied.bitsBorrowed, bits) << typed;
        } else {
            EXPECT_FALSE(rig.calculator.planning().planShown()) << typed;
            EXPECT_EQ(rig.dialogs.messageTexts(),
                std::vector<std::string>{"A Class C address can be planned with a prefix from /26 to /30."});
        }
    }
}

} // namespace
} // namespace veltrix::testing
