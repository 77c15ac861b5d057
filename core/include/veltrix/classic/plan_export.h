// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/calculator_state.h"
#include "veltrix/classic/main_screen.h"

#include <string>

namespace veltrix {

// The plan's figures as plain text, one a line: the address and its class,
// what was asked for, the mask with its prefix and its wildcard, bits
// borrowed, usable subnets and hosts, the network address, the all-ones
// subnet, and the subnet the address lies in (or that the plan leaves it out).
std::string planSummary(const AddressState &address, const SubnetPlan &plan);

// The plan on the window, taken away: the whole listing into a file, the
// summary onto the clipboard.
class PlanExport final {
public:
    PlanExport(MainScreen &screen, const AddressState &address, const PlanState &plan)
        : m_screen(screen), m_address(address), m_plan(plan)
    {}

    void saveListing();
    void copySummary();

private:
    MainScreen &m_screen;
    const AddressState &m_address;
    const PlanState &m_plan;
};

} // namespace veltrix
