// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/calculator_state.h"
#include "veltrix/classic/main_screen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace veltrix {

inline constexpr std::int32_t kSubnetsPerPage = 62;

// One page of usable subnets and paging through them. Each subnet is reached
// by one forward step from the one before; paging back walks the exact
// inverse of that step.
class SubnetListing final {
public:
    SubnetListing(MainScreen &screen, ListingCursor &cursor, const PlanState &plan)
        : m_screen(screen), m_cursor(cursor), m_plan(plan)
    {}

    const ListingCursor &cursor() const { return m_cursor; }

    // An accepted address: the cursor stands on it until a plan is applied.
    void moveTo(const std::array<std::int16_t, 4> &address);
    // A plan applied: before its first usable subnet, on the classful network
    // (every octet from firstHostOctet on cleared), or one step before it
    // when subnet zero is listed.
    void startPlan(std::int32_t usableSubnets, std::int32_t addressesPerSubnet, std::size_t firstHostOctet);

    void listSubnets();
    void nextSubnets();
    void prevSubnets();
    // Shows the page that holds a subnet, exactly as paging would reach it,
    // computed from the subnet's number; returns where the subnet's entry
    // stands in the page, from its first character to the end of its last line.
    struct EntrySpan {
        std::size_t begin = 0, end = 0;
    };
    EntrySpan showPageHolding(std::int64_t subnet);
    // The subnet last found (Go to Subnet, Find Host); none until then, and after a new plan.
    void markFound(std::int64_t subnet) { m_cursor.foundSubnet = subnet; }
    // The paging buttons' state: pages after the one shown, pages before it.
    bool morePagesAfter() const { return m_cursor.subnetsLeft > kSubnetsPerPage; }
    bool morePagesBefore() const;

private:
    EntrySpan buildPage(std::int64_t markedSubnet);
    int steppingIndex() const;
    // The cursor on the subnet before subnet zero: the network, one step back in the stepping octet.
    void standBeforeSubnetZero(std::int32_t step);
    void forwardStep();
    void backwardStep();
    struct HostSpans {
        std::size_t firstBegin = 0, firstEnd = 0, lastBegin = 0, lastEnd = 0;
    };
    void appendEntry(std::string &page, HostSpans &hosts);

    // The words of an entry and of the status line, in the user's language,
    // between the numbers and addresses: taken once, so paging stays fast.
    struct Words {
        Words();
        std::array<std::string, 6> entry;
        std::string status;
        // The classic English status line keeps its numbers plain; a translation groups them as its language does.
        bool groupNumbers = false;
    };

    MainScreen &m_screen;
    ListingCursor &m_cursor;
    const PlanState &m_plan;
    Words m_words;
};

} // namespace veltrix
