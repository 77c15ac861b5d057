// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/calculator_state.h"
#include "veltrix/classic/main_screen.h"

#include <cstdint>
#include <optional>

namespace veltrix {

class SubnetListing;

// Finding a place in the listing of the plan on the window: a subnet by its
// number, the subnet that holds a host, the first and the last page. Every
// jump shows the page that paging would reach, computed from the subnet's
// number, so a jump to the last of millions of subnets costs one page.
class SubnetFinder final {
public:
    SubnetFinder(MainScreen &screen, const PlanState &plan, SubnetListing &listing)
        : m_screen(screen), m_plan(plan), m_listing(listing)
    {}

    void goToSubnet();
    void findHost();
    void firstPage();
    void lastPage();
    // The host Find Host last landed on, while its subnet is still the one found.
    std::optional<Address> foundHost() const;

private:
    // The page holding a subnet, with the subnet's entry selected.
    void showSubnet(std::int64_t subnet);

    MainScreen &m_screen;
    const PlanState &m_plan;
    SubnetListing &m_listing;
    Address m_host = 0;
    std::optional<std::int64_t> m_hostSubnet; // the subnet m_host was found in; none before Find Host
};

} // namespace veltrix
