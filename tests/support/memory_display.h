// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/calculator.h"
#include "veltrix/display_fields.h"

#include <array>
#include <set>
#include <string>

namespace veltrix::testing {

// The display fields held in memory, with the same event rules as the window:
// a changed planning-mode index raises the list's Click, and a user's click on
// an enabled class option selects it and then raises its Click. Used by the
// tests, the benchmarks and the scenario driver's headless mode.
class MemoryDisplay final : public DisplayFields {
public:
    MemoryDisplay();

    // Routes the display's own events (the planning-mode list's Click) to a calculator.
    void forwardEventsTo(Calculator &calculator) { m_calculator = &calculator; }

    // A user's action on a control: ignored where the control takes none now;
    // a class option is selected before its Click runs. Needs forwardEventsTo().
    HostRequest act(UserEvent event);

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    int planningModeIndex() const override { return m_planningModeIndex; }
    void setPlanningModeIndex(int index) override;
    bool planningModeListVisible() const override { return m_planningModeListVisible; }
    void hidePlanningModeList() override { m_planningModeListVisible = false; }
    bool classSelected(AddressClass option) const override;
    void setClassSelected(AddressClass option, bool selected) override;
    bool classEnabled(AddressClass option) const override;
    void setClassEnabled(AddressClass option, bool enabled) override;
    bool pagingEnabled(PagingButton button) const override;
    void setPagingEnabled(PagingButton button, bool enabled) override;
    void selectInList(std::size_t begin, std::size_t end) override { m_listSelection = {begin, end}; }
    std::pair<std::size_t, std::size_t> listSelection() const override { return m_listSelection; }
    bool commandEnabled(UserEvent command) const override { return !m_disabledCommands.contains(command); }
    void setCommandEnabled(UserEvent command, bool enabled) override;

private:
    Calculator *m_calculator = nullptr;
    std::array<std::string, kFieldCount> m_texts;
    int m_planningModeIndex = kNoPlanningMode;
    bool m_planningModeListVisible = true;
    std::array<bool, 3> m_classSelected{};
    std::array<bool, 3> m_classEnabled{true, true, true};
    std::array<bool, 2> m_pagingEnabled{};
    std::set<UserEvent> m_disabledCommands;
    std::pair<std::size_t, std::size_t> m_listSelection{};
};

} // namespace veltrix::testing
