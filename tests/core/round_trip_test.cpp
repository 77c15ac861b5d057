// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Every plan of every class, paged from the first page to the last and back
// again, held page by page to an independent 32-bit computation.
#include "all_plans.h"
#include "calculator_fixture.h"
#include "reference_subnets.h"

#include <gtest/gtest.h>

namespace veltrix::testing {
namespace {

class RoundTrip : public ::testing::TestWithParam<PlanCase> {};

TEST_P(RoundTrip, EveryPageForwardsAndBackMatchesTheReference)
{
    const auto &c = GetParam();
    // The same plan, worked out independently, supplies every expected text below.
    const ReferencePlan reference{c.network, c.classHostBits, c.bits};
    CalculatorRig rig;
    rig.enterAddress(c.address);
    // Planning by bits fixes the borrowed bits directly, so every plan in allPlans() is reached
    // exactly.
    rig.plan(PlanningMode::Bits, std::to_string(c.bits));

    ASSERT_EQ(rig.text(Field::NetworkAddress), dotted(reference.network));
    ASSERT_EQ(rig.text(Field::AllOnesSubnet), dotted(reference.allOnesSubnet()));
    ASSERT_EQ(rig.text(Field::SubnetMask), reference.mask());
    ASSERT_EQ(rig.text(Field::UsableSubnets), std::to_string(reference.usableSubnets()));
    ASSERT_EQ(rig.text(Field::UsableHosts), std::to_string(reference.usableHosts()));

    const auto pages = reference.pageCount();
    // ASSERT inside the lambda leaves only the lambda. The loops below check HasFatalFailure so
    // they stop after a failed page rather than paging on.
    const auto expectPage = [&](std::int64_t page) {
        ASSERT_EQ(rig.text(Field::ListingStatus), reference.statusLine(page)) << "page " << page;
        ASSERT_EQ(rig.text(Field::SubnetList), reference.pageText(page)) << "page " << page;
        ASSERT_EQ(rig.nextEnabled(), page < pages) << "page " << page;
        ASSERT_EQ(rig.prevEnabled(), page > 1) << "page " << page;
    };

    std::int64_t page = 1;
    expectPage(page);
    // Pages forward until Next turns off. The count must then equal the reference's page count.
    while (rig.nextEnabled() && !::testing::Test::HasFatalFailure()) {
        rig.next();
        expectPage(++page);
    }
    ASSERT_EQ(page, pages);
    // Pages back to the first. This catches a backward step that loses its place.
    while (rig.prevEnabled() && !::testing::Test::HasFatalFailure()) {
        rig.prev();
        expectPage(--page);
    }
    ASSERT_EQ(page, 1);
    // After the round trip the cursor's first octet must be back at the network's.
    EXPECT_EQ(rig.cursor().octet[0], static_cast<std::int16_t>(reference.network >> 24));
}

INSTANTIATE_TEST_SUITE_P(
    AllPlans, RoundTrip, ::testing::ValuesIn(allPlans()), [](const auto &info) { return planName(info.param); });

} // namespace
} // namespace veltrix::testing
