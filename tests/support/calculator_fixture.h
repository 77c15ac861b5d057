// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "memory_display.h"
#include "scripted_dialogs.h"
#include "veltrix/classic/calculator.h"

#include <string>

namespace veltrix::testing {

// A calculator on in-memory fields and scripted dialogs, wired as the window
// wires it and already through its Load step.
struct CalculatorRig {
    MemoryDisplay display;
    ScriptedDialogs dialogs;
    // Declared after display and dialogs, so both are constructed before the calculator that is
    // handed them and destroyed after it.
    Calculator calculator{display, dialogs};

    // Runs load in the constructor, so every test starts from the calculator's loaded state.
    CalculatorRig() { calculator.load(); }

    const AddressState &address() const { return calculator.address().state(); }
    const PlanState &plan() const { return calculator.planning().state(); }
    const ListingCursor &cursor() const { return calculator.listing().cursor(); }
    std::string text(Field field) const { return display.text(field); }

    EventRun act(UserEvent event) { return calculator.run(event); }
    void enterAddress(const std::string &address)
    {
        // The answer is scripted before the event runs, so the address prompt that the event opens
        // can read it.
        dialogs.answer(address);
        act(UserEvent::NewAddress);
    }
    void plan(PlanningMode mode, const std::string &number)
    {
        // Indexed by the mode's integer value, so PlanningMode's order must be subnets, hosts,
        // bits for each mode to trigger its own event.
        static constexpr UserEvent kPlanEvents[]
            = {UserEvent::PlanBySubnets, UserEvent::PlanByHosts, UserEvent::PlanByBits};
        dialogs.answer(number);
        act(kPlanEvents[static_cast<int>(mode)]);
    }
    void next() { act(UserEvent::NextPage); }
    void prev() { act(UserEvent::PrevPage); }
    bool nextEnabled() const { return display.pagingEnabled(PagingButton::NextPage); }
    bool prevEnabled() const { return display.pagingEnabled(PagingButton::PrevPage); }
};

} // namespace veltrix::testing
