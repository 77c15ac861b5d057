// Veltrix — classful IPv4 subnet calculator.
#pragma once

#include "calculator_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace veltrix::testing {

// A broken promise ends the run at once, so libFuzzer keeps the input that broke it.
inline void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Everything a user can see on the window, to compare before and after an input.
struct WindowSnapshot {
    std::array<std::string, kTextFieldCount> texts;
    std::array<bool, 3> selected{};
    bool next = false, prev = false;
    std::array<std::int16_t, 4> octet{};
    std::int32_t subnetNo = 0, subnetsLeft = 0, blockStep = 0;

    explicit WindowSnapshot(CalculatorRig &rig)
    {
        for (int i = 0; i < kTextFieldCount; ++i)
            texts[static_cast<std::size_t>(i)] = rig.text(static_cast<TextField>(i));
        for (std::size_t i = 0; i < 3; ++i)
            selected[i] = rig.display.optionSelected(kClassOptions[i]);
        next = rig.nextEnabled();
        prev = rig.prevEnabled();
        octet = rig.state().octet;
        subnetNo = rig.state().subnetNo;
        subnetsLeft = rig.state().subnetsLeft;
        blockStep = rig.state().blockStep;
    }
    bool operator==(const WindowSnapshot &) const = default;
};

// A window that holds an address and a listed plan, paged once.
inline void prepare(CalculatorRig &rig, const char *address, const char *bits)
{
    rig.enterAddress(address);
    rig.plan(PlanningMode::Bits, bits);
    rig.next();
    rig.dialogs.clear();
}

} // namespace veltrix::testing
