// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/classic/display_fields.h"

#include <array>
#include <set>
#include <string>
#include <utility>

namespace veltrix::testing {

// The display fields held in memory, read back by the tests, the benchmarks
// and the scenario driver's headless mode as the real window's widgets are.
class MemoryDisplay final : public DisplayFields {
public:
    MemoryDisplay();

    void setText(Field field, std::string_view text) override;
    void setPlanningModeIndex(int index) override { m_planningModeIndex = index; }
    void hidePlanningModeList() override { m_planningModeListVisible = false; }
    void setClassSelected(AddressClass option, bool selected) override;
    void setClassEnabled(AddressClass option, bool enabled) override;
    void setPagingEnabled(PagingButton button, bool enabled) override;
    void selectInList(std::size_t begin, std::size_t end) override { m_listSelection = {begin, end}; }
    void setCommandEnabled(UserEvent command, bool enabled) override;
    void setCommandChecked(UserEvent command, bool checked) override;

    std::string text(Field field) const;
    int planningModeIndex() const { return m_planningModeIndex; }
    bool planningModeListVisible() const { return m_planningModeListVisible; }
    bool classSelected(AddressClass option) const;
    bool classEnabled(AddressClass option) const;
    bool pagingEnabled(PagingButton button) const;
    std::pair<std::size_t, std::size_t> listSelection() const { return m_listSelection; }
    bool commandEnabled(UserEvent command) const { return !m_disabledCommands.contains(command); }
    bool commandChecked(UserEvent command) const { return m_checkedCommands.contains(command); }

private:
    std::array<std::string, kFieldCount> m_texts; // indexed by Field
    int m_planningModeIndex = kNoPlanningMode;
    bool m_planningModeListVisible = true;
    std::array<bool, 3> m_classSelected{}; // indexed by AddressClass
    std::array<bool, 3> m_classEnabled{true, true, true};
    std::array<bool, 2> m_pagingEnabled{}; // indexed by PagingButton
    std::set<UserEvent> m_disabledCommands;
    std::set<UserEvent> m_checkedCommands;
    std::pair<std::size_t, std::size_t> m_listSelection{};
};

} // namespace veltrix::testing
