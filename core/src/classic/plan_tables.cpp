// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/classic/plan_tables.h"

#include "veltrix/shared/text_forms.h"

#include <array>
#include <cassert>
#include <limits>

namespace veltrix {

namespace {

// Rows run from 2 to 6 borrowed bits, so subnets rise and hosts fall down the table. Each row has
// 2ⁿ − 2 subnets and 2^(8−n) − 2 hosts. For example, 3 bits gives 6 subnets, 30 hosts and mask
// tail 224.
constexpr std::array<PlanRow, 5> kClassCPlans{{
    {2, 2, 62, "192"},
    {3, 6, 30, "224"},
    {4, 14, 14, "240"},
    {5, 30, 6, "248"},
    {6, 62, 2, "252"},
}};

// Class B borrows from 16 host bits, from 2 up to 14, so each subnet keeps at least 2 host bits.
// For example, 8 bits gives 254 subnets of 254 hosts.
constexpr std::array<PlanRow, 13> kClassBPlans{{
    {2, 2, 16382, "192.0"},
    {3, 6, 8190, "224.0"},
    {4, 14, 4094, "240.0"},
    {5, 30, 2046, "248.0"},
    {6, 62, 1022, "252.0"},
    {7, 126, 510, "254.0"},
    {8, 254, 254, "255.0"},
    {9, 510, 126, "255.128"},
    {10, 1022, 62, "255.192"},
    {11, 2046, 30, "255.224"},
    {12, 4094, 14, "255.240"},
    {13, 8190, 6, "255.248"},
    {14, 16382, 2, "255.252"},
}};

// Class A borrows from 24 host bits, from 2 up to 22. The subnet and host columns mirror each
// other around 12 bits, where both are 4094.
constexpr std::array<PlanRow, 21> kClassAPlans{{
    {2, 2, 4194302, "192.0.0"},
    {3, 6, 2097150, "224.0.0"},
    {4, 14, 1048574, "240.0.0"},
    {5, 30, 524286, "248.0.0"},
    {6, 62, 262142, "252.0.0"},
    {7, 126, 131070, "254.0.0"},
    {8, 254, 65534, "255.0.0"},
    {9, 510, 32766, "255.128.0"},
    {10, 1022, 16382, "255.192.0"},
    {11, 2046, 8190, "255.224.0"},
    {12, 4094, 4094, "255.240.0"},
    {13, 8190, 2046, "255.248.0"},
    {14, 16382, 1022, "255.252.0"},
    {15, 32766, 510, "255.254.0"},
    {16, 65534, 254, "255.255.0"},
    {17, 131070, 126, "255.255.128"},
    {18, 262142, 62, "255.255.192"},
    {19, 524286, 30, "255.255.224"},
    {20, 1048574, 14, "255.255.240"},
    {21, 2097150, 6, "255.255.248"},
    {22, 4194302, 2, "255.255.252"},
}};

// The value is 2³¹, one past the largest int32. It is passed to readDigitRun as its limit and is
// also the ceiling after rounding up, so an oversized number stays above every table bound.
constexpr std::int64_t kSaturated = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

// Only ASCII 0–9 count, whatever the locale.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Class C, and any value outside the three cases, falls through to the class C table.
std::span<const PlanRow> planTable(AddressClass addressClass)
{
    switch (addressClass) {
    case AddressClass::A:
        return kClassAPlans;
    case AddressClass::B:
        return kClassBPlans;
    case AddressClass::C:
        break;
    }
    return kClassCPlans;
}

// Gives the largest figure a class allows in each mode. Subnets and bits come from the last row,
// which borrows the most bits, and hosts come from the first row. For class C this gives 62, 62
// and 6.
std::int32_t planUpperBound(AddressClass addressClass, PlanningMode mode)
{
    const auto table = planTable(addressClass);
    switch (mode) {
    case PlanningMode::Subnets:
        return table.back().usableSubnets;
    case PlanningMode::Hosts:
        return table.front().usableHosts;
    case PlanningMode::Bits:
        break;
    }
    return table.back().bitsBorrowed;
}

// Subnets mode takes the fewest bits that give enough subnets: for class C, 7 subnets gives the
// 4-bit row (14). Hosts mode scans from the bottom and takes the most bits that leave enough
// hosts: 20 hosts gives the 3-bit row (30). Bits mode needs an exact match.
const PlanRow &choosePlanRow(AddressClass addressClass, PlanningMode mode, std::int32_t number)
{
    const auto table = planTable(addressClass);
    switch (mode) {
    case PlanningMode::Subnets:
        for (const auto &row : table)
            if (row.usableSubnets >= number)
                return row;
        break;
    case PlanningMode::Hosts:
        for (auto row = table.rbegin(); row != table.rend(); ++row)
            if (row->usableHosts >= number)
                return *row;
        break;
    case PlanningMode::Bits:
        for (const auto &row : table)
            if (row.bitsBorrowed == number)
                return row;
        break;
    }
    // A number outside the mode's range is a precondition failure. Without asserts, the last row
    // is returned.
    assert(false && "choosePlanRow needs a number within the mode's range");
    return table.back();
}

// Reads blanks, an optional sign, grouped digits, an optional fraction and trailing blanks, then
// rounds half to even. For example, "2.5" gives 2, "3.5" gives 4 and "2.51" gives 3.
std::optional<std::int64_t> readPlanNumber(std::string_view text, std::string_view groupSeparator)
{
    std::size_t pos = 0;
    const auto end = text.size();
    while (pos < end && isBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const auto run = readDigitRun(text.substr(pos), groupSeparator, kSaturated);
    if (!run)
        return std::nullopt;
    std::int64_t whole = run->value;
    std::size_t digits = run->digits;
    pos += run->length;

    // Rounding needs only the first fraction digit and whether any later one is non-zero.
    // Where "." parts the groups of three, it is no decimal point.
    int firstFraction = 0;
    bool laterFraction = false;
    // When the group separator is ".", a dot is never taken as a decimal point.
    if (pos < end && text[pos] == '.' && groupSeparator != ".") {
        ++pos;
        // Fraction digits add to the digit count, so text with digits only after the point still
        // counts as a number.
        for (std::size_t i = 0; pos < end && isDigit(text[pos]); ++pos, ++digits, ++i) {
            if (i == 0)
                firstFraction = text[pos] - '0';
            else if (text[pos] != '0')
                laterFraction = true;
        }
    }
    while (pos < end && isBlank(text[pos]))
        ++pos;
    // The text is refused if it has no digit at all or if anything is left after the trailing
    // blanks.
    if (digits == 0 || pos != end)
        return std::nullopt;

    // An exact half rounds to the even neighbour: 4.5 stays 4 and 5.5 becomes 6. Any non-zero
    // digit after the 5 always rounds up.
    const bool roundUp = firstFraction > 5 || (firstFraction == 5 && (laterFraction || whole % 2 == 1));
    if (roundUp)
        whole = std::min(whole + 1, kSaturated);
    return negative ? -whole : whole;
}

} // namespace veltrix
