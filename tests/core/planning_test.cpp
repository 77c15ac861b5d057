// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "calculator_fixture.h"

#include <gtest/gtest.h>

namespace veltrix::testing {
namespace {

constexpr int kRefused = 0;

struct PlanChoice {
    std::string address;
    PlanningMode mode;
    std::string typed;
    int bits; // the row chosen, or kRefused
};

void PrintTo(const PlanChoice &c, std::ostream *out)
{
    const auto typed
        = c.typed.size() > 24 ? c.typed.substr(0, 12) + "...(" + std::to_string(c.typed.size()) + " chars)" : c.typed;
    *out << c.address << " mode " << static_cast<int>(c.mode) << " '" << typed << "'";
}

std::string rangeMessage(const std::string &address, PlanningMode mode)
{
    const bool bits = mode == PlanningMode::Bits;
    if (address.starts_with("192"))
        return bits ? "Please enter a number from 2 to 6." : "Please enter a number from 2 to 62.";
    if (address.starts_with("172"))
        return bits ? "Please enter a number from 2 to 14." : "Please enter a number from 2 to 16,382.";
    return bits ? "Please enter a number from 2 to 22." : "Please enter a number from 2 to 4,194,302.";
}

class PlanSelection : public ::testing::TestWithParam<PlanChoice> {};

TEST_P(PlanSelection, PicksTheRowOrRefusesAndPromptsAgain)
{
    const auto &c = GetParam();
    static const char *const kTitles[] = {"Subnet Error", "Host Error", "Bit Error"};
    CalculatorRig rig;
    rig.enterAddress(c.address);
    rig.dialogs.clear();
    rig.dialogs.answers({c.typed, std::nullopt}); // a refused number meets the prompt again, then Cancel
    rig.calculator.planning().choosePlanningMode(c.mode);

    if (c.bits == kRefused) {
        ASSERT_EQ(rig.dialogs.shown.size(), 3u);
        EXPECT_EQ(rig.dialogs.shown[1].title, kTitles[static_cast<int>(c.mode)]);
        EXPECT_EQ(rig.dialogs.shown[1].text, rangeMessage(c.address, c.mode));
        EXPECT_EQ(rig.dialogs.shown[2].kind, ScriptedDialogs::Shown::Kind::Input);
        EXPECT_EQ(rig.dialogs.shown[2].text, rig.dialogs.shown[0].text);
        EXPECT_EQ(rig.dialogs.shown[2].defaultText, ""); // the refused number is not offered again
        EXPECT_EQ(rig.plan().bitsBorrowed, 0);
        EXPECT_EQ(rig.text(Field::BitsBorrowed), "0");
        EXPECT_EQ(rig.text(Field::SubnetList), "");
    } else {
        EXPECT_EQ(rig.dialogs.inputCount(), 1);
        EXPECT_TRUE(rig.dialogs.messageTitles().empty());
        EXPECT_EQ(rig.plan().bitsBorrowed, c.bits);
        EXPECT_EQ(rig.text(Field::BitsBorrowed), std::to_string(c.bits));
    }
}

constexpr auto S = PlanningMode::Subnets;
constexpr auto H = PlanningMode::Hosts;
constexpr auto B = PlanningMode::Bits;

INSTANTIATE_TEST_SUITE_P(ClassC, PlanSelection,
    ::testing::Values(PlanChoice{"192.168.1.77", S, "2", 2}, PlanChoice{"192.168.1.77", S, "3", 3},
        PlanChoice{"192.168.1.77", S, "6", 3}, PlanChoice{"192.168.1.77", S, "7", 4},
        PlanChoice{"192.168.1.77", S, "31", 6}, PlanChoice{"192.168.1.77", S, "62", 6},
        PlanChoice{"192.168.1.77", S, "63", kRefused}, PlanChoice{"192.168.1.77", S, "1", kRefused},
        PlanChoice{"192.168.1.77", S, "0", kRefused}, PlanChoice{"192.168.1.77", S, "-5", kRefused},
        PlanChoice{"192.168.1.77", H, "2", 6}, PlanChoice{"192.168.1.77", H, "3", 5},
        PlanChoice{"192.168.1.77", H, "30", 3}, PlanChoice{"192.168.1.77", H, "31", 2},
        PlanChoice{"192.168.1.77", H, "62", 2}, PlanChoice{"192.168.1.77", H, "63", kRefused},
        PlanChoice{"192.168.1.77", B, "2", 2}, PlanChoice{"192.168.1.77", B, "6", 6},
        PlanChoice{"192.168.1.77", B, "7", kRefused}, PlanChoice{"192.168.1.77", B, "1", kRefused}));

INSTANTIATE_TEST_SUITE_P(ClassB, PlanSelection,
    ::testing::Values(PlanChoice{"172.16.5.9", H, "500", 7}, PlanChoice{"172.16.5.9", S, "254", 8},
        PlanChoice{"172.16.5.9", S, "255", 9}, PlanChoice{"172.16.5.9", S, "16382", 14},
        PlanChoice{"172.16.5.9", S, "16383", kRefused}, PlanChoice{"172.16.5.9", H, "16382", 2},
        PlanChoice{"172.16.5.9", H, "2", 14}, PlanChoice{"172.16.5.9", B, "14", 14},
        PlanChoice{"172.16.5.9", B, "15", kRefused}));

INSTANTIATE_TEST_SUITE_P(ClassA, PlanSelection,
    ::testing::Values(PlanChoice{"10.1.2.3", S, "1000", 10}, PlanChoice{"10.1.2.3", S, "4194302", 22},
        PlanChoice{"10.1.2.3", S, "4194303", kRefused}, PlanChoice{"10.1.2.3", H, "4194302", 2},
        PlanChoice{"10.1.2.3", H, "3", 21}, PlanChoice{"10.1.2.3", B, "22", 22},
        PlanChoice{"10.1.2.3", B, "23", kRefused}, PlanChoice{"10.1.2.3", H, "0", kRefused}));

// Reading the number: rounding half to even, blanks and a sign, and text that is no number.
INSTANTIATE_TEST_SUITE_P(NumberReading, PlanSelection,
    ::testing::Values(PlanChoice{"192.168.1.77", B, "1.5", 2}, PlanChoice{"192.168.1.77", B, "2.5", 2},
        PlanChoice{"192.168.1.77", B, "2.50", 2}, PlanChoice{"192.168.1.77", B, "3.5", 4},
        PlanChoice{"192.168.1.77", B, "2.51", 3}, PlanChoice{"192.168.1.77", B, "2.4999", 2},
        PlanChoice{"192.168.1.77", S, "62.5", 6}, PlanChoice{"192.168.1.77", S, "62.50001", kRefused},
        PlanChoice{"192.168.1.77", B, "1.4", kRefused}, PlanChoice{"192.168.1.77", B, "  4  ", 4},
        PlanChoice{"192.168.1.77", B, "+4", 4}, PlanChoice{"192.168.1.77", B, "004", 4},
        PlanChoice{"192.168.1.77", B, "4.", 4}, PlanChoice{"192.168.1.77", B, "-2", kRefused},
        PlanChoice{"192.168.1.77", B, "four", kRefused}, PlanChoice{"192.168.1.77", B, "4x", kRefused},
        PlanChoice{"192.168.1.77", B, "4e0", kRefused}, PlanChoice{"192.168.1.77", B, "1e1", kRefused},
        PlanChoice{"192.168.1.77", B, "4.0.1", kRefused}, PlanChoice{"192.168.1.77", B, "4,0", kRefused},
        PlanChoice{"192.168.1.77", B, "- 4", kRefused}, PlanChoice{"192.168.1.77", B, ".", kRefused},
        PlanChoice{"192.168.1.77", B, " ", kRefused}, PlanChoice{"10.1.2.3", S, "99999999999", kRefused},
        PlanChoice{"10.1.2.3", S, "4294967298", kRefused}, PlanChoice{"10.1.2.3", S, std::string(5000, '9'), kRefused},
        PlanChoice{"10.1.2.3", S, "-99999999999", kRefused}));

struct PromptCase {
    std::string address;
    PlanningMode mode;
    std::string title;
    std::string prompt;
};

void PrintTo(const PromptCase &c, std::ostream *out)
{
    *out << c.address << " " << c.title;
}

class PlanPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PlanPrompt, NamesTheClassAndItsLimitWithoutSeparators)
{
    const auto &c = GetParam();
    CalculatorRig rig;
    rig.enterAddress(c.address);
    rig.dialogs.clear();
    rig.dialogs.answer(std::nullopt);
    rig.calculator.planning().choosePlanningMode(c.mode);
    ASSERT_EQ(rig.dialogs.shown.size(), 1u);
    EXPECT_EQ(rig.dialogs.shown[0].title, c.title);
    EXPECT_EQ(rig.dialogs.shown[0].text, c.prompt);
    EXPECT_EQ(rig.dialogs.shown[0].defaultText, "");
}

INSTANTIATE_TEST_SUITE_P(Wordings, PlanPrompt,
    ::testing::Values(
        PromptCase{"192.168.1.77", S, "Subnets",
            "Enter # of subnets to create for this Class C address.\r\n\r\n\r\n\r\n\r\n(Maximum # of subnets = 62.)"},
        PromptCase{"10.1.2.3", H, "Hosts",
            "Enter # of hosts per subnet to create for this Class A address.\r\n\r\n\r\n\r\n\r\n"
            "(Maximum # of hosts = 4194302.)"},
        PromptCase{"172.16.5.9", B, "Bits",
            "Enter # of bits you want to borrow for this Class B address.\r\n\r\n\r\n\r\n\r\n"
            "(Maximum # of bits = 14.)"}));

TEST(PlanningMode, SameCommandTwicePromptsTwiceAndSwitchingPromptsOnce)
{
    CalculatorRig rig;
    rig.enterAddress("192.168.1.77");
    rig.dialogs.clear();
    rig.dialogs.answers({std::nullopt, std::nullopt, std::nullopt});
    auto &planning = rig.calculator.planning();
    planning.choosePlanningMode(PlanningMode::Hosts);
    planning.choosePlanningMode(PlanningMode::Hosts);
    EXPECT_EQ(rig.dialogs.inputCount(), 2);
    planning.choosePlanningMode(PlanningMode::Bits);
    EXPECT_EQ(rig.dialogs.inputCount(), 3);
    EXPECT_EQ(rig.dialogs.shown.back().title, "Bits");
    EXPECT_EQ(rig.display.planningModeIndex(), 2);
    EXPECT_FALSE(rig.dialogs.unanswered);
}

// Planning needs a class: before the first address and after a loopback
// address the three commands are disabled and open no prompt; any address
// with a class enables them, and a rejected one leaves them as they were.
TEST(PlanningMode, TheCommandsNeedAClass)
{
    const auto planningEnabled = [](const CalculatorRig &rig) {
        const bool subnets = rig.display.commandEnabled(UserEvent::PlanBySubnets);
        EXPECT_EQ(rig.display.commandEnabled(UserEvent::PlanByHosts), subnets);
        EXPECT_EQ(rig.display.commandEnabled(UserEvent::PlanByBits), subnets);
        return subnets;
    };
    CalculatorRig rig;
    EXPECT_FALSE(planningEnabled(rig));
    rig.plan(PlanningMode::Subnets, "5");
    EXPECT_EQ(rig.dialogs.inputCount(), 0);
    rig.dialogs.dropUnusedAnswers();

    rig.enterAddress("10.1.2.3");
    EXPECT_TRUE(planningEnabled(rig));
    rig.enterAddress("10.1.2");
    EXPECT_TRUE(planningEnabled(rig)); // the previous address's class stays selected

    rig.enterAddress("127.0.0.1");
    EXPECT_FALSE(planningEnabled(rig));
    rig.dialogs.clear();
    rig.plan(PlanningMode::Bits, "5");
    EXPECT_EQ(rig.dialogs.inputCount(), 0);
    EXPECT_EQ(rig.text(Field::SubnetList), "");
    rig.dialogs.dropUnusedAnswers();
    rig.act(UserEvent::ChooseClassB); // a click on an option does not bring a class back
    EXPECT_FALSE(planningEnabled(rig));

    rig.enterAddress("230.1.2.3");
    EXPECT_TRUE(planningEnabled(rig));
}

struct SummaryCase {
    std::string address;
    std::string bits;
    std::string mask, subnets, hosts, network, allOnes;
};

void PrintTo(const SummaryCase &c, std::ostream *out)
{
    *out << c.address << " /" << c.bits;
}

class PlanSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(PlanSummary, FillsTheSummaryFields)
{
    const auto &c = GetParam();
    CalculatorRig rig;
    rig.enterAddress(c.address);
    rig.plan(PlanningMode::Bits, c.bits);
    EXPECT_EQ(rig.text(Field::SubnetMask), c.mask);
    EXPECT_EQ(rig.text(Field::UsableSubnets), c.subnets);
    EXPECT_EQ(rig.text(Field::UsableHosts), c.hosts);
    EXPECT_EQ(rig.text(Field::BitsBorrowed), c.bits);
    EXPECT_EQ(rig.text(Field::NetworkAddress), c.network);
    EXPECT_EQ(rig.text(Field::AllOnesSubnet), c.allOnes);
    EXPECT_EQ(rig.plan().subnetsText, c.subnets);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, PlanSummary,
    ::testing::Values(SummaryCase{"192.168.1.77", "3", "255.255.255.224", "6", "30", "192.168.1.0", "192.168.1.224"},
        SummaryCase{"192.168.1.77", "2", "255.255.255.192", "2", "62", "192.168.1.0", "192.168.1.192"},
        SummaryCase{"172.16.5.9", "7", "255.255.254.0", "126", "510", "172.16.0.0", "172.16.254.0"},
        SummaryCase{"172.16.5.9", "8", "255.255.255.0", "254", "254", "172.16.0.0", "172.16.255.0"},
        SummaryCase{"172.16.5.9", "9", "255.255.255.128", "510", "126", "172.16.0.0", "172.16.255.128"},
        SummaryCase{"172.16.5.9", "14", "255.255.255.252", "16382", "2", "172.16.0.0", "172.16.255.252"},
        SummaryCase{"172.16.5.9", "2", "255.255.192.0", "2", "16382", "172.16.0.0", "172.16.192.0"},
        SummaryCase{"10.1.2.3", "20", "255.255.255.240", "1048574", "14", "10.0.0.0", "10.255.255.240"},
        SummaryCase{"10.1.2.3", "8", "255.255.0.0", "254", "65534", "10.0.0.0", "10.255.0.0"},
        SummaryCase{"10.1.2.3", "9", "255.255.128.0", "510", "32766", "10.0.0.0", "10.255.128.0"},
        SummaryCase{"10.1.2.3", "16", "255.255.255.0", "65534", "254", "10.0.0.0", "10.255.255.0"},
        SummaryCase{"10.1.2.3", "17", "255.255.255.128", "131070", "126", "10.0.0.0", "10.255.255.128"},
        SummaryCase{"10.1.2.3", "2", "255.192.0.0", "2", "4194302", "10.0.0.0", "10.192.0.0"},
        SummaryCase{"240.1.2.3", "4", "255.255.255.240", "14", "14", "240.1.2.0", "240.1.2.240"}));

// Every row of every class's table is reached in every mode, by its own numbers.
TEST(PlanSelection, EveryPlanIsReachableInEachMode)
{
    const std::pair<AddressClass, std::string> classes[]
        = {{AddressClass::A, "10.1.2.3"}, {AddressClass::B, "172.16.5.9"}, {AddressClass::C, "192.168.1.77"}};
    for (const auto &[addressClass, address] : classes) {
        CalculatorRig rig;
        rig.enterAddress(address);
        for (const auto &row : planTable(addressClass)) {
            const std::pair<PlanningMode, std::int32_t> ways[] = {{PlanningMode::Subnets, row.usableSubnets},
                {PlanningMode::Hosts, row.usableHosts}, {PlanningMode::Bits, row.bitsBorrowed}};
            for (const auto &[mode, number] : ways) {
                rig.plan(mode, std::to_string(number));
                EXPECT_EQ(rig.plan().bitsBorrowed, row.bitsBorrowed) << address << " mode " << static_cast<int>(mode);
                EXPECT_EQ(rig.text(Field::UsableSubnets), std::to_string(row.usableSubnets));
            }
        }
        EXPECT_TRUE(rig.dialogs.messageTitles().empty());
    }
}

TEST(PlanSummary, StatusLineKeepsThePlanTotalWhilePaging)
{
    CalculatorRig rig;
    rig.enterAddress("172.16.5.9");
    rig.plan(PlanningMode::Bits, "8");
    rig.next();
    EXPECT_EQ(rig.cursor().subnetsLeft, 192);
    EXPECT_EQ(rig.text(Field::ListingStatus), "Subnets 63 - 124 of 254 usable subnets.");
}

// A prompt that ends without a plan, at once or after refused numbers,
// leaves the plan, the listing and the paging exactly as they were.
TEST(CancelledPlanPrompt, PagingGoesOnAsIfThePromptHadNeverOpened)
{
    const std::vector<std::vector<std::optional<std::string>>> endings{
        {std::nullopt}, {"0", std::nullopt}, {"16383", "abc", std::nullopt}, {""}};
    for (const auto &ending : endings) {
        CalculatorRig rig;
        CalculatorRig untouched;
        for (auto *r : {&rig, &untouched}) {
            r->enterAddress("172.16.5.9");
            r->plan(PlanningMode::Bits, "8");
            r->next();
            r->next();
        }
        ASSERT_EQ(rig.text(Field::ListingStatus), "Subnets 125 - 186 of 254 usable subnets.");
        for (const auto &reply : ending)
            rig.dialogs.answer(reply);
        rig.calculator.planning().choosePlanningMode(PlanningMode::Subnets);
        EXPECT_TRUE(rig.dialogs.scriptUsedUp());

        for (auto *r : {&rig, &untouched}) {
            r->next();
            r->prev();
            r->prev();
        }
        EXPECT_EQ(rig.text(Field::SubnetList), untouched.text(Field::SubnetList));
        EXPECT_EQ(rig.text(Field::ListingStatus), "Subnets 63 - 124 of 254 usable subnets.");
        EXPECT_EQ(rig.cursor().subnetNo, untouched.cursor().subnetNo);
        EXPECT_EQ(rig.cursor().blockStep, untouched.cursor().blockStep);
        EXPECT_EQ(rig.plan().bitsBorrowed, 8);
        EXPECT_EQ(rig.text(Field::SubnetMask), "255.255.255.0");
    }
}

TEST(PlanReplacement, ANewPlanStartsFromTheNetworkAddressAfterPaging)
{
    CalculatorRig rig;
    rig.enterAddress("10.1.2.3");
    rig.plan(PlanningMode::Bits, "18");
    rig.next();
    rig.next();
    rig.plan(PlanningMode::Bits, "3");
    EXPECT_EQ(rig.text(Field::NetworkAddress), "10.0.0.0");
    EXPECT_EQ(rig.text(Field::ListingStatus), "Subnets 1 - 6 of 6 usable subnets.");
    EXPECT_FALSE(rig.prevEnabled());
}

} // namespace
} // namespace veltrix::testing
