// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "calculator_fixture.h"
#include "reference_calculator.h"

#include <sstream>
#include <string>
#include <vector>

namespace veltrix::testing {

// Every difference between the calculator's display and the reference's, one a
// line; empty text when they agree.
inline std::string displayMismatch(const CalculatorRig &rig, const ReferenceCalculator &reference)
{
    const auto &expected = reference.display();
    std::ostringstream out;
    // Fields are compared by index against the reference's text array, which is kept in Field
    // order. The 160-character cut applies only to the report; the comparison uses the full text.
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        const auto actual = rig.display.text(field);
        if (actual != expected.text[static_cast<std::size_t>(i)])
            out << handleOf(field) << " is '" << actual.substr(0, 160) << "', expected '"
                << expected.text[static_cast<std::size_t>(i)].substr(0, 160) << "'\n";
    }
    // The reference's option arrays follow kAddressClasses order, for both selection and
    // enablement.
    for (std::size_t i = 0; i < 3; ++i) {
        if (rig.display.classSelected(kAddressClasses[i]) != expected.optionSelected[i])
            out << handleOf(kAddressClasses[i]) << " selected differs\n";
        if (rig.display.classEnabled(kAddressClasses[i]) != expected.optionEnabled[i])
            out << handleOf(kAddressClasses[i]) << " enabled differs\n";
    }
    if (rig.nextEnabled() != expected.nextEnabled)
        out << handleOf(PagingButton::NextPage) << " enabled differs\n";
    if (rig.prevEnabled() != expected.prevEnabled)
        out << handleOf(PagingButton::PrevPage) << " enabled differs\n";
    // The reference's comboIndex stands for the planning mode list's index.
    if (rig.display.planningModeIndex() != expected.comboIndex)
        out << planningModeListHandle() << " index differs\n";
    const auto [start, end] = rig.display.listSelection();
    // Either end differing reports the whole range on one line.
    if (start != expected.selectionStart || end != expected.selectionEnd)
        out << "selection is " << start << "-" << end << ", expected " << expected.selectionStart << "-"
            << expected.selectionEnd << "\n";
    // An empty string means every compared part agrees.
    return out.str();
}

// The dialogs shown, as the reference lists them: "input:TITLE" or "message:TITLE".
inline std::vector<std::string> boxesOf(const ScriptedDialogs &dialogs)
{
    std::vector<std::string> boxes;
    // Each shown dialog is rendered in the reference's own form, so the two lists compare as equal
    // vectors.
    for (const auto &box : dialogs.shown)
        boxes.push_back((box.kind == ScriptedDialogs::Shown::Kind::Input ? "input:" : "message:") + box.title);
    return boxes;
}

} // namespace veltrix::testing
