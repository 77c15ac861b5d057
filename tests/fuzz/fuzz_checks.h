// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "calculator_fixture.h"
#include "reference_check.h"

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
    std::array<std::string, kFieldCount> texts;
    std::array<bool, 3> selected{};
    bool next = false, prev = false;
    std::array<std::int16_t, 4> octet{};
    std::int32_t subnetNo = 0, subnetsLeft = 0, blockStep = 0;

    explicit WindowSnapshot(const CalculatorRig &rig)
    {
        for (int i = 0; i < kFieldCount; ++i)
            texts[static_cast<std::size_t>(i)] = rig.text(static_cast<Field>(i));
        for (std::size_t i = 0; i < 3; ++i)
            selected[i] = rig.display.classSelected(kAddressClasses[i]);
        next = rig.nextEnabled();
        prev = rig.prevEnabled();
        octet = rig.cursor().octet;
        subnetNo = rig.cursor().subnetNo;
        subnetsLeft = rig.cursor().subnetsLeft;
        blockStep = rig.cursor().blockStep;
    }
    bool operator==(const WindowSnapshot &) const = default;
};

// A window that holds an address and a listed plan, paged once; the
// reference is brought to the same point.
inline void prepare(CalculatorRig &rig, ReferenceCalculator &reference, const char *address, const char *bits)
{
    rig.enterAddress(address);
    rig.plan(PlanningMode::Bits, bits);
    rig.next();
    rig.dialogs.clear();
    reference.newAddress(std::string{address});
    reference.plan(2, {std::string{bits}});
    reference.next();
    reference.clearBoxes();
    require(displayMismatch(rig, reference).empty(), "the prepared window agrees with the reference");
}

// After an input the whole display, and every dialog it opened, agree with the reference.
inline void requireAgreement(const CalculatorRig &rig, const ReferenceCalculator &reference)
{
    const auto mismatch = displayMismatch(rig, reference);
    if (!mismatch.empty())
        std::fprintf(stderr, "%s", mismatch.c_str());
    require(mismatch.empty(), "the display agrees with the reference");
    require(boxesOf(rig.dialogs) == reference.boxes(), "the dialogs agree with the reference");
}

} // namespace veltrix::testing
