// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// What the planner's form becomes: a table, or the reason there is none, as
// the window shows it (whole sentences), and the forms a user types.
#include "veltrix/planner/planner_session.h"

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

class PlannerForm : public testing::TestWithParam<FormCase> {};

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
    Planner, PlannerForm, testing::ValuesIn(kForms), [](const auto &info) { return std::string{info.param.name}; });

} // namespace
} // namespace veltrix
