// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// What the planner's form becomes: a table, or the reason there is none, as
// the window shows it (whole sentences), and the forms a user types.
#include "veltrix/planner/planner_session.h"
#include "veltrix/shared/localization.h"

#include "scripted_dialogs.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

struct FormCase {
    const char *name;
    PlannerInput input;
    const char *refusal; // empty when a table is made
    const char *firstRow; // its first row, tab-separated, when one is made
};

PlannerInput split(const char *network, SplitBy by, const char *amount)
{
    PlannerInput input;
    input.mode = PlannerMode::Split;
    input.network = network;
    input.splitBy = by;
    input.amount = amount;
    return input;
}

PlannerInput range(const char *first, const char *last)
{
    PlannerInput input;
    input.mode = PlannerMode::Range;
    input.rangeFirst = first;
    input.rangeLast = last;
    return input;
}

class PlannerForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(PlannerForm, GivesTheTableOrSaysWhy)
{
    const FormCase &c = GetParam();
    const auto outcome = computePlannerTable(c.input);
    if (*c.refusal) {
        ASSERT_FALSE(outcome);
        EXPECT_EQ(asSentences(outcome.message()), c.refusal); // as the window says it
        return;
    }
    ASSERT_TRUE(outcome) << outcome.message();
    std::string row;
    for (const auto &cell : outcome->table->cells(0))
        row += (row.empty() ? "" : "\t") + cell;
    EXPECT_EQ(row, c.firstRow);
}

const FormCase kForms[] = {
    {"RangeInTwoFields", range("10.0.0.3", "10.0.0.20"), "", "10.0.0.3\t32"},
    {"RangeTypedWhole", range("10.0.0.3 - 10.0.0.20", ""), "", "10.0.0.3\t32"},
    {"Ipv6RangeTypedWhole", range("2001:db8::-2001:db8::ff", ""), "", "2001:db8::\t120"},
    {"RangeDownwards", range("10.0.0.9", "10.0.0.3"), "A range runs upwards: 10.0.0.9 comes after 10.0.0.3.", ""},
    {"NoNumberToSplitBy", split("10.0.0.0/8", SplitBy::Prefix, " "),
        "Enter the number to split by: subnets, hosts per subnet or the new prefix length.", ""},
    {"ReasonAsASentence", split("10.0.0.0/8", SplitBy::Prefix, "7"),
        "The new prefix length for 10.0.0.0/8 is from /8 to /32, not '7'.", ""},
};
INSTANTIATE_TEST_SUITE_P(
    Planner, PlannerForm, ::testing::ValuesIn(kForms), [](const auto &info) { return std::string{info.param.name}; });

// Go to with an address lands on the row whose block holds it, in any table.
struct AddressJump {
    const char *name;
    PlannerInput input;
    const char *address;
    std::optional<Uint128> row; // none: no row holds it, and a message says so
};

class GoToAddress : public ::testing::TestWithParam<AddressJump> {};

TEST_P(GoToAddress, LandsOnTheRowThatHoldsIt)
{
    const AddressJump &c = GetParam();
    veltrix::testing::ScriptedDialogs dialogs;
    PlannerSession session(dialogs);
    ASSERT_TRUE(session.calculate(c.input));
    EXPECT_EQ(session.jumpTo(c.address), c.row.has_value());
    if (c.row) {
        EXPECT_EQ(session.currentRow(), c.row);
        EXPECT_TRUE(dialogs.shown.empty());
    } else {
        ASSERT_EQ(dialogs.shown.size(), 1U);
        EXPECT_NE(dialogs.shown.back().text.find("No row of the table holds"), std::string::npos);
    }
}

PlannerInput vlsm(const char *network, std::vector<VlsmRequest> requests)
{
    PlannerInput input;
    input.mode = PlannerMode::Vlsm;
    input.network = network;
    input.requests = std::move(requests);
    return input;
}

PlannerInput summary(const char *list)
{
    PlannerInput input;
    input.mode = PlannerMode::Summarize;
    input.list = list;
    return input;
}

INSTANTIATE_TEST_SUITE_P(Planner, GoToAddress,
    ::testing::Values(AddressJump{"LastSubnetOfFourBillion", split("2001:db8::/32", SplitBy::Prefix, "64"),
                          "2001:db8:ffff:ffff::1", Uint128{4294967295U}},
        AddressJump{"SubnetOfASplit", split("10.0.0.0/8", SplitBy::Prefix, "24"), "10.1.2.3", Uint128{258}},
        AddressJump{"OutsideTheSplit", split("10.0.0.0/8", SplitBy::Prefix, "24"), "11.0.0.1", std::nullopt},
        AddressJump{"OtherFamily", split("10.0.0.0/8", SplitBy::Prefix, "24"), "::1", std::nullopt},
        AddressJump{"VlsmBlock", vlsm("192.168.10.0/24", {{"lan", "100"}, {"wan", "2"}}), "192.168.10.129", Uint128{1}},
        AddressJump{
            "UnusedRestOfAPlan", vlsm("192.168.10.0/24", {{"lan", "100"}, {"wan", "2"}}), "192.168.10.200", Uint128{6}},
        AddressJump{"SummaryBlock", summary("10.0.0.0/24\n10.0.1.0/24\n172.16.0.0/16\n"), "172.16.9.9", Uint128{1}},
        AddressJump{"InNoSummaryBlock", summary("10.0.0.0/24\n10.0.1.0/24\n"), "10.0.2.1", std::nullopt}),
    [](const ::testing::TestParamInfo<AddressJump> &info) { return std::string{info.param.name}; });

// The window groups counts as the user's language does; Copy and the files keep plain digits.
TEST(ShownCells, GroupCountsInTheUsersLanguageAndLeaveAddressesAlone)
{
    const auto outcome = computePlannerTable(split("2001:db8::/32", SplitBy::Prefix, "64"));
    ASSERT_TRUE(outcome) << outcome.message();
    const PlannerTable &table = *outcome->table;
    const Uint128 last{4294967295U};
    setNumberGrouping(".");
    const std::vector<std::string> shown = table.shownCells(last);
    setNumberGrouping(",");
    const std::vector<std::string> plain = table.cells(last);
    ASSERT_EQ(shown.size(), plain.size());
    EXPECT_EQ(plain[0], "4294967295");
    EXPECT_EQ(shown[0], "4.294.967.295");
    for (std::size_t i = 1; i < shown.size(); ++i) {
        if (plain[i].find(':') != std::string::npos) {
            EXPECT_EQ(shown[i], plain[i]) << "column " << i;
        }
    }
    EXPECT_EQ(table.copyText(last, last).find("4.294"), std::string::npos);
}

} // namespace
} // namespace veltrix
