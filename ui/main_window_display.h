// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

#include "veltrix/display_fields.h"

#include <functional>
#include <map>

class QAction;

namespace veltrix::ui {

class MainWindowForm;

// The calculator's display fields over the main window's widgets.
class MainWindowDisplay final : public DisplayFields {
public:
    explicit MainWindowDisplay(const MainWindowForm &form) : m_form(form) {}

    // The menu command's action, whose enabled state is the command's.
    void addCommand(UserEvent command, QAction *action) { m_commands[command] = action; }

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    // What a change of the planning mode raises: the plan prompt.
    void onPlanningModeClick(std::function<void()> click) { m_planningModeClick = std::move(click); }

    int planningModeIndex() const override { return m_planningMode; }
    void setPlanningModeIndex(int index) override;
    bool planningModeListVisible() const override { return m_planningModeListVisible; }
    void hidePlanningModeList() override { m_planningModeListVisible = false; }
    bool classSelected(AddressClass option) const override;
    void setClassSelected(AddressClass option, bool selected) override;
    bool classEnabled(AddressClass option) const override;
    void setClassEnabled(AddressClass option, bool enabled) override;
    bool pagingEnabled(PagingButton button) const override;
    void setPagingEnabled(PagingButton button, bool enabled) override;
    void selectInList(std::size_t begin, std::size_t end) override;
    std::pair<std::size_t, std::size_t> listSelection() const override;
    bool commandEnabled(UserEvent command) const override;
    void setCommandEnabled(UserEvent command, bool enabled) override;

private:
    const MainWindowForm &m_form;
    std::map<UserEvent, QAction *> m_commands;
    int m_planningMode = kNoPlanningMode;
    bool m_planningModeListVisible = true;
    std::function<void()> m_planningModeClick;
};

} // namespace veltrix::ui
