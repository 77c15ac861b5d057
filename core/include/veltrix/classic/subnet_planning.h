// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/calculator_state.h"
#include "veltrix/classic/main_screen.h"
#include "veltrix/classic/plan_tables.h"

#include <optional>
#include <string>

namespace veltrix {

class SubnetListing;

// The planning mode, the plan prompt, the plan for a class and mode, and the
// summary a plan puts on the window.
//
// A plan is staged while the prompt is open: the paging position, the plan
// fields, the summary and the listing change only when a plan is applied, so
// a prompt that ends without a plan leaves the window exactly as it was.
class SubnetPlanning final {
public:
    SubnetPlanning(MainScreen &screen, PlanState &state, const AddressState &address, SubnetListing &listing)
        : m_screen(screen), m_state(state), m_address(address), m_listing(listing)
    {}

    const PlanState &state() const { return m_state; }
    // A plan made for the address the window shows is on the window.
    bool planShown() const { return m_state.madeForAddress != 0 && m_state.madeForAddress == m_address.acceptedCount; }

    // A Create Subnets command: the planning mode, then its prompt. A given
    // answer takes the prompt's place the first time, as an address in CIDR
    // notation answers By Bits Borrowed.
    void choosePlanningMode(PlanningMode mode, std::optional<std::string> answer = std::nullopt);
    // Count Subnet Zero, on or off. A plan on the window is made again with
    // the same mode and answer under the new convention; returns false when
    // that answer has none there, so the plan is gone (the range message said why).
    bool setCounting(SubnetCounting counting);

private:
    // A refused number opens the same prompt again, until a plan is applied or the prompt is cancelled.
    void promptForPlan(std::optional<std::string> answer);
    void applyPlan(const SubnetPlan &plan);

    MainScreen &m_screen;
    PlanState &m_state;
    const AddressState &m_address;
    SubnetListing &m_listing;
};

} // namespace veltrix
