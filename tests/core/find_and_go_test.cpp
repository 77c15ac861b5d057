// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Go to Subnet, Find Host, First and Last Page and plans from CIDR notation:
// every jump leaves the window exactly as paging would, checked against the
// calculator paged there and against the independent 32-bit reference.
#include "all_plans.h"
#include "calculator_fixture.h"
#include "reference_subnets.h"
#include "veltrix/shared/text_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace veltrix::testing {
namespace {

// Brings a rig to the case's plan by entering the address and borrowing the case's bits; the
// network field of the case is not used here.
void planned(CalculatorRig &rig, const PlanCase &c)
{
    rig.enterAddress(c.address);
    rig.plan(PlanningMode::Bits, std::to_string(c.bits));
}

// Everything the window shows and the listing's position, as text for a clear failure message.
std::string windowState(const CalculatorRig &rig)
{
    std::string state;
    for (int i = 0; i < kFieldCount; ++i)
        state += std::string{handleOf(static_cast<Field>(i))} + "=" + rig.text(static_cast<Field>(i)) + "\n";
    const auto &cursor = rig.cursor();
    // The paging buttons' states are appended as 0 or 1.
    state += "next=" + std::to_string(rig.nextEnabled()) + " prev=" + std::to_string(rig.prevEnabled());
    state += " octet=" + dottedForm(cursor.octet) + " subnetNo=" + std::to_string(cursor.subnetNo);
    state += " subnetsLeft=" + std::to_string(cursor.subnetsLeft) + " blockStep=" + std::to_string(cursor.blockStep);
    state += " hosts=" + cursor.firstHost + " to " + cursor.lastHost;
    return state;
}

// The part of the listing the display marks as selected, taken from the begin and end offsets it
// reports.
std::string selectedText(const CalculatorRig &rig)
{
    const auto [begin, end] = rig.display.listSelection();
    return rig.text(Field::SubnetList).substr(begin, end - begin);
}

class GoToSubnet : public ::testing::TestWithParam<PlanCase> {};

// Subnets 1, 62, 63, 124, 125, the last and a few others: the jump shows the
// page paging reaches, with the entry selected, and paging goes on from there.
TEST_P(GoToSubnet, ShowsThePagePagingReaches)
{
    // Each target subnet is reached in two ways, by paging and by jumping, and the two windows
    // must agree.
    const auto &c = GetParam();
    const ReferencePlan reference{c.network, c.classHostBits, c.bits};
    const auto last = reference.usableSubnets();
    // Pages hold 62 subnets, so 62 and 63, and 124 and 125, sit on either side of a page boundary.
    // The set sorts the targets and drops duplicates.
    std::set<std::int64_t> targets{1, 62, 63, 124, 125, last, last / 2 + 1, last / 3 + 7, last - 62};
    // Drops targets the plan does not have: a plan with 6 subnets keeps only 1, 6, 4 and 9, then
    // loses 9.
    std::erase_if(targets, [last](std::int64_t k) { return k < 1 || k > last; });

    // This rig pages forward one page at a time, and each target is checked when the page that
    // holds it is reached.
    CalculatorRig paged;
    planned(paged, c);
    for (std::int64_t page = 1; !targets.empty(); ++page) {
        // The targets are taken in ascending order, so all those on the current page are handled
        // before it moves on.
        while (!targets.empty() && *targets.begin() <= reference.lastOfPage(page)) {
            const auto subnet = *targets.begin();
            targets.erase(targets.begin());
            // A fresh rig for each jump, so one jump cannot leave state behind for the next.
            CalculatorRig jumped;
            planned(jumped, c);
            jumped.dialogs.answer(std::to_string(subnet));
            jumped.act(UserEvent::GoToSubnet);
            ASSERT_EQ(windowState(jumped), windowState(paged)) << "subnet " << subnet;
            ASSERT_EQ(selectedText(jumped), reference.entry(subnet)) << "subnet " << subnet;
            ASSERT_EQ(jumped.cursor().foundSubnet, subnet);
            // After a jump, each paging direction that is enabled must lead to the page next to
            // the target's page, so paging goes on from where the jump landed.
            for (const auto step : {UserEvent::NextPage, UserEvent::PrevPage}) {
                if (!jumped.display.pagingEnabled(
                        step == UserEvent::NextPage ? PagingButton::NextPage : PagingButton::PrevPage))
                    continue;
                CalculatorRig again;
                planned(again, c);
                again.dialogs.answer(std::to_string(subnet));
                again.act(UserEvent::GoToSubnet);
                again.act(step);
                const auto onPage = step == UserEvent::NextPage ? page + 1 : page - 1;
                ASSERT_EQ(again.text(Field::SubnetList), reference.pageText(onPage)) << "subnet " << subnet;
                ASSERT_EQ(again.text(Field::ListingStatus), reference.statusLine(onPage)) << "subnet " << subnet;
            }
        }
        // Pages on only while targets remain, so it never asks for a page past the last one
        // needed.
        if (!targets.empty())
            paged.next();
    }
}

TEST_P(GoToSubnet, FirstAndLastPage)
{
    const auto &c = GetParam();
    const ReferencePlan reference{c.network, c.classHostBits, c.bits};
    CalculatorRig rig;
    planned(rig, c);
    rig.act(UserEvent::LastPage);
    EXPECT_EQ(rig.text(Field::ListingStatus), reference.statusLine(reference.pageCount()));
    EXPECT_EQ(rig.text(Field::SubnetList), reference.pageText(reference.pageCount()));
    EXPECT_FALSE(rig.nextEnabled());
    // On the last page, Previous is enabled only when there is more than one page.
    EXPECT_EQ(rig.prevEnabled(), reference.pageCount() > 1);
    rig.act(UserEvent::FirstPage);
    EXPECT_EQ(rig.text(Field::SubnetList), reference.pageText(1));
    // After First Page the cursor stands on the last subnet page 1 lists.
    EXPECT_EQ(rig.cursor().subnetNo, reference.lastOfPage(1));
    EXPECT_FALSE(rig.prevEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    AllPlans, GoToSubnet, ::testing::ValuesIn(allPlans()), [](const auto &info) { return planName(info.param); });

// A typed subnet number, and whether the dialog accepts it.
struct NumberCase {
    const char *name;
    std::string typed;
    bool taken;
};

// A number out of range or no whole number: a range message and the prompt
// again with the text kept; the listing stays as it was.
TEST(GoToSubnet, RefusesWhatIsNoSubnetOfThePlan)
{
    // The plan below has 126 subnets, so 0 and 127 are out of range. " 126 " and "+7" are
    // accepted, while grouping, signs other than plus, fractions and words are refused.
    const NumberCase cases[]
        = {{"Zero", "0", false}, {"PastTheLast", "127", false}, {"Negative", "-3", false}, {"Fraction", "6.5", false},
            {"Letters", "six", false}, {"BadGrouping", "1,26", false}, {"Blanks", " 126 ", true}, {"Plus", "+7", true}};
    for (const auto &c : cases) {
        CalculatorRig rig;
        // Class B with 7 borrowed bits; the network field is 0 because planned does not read it.
        planned(rig, {"172.16.5.9", 0, 16, 7});
        // Moves to page 2 first, so a refusal is shown to leave the current page, not page 1.
        rig.next();
        const auto before = windowState(rig);
        rig.dialogs.clear();
        // The retry prompt is answered with nothing, so each refused case ends after one retry.
        rig.dialogs.answers({c.typed, std::nullopt});
        rig.act(UserEvent::GoToSubnet);
        if (c.taken) {
            EXPECT_EQ(rig.dialogs.inputCount(), 1) << c.name;
            continue;
        }
        // The three dialogs are the prompt, the range message, and the prompt again with the
        // refused text kept.
        ASSERT_EQ(rig.dialogs.shown.size(), 3u) << c.name;
        EXPECT_EQ(rig.dialogs.shown[0].text, "Go to which subnet? (1 to 126)");
        EXPECT_EQ(rig.dialogs.shown[1].text, "Please enter a whole number from 1 to 126.") << c.name;
        EXPECT_EQ(rig.dialogs.shown[2].defaultText, c.typed) << c.name;
        EXPECT_EQ(windowState(rig), before) << c.name;
    }
}

// One Find Host outcome. message is the first message shown, and promptAgain says whether the
// address is asked for again.
struct HostCase {
    const char *name;
    PlanCase plan;
    std::string host;
    std::int64_t subnet; // the subnet shown and selected; 0 when the page stays
    std::string message; // "" for none
    bool promptAgain = false;
};
void PrintTo(const HostCase &c, std::ostream *out)
{
    *out << c.name;
}

class FindHost : public ::testing::TestWithParam<HostCase> {};

TEST_P(FindHost, ShowsTheSubnetThatHoldsTheHostOrSaysWhyNot)
{
    const auto &c = GetParam();
    CalculatorRig rig;
    planned(rig, c.plan);
    // The listing starts on page 2, so cases that keep the page are shown to leave it where it
    // was.
    rig.next();
    const auto before = windowState(rig);
    rig.dialogs.clear();
    rig.dialogs.answers({c.host, std::nullopt});
    rig.act(UserEvent::FindHost);

    const auto messages = rig.dialogs.messageTexts();
    EXPECT_EQ(messages.empty() ? std::string{} : messages.front(), c.message);
    // One address prompt, or two when a refusal asks again.
    EXPECT_EQ(rig.dialogs.inputCount(), c.promptAgain ? 2 : 1);
    if (c.promptAgain) {
        EXPECT_EQ(rig.dialogs.shown.back().defaultText, c.host);
    }
    if (c.subnet == 0) {
        EXPECT_EQ(windowState(rig), before);
        return;
    }
    const ReferencePlan reference{c.plan.network, c.plan.classHostBits, c.plan.bits};
    // The page that holds a subnet, at 62 per page rounded up: subnet 62 is on page 1, 63 on page
    // 2 and 400 on page 7.
    const auto page = (c.subnet + 61) / 62;
    EXPECT_EQ(rig.text(Field::SubnetList), reference.pageText(page));
    EXPECT_EQ(rig.text(Field::ListingStatus), reference.statusLine(page));
    EXPECT_EQ(selectedText(rig), reference.entry(c.subnet));
}

const PlanCase kClassA{"10.1.2.3", 0x0A000000u, 24, 9}; // 510 subnets of 32,766 hosts
const PlanCase kClassB{"172.16.5.9", 0xAC100000u, 16, 7}; // 126 subnets of 510 hosts
const PlanCase kClassC{"192.168.1.77", 0xC0A80100u, 8, 3}; // 6 subnets of 30 hosts
const PlanCase kClassDE{"230.1.2.3", 0xE6010200u, 8, 2}; // taken as Class C: 2 subnets of 62 hosts

// Class A with 9 bits gives /17 subnets, two for each value of the second octet, so 10.200.x lies
// in subnet 2 × 200 = 400. Class B with 7 bits gives /23, so third octet 5 is in subnet 2. A
// network or broadcast address still shows its subnet, next to its message.
const HostCase kHostCases[] = {
    {"ClassA_Host", kClassA, "10.200.7.9", 400, ""},
    {"ClassA_NetworkAddress", kClassA, "10.200.0.0", 400,
        "10.200.0.0 is the network address of subnet 400, not a usable host."},
    {"ClassA_Broadcast", kClassA, "10.200.127.255", 400,
        "10.200.127.255 is the broadcast address of subnet 400, not a usable host."},
    {"ClassA_SubnetZero", kClassA, "10.0.1.1", 0,
        "10.0.1.1 lies in subnet zero (10.0.0.0 - 10.0.127.255), which this plan does not use: with 9 borrowed bits it "
        "has 2⁹ − 2 = 510 usable subnets, from subnet 1 to subnet 510."},
    {"ClassA_AllOnes", kClassA, "10.255.200.1", 0,
        "10.255.200.1 lies in the all-ones subnet (10.255.128.0 - 10.255.255.255), which this plan does not use: with "
        "9 "
        "borrowed bits it has 2⁹ − 2 = 510 usable subnets, from subnet 1 to subnet 510."},
    {"ClassA_OtherNetwork", kClassA, "11.0.0.1", 0, "11.0.0.1 is not in the network 10.0.0.0 that this plan divides.",
        true},
    {"ClassB_Host", kClassB, "172.16.5.9", 2, ""},
    {"ClassB_LastUsable", kClassB, "172.16.253.254", 126, ""},
    {"ClassB_LeadingZeros", kClassB, "172.016.005.009", 2, ""},
    {"ClassB_AllOnes", kClassB, "172.16.255.255", 0,
        "172.16.255.255 lies in the all-ones subnet (172.16.254.0 - 172.16.255.255), which this plan does not use: "
        "with 7 "
        "borrowed bits it has 2⁷ − 2 = 126 usable subnets, from subnet 1 to subnet 126."},
    {"ClassB_NotAnAddress", kClassB, "172.16.5", 0,
        "Please check the address for errors: four numbers from 0 to 255, separated by dots.", true},
    {"ClassB_OctetTooLarge", kClassB, "172.16.5.256", 0,
        "Please check the address for errors: four numbers from 0 to 255, separated by dots.", true},
    {"ClassB_WithPrefix", kClassB, "172.16.5.9/23", 0,
        "Please check the address for errors: four numbers from 0 to 255, separated by dots.", true},
    {"ClassC_Host", kClassC, "192.168.1.200", 6, ""},
    {"ClassC_Broadcast", kClassC, "192.168.1.63", 1,
        "192.168.1.63 is the broadcast address of subnet 1, not a usable host."},
    {"ClassC_SubnetZero", kClassC, "192.168.1.31", 0,
        "192.168.1.31 lies in subnet zero (192.168.1.0 - 192.168.1.31), which this plan does not use: with 3 borrowed "
        "bits it has 2³ − 2 = 6 usable subnets, from subnet 1 to subnet 6."},
    {"ClassC_OtherNetwork", kClassC, "192.168.2.40", 0,
        "192.168.2.40 is not in the network 192.168.1.0 that this plan divides.", true},
    {"ClassDE_Host", kClassDE, "230.1.2.100", 1, ""},
    {"ClassDE_NetworkAddress", kClassDE, "230.1.2.128", 2,
        "230.1.2.128 is the network address of subnet 2, not a usable host."},
};

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FindHost, ::testing::ValuesIn(kHostCases), [](const auto &info) { return std::string{info.param.name}; });

// A.B.C.D/n plans by n minus the class's network bits when the class can;
// any other prefix is refused with the range, the text kept and nothing changed.
TEST(CidrEntry, PlansEveryPrefixTheClassCanAndRefusesTheRest)
{
    const struct {
        std::string address;
        int networkBits;
        std::string letter;
    } classes[] = {{"10.1.2.3", 8, "A"}, {"172.16.5.9", 16, "B"}, {"192.168.1.77", 24, "C"}, {"240.1.2.3", 24, "C"}};
    for (const auto &k : classes) {
        // Malformed prefixes are listed before every number from 0 to 33, so each kind of refusal
        // and both ends of the range are reached.
        std::vector<std::string> prefixes{"", "x", "24 ", " 24", "2 4", "-24", "24/2", "1e1", "+26", "26.0", "/24"};
        for (int n = 0; n <= 33; ++n)
            prefixes.push_back(std::to_string(n));
        for (const auto &prefix : prefixes) {
            const std::string typed = k.address + "/" + prefix;
            CalculatorRig cidr;
            // Starts from an unrelated address, so a refused entry can be shown to leave that
            // state unchanged.
            cidr.enterAddress("1.1.1.1");
            const auto before = windowState(cidr);
            cidr.dialogs.clear();
            cidr.dialogs.answers({typed, std::nullopt});
            cidr.act(UserEvent::NewAddress);
            // Only all-digit text counts as a number here; anything else gets n = −1, which the
            // range test below always rejects.
            const bool digits = !prefix.empty() && prefix.find_first_not_of("0123456789") == std::string::npos;
            const int n = digits ? std::stoi(prefix) : -1;
            // A prefix is accepted when it leaves at least two subnet bits and two host bits:
            // Class C takes /26 to /30.
            if (n >= k.networkBits + 2 && n <= 30) {
                CalculatorRig asked;
                asked.enterAddress(k.address);
                asked.plan(PlanningMode::Bits, std::to_string(n - k.networkBits));
                EXPECT_EQ(windowState(cidr), windowState(asked)) << typed;
                // A CIDR entry leaves the mode selector at index 2 and the plan input at the
                // borrowed bits, and no second prompt is shown.
                EXPECT_EQ(cidr.display.planningModeIndex(), 2) << typed;
                EXPECT_EQ(cidr.plan().planInput, std::to_string(n - k.networkBits)) << typed;
                EXPECT_EQ(cidr.dialogs.inputCount(), 1) << typed;
            } else {
                ASSERT_GE(cidr.dialogs.shown.size(), 3u) << typed;
                EXPECT_EQ(cidr.dialogs.shown[1].title, "Prefix Error") << typed;
                // The message says what is wrong: nothing after the "/", a blank, no number, or the range.
                std::string expected;
                // The checks run in the order the messages are chosen: empty, then a blank, then
                // non-digits, then the range. So "24 " is reported for its blank, and "-24", "1e1"
                // and "/24" as not numbers.
                if (prefix.empty())
                    expected = "The prefix is missing: give its length after the \"/\", as in /26.";
                else if (prefix.find(' ') != std::string::npos)
                    expected = "Please remove the blank from the prefix \"/" + prefix + "\".";
                else if (!digits)
                    expected = "The prefix \"/" + prefix + "\" is not a number: give its length in digits, as in /26.";
                else
                    expected = "A Class " + k.letter + " address can be planned with a prefix from /"
                        + std::to_string(k.networkBits + 2) + " to /30.";
                EXPECT_EQ(cidr.dialogs.shown[1].text, expected) << typed;
                // The refused text is offered again, prefix included.
                EXPECT_EQ(cidr.dialogs.shown[2].defaultText, typed);
                EXPECT_EQ(windowState(cidr), before) << typed;
            }
        }
    }
}

TEST(CidrEntry, AddressErrorsAndLoopbackAsWithoutAPrefix)
{
    CalculatorRig rig;
    // Bad octets are reported as an address error even when a prefix follows.
    rig.enterAddress("300.1.2.400/24");
    EXPECT_EQ(rig.dialogs.messageTitles(), (std::vector<std::string>{"Address Error3", "Address Error3"}));

    // A loopback address with a prefix gets its note and ends there: no plan
    // prompt follows, answered or not, and the plan made before stays as it was.
    CalculatorRig loopback;
    loopback.enterAddress("192.168.1.77");
    loopback.plan(PlanningMode::Subnets, "5");
    // The plan is saved before the loopback entry, to show that the entry leaves it untouched.
    const PlanState planBefore = loopback.calculator.planning().state();
    const int modeBefore = loopback.display.planningModeIndex();
    loopback.dialogs.clear();
    loopback.enterAddress("127.0.0.1/24");
    EXPECT_EQ(loopback.dialogs.messageTitles(), std::vector<std::string>{"Veltrix"});
    EXPECT_EQ(loopback.dialogs.inputCount(), 1); // the address prompt alone
    EXPECT_FALSE(loopback.dialogs.unanswered);
    EXPECT_EQ(loopback.text(Field::IpAddress), "127.0.0.1");
    EXPECT_FALSE(loopback.calculator.planning().planShown());
    const PlanState &planAfter = loopback.calculator.planning().state();
    EXPECT_EQ(planAfter.planInput, planBefore.planInput);
    EXPECT_EQ(planAfter.bitsBorrowed, planBefore.bitsBorrowed);
    EXPECT_EQ(planAfter.madeForAddress, planBefore.madeForAddress);
    EXPECT_EQ(loopback.display.planningModeIndex(), modeBefore);

    CalculatorRig classDE;
    // A Class D/E address with a prefix gets its note, and the /27 plan is then made.
    classDE.enterAddress("230.1.2.3/27");
    EXPECT_EQ(
        classDE.dialogs.messageTitles(), std::vector<std::string>{"Veltrix"}); // the Class D/E note, then the plan
    EXPECT_EQ(classDE.text(Field::SubnetMask), "255.255.255.224");
}

// The commands of a plan wait for one: before the first plan and after a new address.
TEST(GoCommands, NeedAPlanOnTheWindow)
{
    // The four commands that act on a plan.
    const UserEvent commands[]
        = {UserEvent::GoToSubnet, UserEvent::FindHost, UserEvent::FirstPage, UserEvent::LastPage};
    CalculatorRig rig;
    rig.enterAddress("192.168.1.77");
    for (const auto command : commands)
        EXPECT_FALSE(rig.display.commandEnabled(command));
    rig.plan(PlanningMode::Subnets, "5");
    for (const auto command : commands)
        EXPECT_TRUE(rig.display.commandEnabled(command));
    // A new address removes the plan from the window, so the commands are disabled again.
    rig.enterAddress("192.168.1.5");
    for (const auto command : commands)
        EXPECT_FALSE(rig.display.commandEnabled(command));
    rig.dialogs.clear();
    // A disabled command opens no prompt.
    rig.act(UserEvent::GoToSubnet);
    EXPECT_EQ(rig.dialogs.inputCount(), 0);
}

} // namespace
} // namespace veltrix::testing
