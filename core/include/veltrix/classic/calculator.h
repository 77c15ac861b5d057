// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/address_handling.h"
#include "veltrix/classic/calculator_state.h"
#include "veltrix/classic/main_screen.h"
#include "veltrix/classic/plan_explanation.h"
#include "veltrix/classic/plan_export.h"
#include "veltrix/classic/subnet_finder.h"
#include "veltrix/classic/subnet_listing.h"
#include "veltrix/classic/subnet_planning.h"
#include "veltrix/classic/user_events.h"

#include <string>
#include <string_view>

namespace veltrix {

// What became of a user event: the calculator did its work, it is the host's
// to carry out (the ways out and the extra windows, as the event table says),
// or the control that raises it takes no action now.
enum class EventRun { Done, ForHost, Ignored };

// The main window's state and operations, alive as long as the window.
class Calculator final {
public:
    Calculator(DisplayFields &fields, DialogServices &dialogs) : m_screen{fields, dialogs} {}
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    // The window's start state, before it is first shown.
    void load();
    // The one entry point for a user event; the calculator's part runs here,
    // the host's part is handed back. A control that takes no action now
    // (accepts() is false) does nothing, as for a user.
    EventRun run(UserEvent event);
    // The counting convention the program starts with (the user's saved choice).
    void setCounting(SubnetCounting counting);
    // Whether the control that raises an event takes a user's action now.
    bool accepts(UserEvent event) const;
    // The plan on the window explained bit by bit; none while no plan is shown.
    std::optional<PlanExplanation> explanation() const
    {
        return explainPlan(m_addressState, m_planState, m_cursor, m_planning.planShown(), m_finder.foundHost());
    }

    AddressHandling &address() { return m_address; }
    const AddressHandling &address() const { return m_address; }
    SubnetListing &listing() { return m_listing; }
    const SubnetListing &listing() const { return m_listing; }
    SubnetPlanning &planning() { return m_planning; }
    const SubnetPlanning &planning() const { return m_planning; }

private:
    // The menu commands that need something on the window: planning needs a
    // class, and the rest of what a plan offers needs a plan.
    void updateCommands();
    void runOperation(UserEvent event);

    MainScreen m_screen;
    AddressState m_addressState;
    PlanState m_planState;
    ListingCursor m_cursor;
    SubnetListing m_listing{m_screen, m_cursor, m_planState};
    AddressHandling m_address{m_screen, m_addressState, m_listing};
    SubnetPlanning m_planning{m_screen, m_planState, m_addressState, m_listing};
    SubnetFinder m_finder{m_screen, m_planState, m_listing};
    PlanExport m_export{m_screen, m_addressState, m_planState};
};

// The farewell, then the end of the program. makerAddress is the maker's web
// address, a bare host name.
void exitProgram(DialogServices &dialogs, std::string_view makerAddress);
std::string farewellText(std::string_view makerAddress);

} // namespace veltrix
