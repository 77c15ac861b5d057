// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// What the Network Planner window holds, without the window: the plan as the
// user typed it (PlannerInput, which is also what a plan file keeps), and the
// table the planner computed from it (PlannerTable). The window, the scenario
// driver and the tests all compute through computePlannerTable(), so a table
// on screen and a table in a transcript are the same rows. A table never
// holds an equal split's rows: row k is made from k when it is shown.

#include "veltrix/dialog_services.h"
#include "veltrix/network_lists.h"
#include "veltrix/network_plan.h"
#include "veltrix/planner_rows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

enum class PlannerMode { Split, Vlsm, Range, Summarize, Overlaps };
inline constexpr PlannerMode kPlannerModes[]
    = {PlannerMode::Split, PlannerMode::Vlsm, PlannerMode::Range, PlannerMode::Summarize, PlannerMode::Overlaps};

// "split", "vlsm", "range", "summarize", "overlaps": the names a plan file and a script use.
std::string_view plannerModeName(PlannerMode mode);
std::optional<PlannerMode> plannerModeNamed(std::string_view name);
// "subnets", "hosts", "prefix".
std::string_view splitByName(SplitBy by);
std::optional<SplitBy> splitByNamed(std::string_view name);

// Everything the user typed or chose, for every mode; only the mode's own parts count.
struct PlannerInput {
    PlannerMode mode = PlannerMode::Split;
    std::string network; // split and VLSM
    SplitBy splitBy = SplitBy::Prefix;
    std::string amount; // the split's number of subnets, hosts or the new prefix
    std::vector<VlsmRequest> requests;
    bool pointToPoint31 = false;
    std::string rangeFirst;
    std::string rangeLast;
    std::string list; // summarise and overlaps: one network a line

    friend bool operator==(const PlannerInput &, const PlannerInput &);
};

// A computed table: a header and rows, each row the tab-separated cells the
// planner's Copy writes. Rows of an equal split are made on demand.
class PlannerTable final {
public:
    // An equal split: no row is made before it is asked for.
    explicit PlannerTable(const EqualSplit &split);
    // A table the planner's writers make whole in a format (VLSM, range, summary, overlaps).
    explicit PlannerTable(std::function<std::string(RowFormat)> rows);

    // The number of the last row; none for a table without rows. A count
    // would not fit: ::/0 split into /128s has 2^128 rows.
    std::optional<Uint128> lastRow() const;
    // The row count in decimal.
    std::string rowCountText() const;
    // A split's rows are its subnets, numbered from 0 in their first column;
    // other tables have no such column, and their rows are counted from 1.
    bool rowsAreSubnets() const { return m_split.has_value(); }
    std::vector<std::string> header() const;
    // The cells of row k (k at most lastRow()).
    std::vector<std::string> cells(Uint128 k) const;
    // Rows first to last, tab-separated, one a line: what Copy puts on the clipboard.
    std::string copyText(Uint128 first, Uint128 last) const;
    // The whole table as CSV (RFC 4180) or JSON Lines, written block by block.
    std::unique_ptr<BlockSource> exportRows(RowFormat format) const;

private:
    // Row k with its line end, tab-separated.
    std::string rowLine(Uint128 k) const;

    std::optional<EqualSplit> m_split;
    std::optional<SplitListing> m_splitRows; // the split's tab-separated rows
    std::function<std::string(RowFormat)> m_rows;
    std::string m_header; // tab-separated, without its line end
    std::vector<std::string> m_lines; // each with its line end
};

struct PlannerOutcome {
    std::shared_ptr<const PlannerTable> table;
    // What to tell the user beside the table: the network used for an address
    // with host bits set, list entries read that way.
    std::string note;
};

// The table of the input's mode, or what is wrong with the input.
Outcome<PlannerOutcome> computePlannerTable(const PlannerInput &input);

// The planner's state between the user's actions, and the actions that are
// not about widgets: compute, jump, copy, export, save and open. Messages go
// to the dialogs; what happened is said in status() for the status line.
class PlannerSession final {
public:
    explicit PlannerSession(DialogServices &dialogs) : m_dialogs(dialogs) {}

    // The table of input, which replaces the one shown; when input is refused,
    // a message says why and the table shown stays as it is.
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

private:
    DialogServices &m_dialogs;
    PlannerInput m_input;
    std::shared_ptr<const PlannerTable> m_table;
    std::optional<Uint128> m_current;
    std::string m_note;
    std::string m_status;
};

// The format a file's name asks for: JSON Lines for ".json" in any case, else CSV.
RowFormat exportFormatForPath(std::string_view path);

// ---- Plan files ----
//
// A plan file is a small JSON document that keeps what the user typed, so
// that opening it computes the identical table again:
//   {"format": "veltrix-network-plan", "version": 1, "mode": "vlsm",
//    "network": "192.168.10.0/23", "split": {"by": "prefix", "amount": "30"},
//    "requests": [{"name": "lan", "amount": "100"}], "p2p31": false,
//    "range": {"first": "", "last": ""}, "list": ""}
// Every member but format and version may be left out (empty, or the default).
// A later version is refused rather than half read.

inline constexpr int kPlanFileVersion = 1;

std::string planFileText(const PlannerInput &input);
// The plan a file holds, or why it holds none (not JSON, not a plan, a later version, a member of the wrong kind).
Outcome<PlannerInput> readPlanFile(std::string_view text);
// Why the file at path is not to be read as a plan at all (not a regular
// file, larger than kLargestPlanFile), or nothing.
inline constexpr std::uintmax_t kLargestPlanFile = 1024 * 1024;
std::optional<std::string> planFileRefusal(std::string_view path);

} // namespace veltrix
