// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The Network Planner's state between the user's actions, without the
// window: the table shown and its current row, the note and the status
// line; and the actions that are not about widgets (compute, jump, copy,
// export, save and open). A table never holds an equal split's rows: row k
// is made from k when it is shown.

#include "veltrix/planner/plan_document.h"
#include "veltrix/planner/planner_computation.h"
#include "veltrix/planner/planner_input.h"
#include "veltrix/planner/planner_table.h"
#include "veltrix/shared/dialog_services.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

// The planner's state between the user's actions, and the actions that are
// not about widgets: compute, jump, copy, export, save and open. Messages go
// to the dialogs; what happened is said in status() for the status line.
class PlannerSession final {
public:
    explicit PlannerSession(DialogServices &dialogs) : m_dialogs(dialogs) {}

    // The table of input, which replaces the one shown; when input is refused,
    // a message says why and the table shown stays as it is. Lines of a list
    // that are no network are named in a message, and the table is made of the rest.
    bool calculate(const PlannerInput &input);
    // Pasted lines of requests; when a line is no request, a message names
    // every bad line and none is taken.
    std::optional<std::vector<VlsmRequest>> readRequests(std::string_view lines);
    // Goes to a split's subnet by its number (from 0), or to another table's
    // row by its place (from 1); a message when there is no such row.
    bool jumpTo(std::string_view rowText);
    // Where row k (from 0) stands, for the status line: "Row 3 of 11.", or
    // in a split "Subnet 2: row 3 of 11.".
    std::string rowStatus(Uint128 k) const;
    void setCurrentRow(std::optional<Uint128> row) { m_current = row; }
    // Rows first to last, tab-separated, to the clipboard.
    void copyRows(Uint128 first, Uint128 last);
    // The table as CSV (RFC 4180) or, for a name ending in ".json", JSON Lines.
    void exportTable(std::string_view path);
    // input's table is computed first: a plan that is refused is not saved.
    void savePlan(std::string_view path, const PlannerInput &input);
    // The plan in the file, computed and shown; nothing changes when the file
    // cannot be read, is no plan or holds a plan that is refused.
    bool openPlan(std::string_view path);

    const PlannerInput &input() const { return m_input; } // the input of the table shown
    const std::shared_ptr<const PlannerTable> &table() const { return m_table; }
    std::optional<Uint128> currentRow() const { return m_current; }
    const std::string &note() const { return m_note; }
    const std::string &status() const { return m_status; }
    // The plan document of the file opened last, kept whole so that saving
    // the plan again keeps its blocks; empty when that file held none.
    const PlanDocument &planDocument() const { return m_planDocument; }

private:
    DialogServices &m_dialogs;
    PlannerInput m_input;
    std::shared_ptr<const PlannerTable> m_table;
    std::optional<Uint128> m_current;
    std::string m_note;
    std::string m_status;
    PlanDocument m_planDocument;
};

// The format a file's name asks for: JSON Lines for ".json" in any case, else CSV.
RowFormat exportFormatForPath(std::string_view path);

} // namespace veltrix
