// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "scripted_dialogs.h"
#include "veltrix/calculator.h"
#include "veltrix/memory_display.h"

#include <string>

namespace veltrix::testing {

// A calculator on in-memory fields and scripted dialogs, wired as the window
// wires it and already through its Load step.
struct CalculatorRig {
    MemoryDisplay display;
    ScriptedDialogs dialogs;
    Calculator calculator{display, dialogs};

    CalculatorRig()
    {
        display.forwardEventsTo(calculator);
        calculator.address().ResetStartState();
    }

    MainScreenState &state() { return calculator.state(); }
    std::string text(TextField field) const { return display.text(field); }

    void enterAddress(const std::string &address)
    {
        dialogs.answer(address);
        calculator.address().NewAddress();
    }
    void plan(PlanningMode mode, const std::string &number)
    {
        dialogs.answer(number);
        calculator.planning().ChoosePlanningMode(mode);
    }
    void next() { calculator.listing().NextSubnets(); }
    void prev() { calculator.listing().PrevSubnets(); }
    bool nextEnabled() const { return display.buttonEnabled(PagingButton::Command4); }
    bool prevEnabled() const { return display.buttonEnabled(PagingButton::Command5); }
};

} // namespace veltrix::testing
