// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The formats of the planner's rows: text, CSV (RFC 4180, CR LF), JSON Lines
// and tab-separated text (the window and the clipboard). One function lays
// out any row in each format, whatever table it comes from:
// - text pads columns under a header and joins the prefix to the network
//   ("10.0.0.0/30"), or says a sentence where the row is one;
// - CSV and tab put every column of the table in its place, empty where the
//   row has no cell, quoting a cell that holds a separator, a quote or a line
//   end; CSV keeps a typed name from being read as a spreadsheet formula;
// - JSON writes the row's own cells as members, null where a cell has no value.
// An IPv4 split is the one table that runs to millions of rows: its rows are
// written by a writer of their own, held to the general one by the tests.

#include "veltrix/planner/network_plan.h"
#include "veltrix/planner/planner_table.h"
#include "veltrix/shared/dialog_services.h"

#include <cstdint>
#include <string>

namespace veltrix {

void appendHeader(std::string &out, RowFormat format, const TableLayout &layout);
// A cell's text in a format before any quoting: what text, CSV or the window shows.
std::string cellText(const Cell &cell, RowFormat format);
void appendRow(std::string &out, RowFormat format, const TableLayout &layout, const Row &row);
// One CSV cell (RFC 4180): quoted where it must be, and text a user typed that
// a spreadsheet would run as a formula written after an apostrophe.
void appendCsvCell(std::string &out, std::string_view value, bool typedByUser);

// A block's facts as columns and cells: network and prefix, then mask,
// wildcard, first, last, broadcast and usable (IPv4) or first, last and
// addresses (IPv6); the reverse zone where the block has one (null where not), in the formats given.
void appendFactColumns(std::vector<TableColumn> &columns, AddressFamily family, unsigned formats);
void addFactCells(Row &row, const BlockFacts &facts, unsigned formats);
void addZoneCell(Row &row, const Network &block, unsigned formats = kEverywhere);

// ---- Equal split ----

// The columns of a split whose row numbers take up to numberWidth digits.
TableLayout splitLayout(const EqualSplit &split, int numberWidth);
void fillSplitRow(Row &row, const EqualSplit &split, Uint128 k);

// Rows first to first + count − 1 of a split (count 0: none). The header
// (text, CSV, tab) comes first. Made in blocks of about blockBytes, so memory
// stays flat for any number of rows.
class SplitListing final : public BlockSource {
public:
    static constexpr std::size_t kBlockBytes = 256 * 1024;

    SplitListing(
        const EqualSplit &split, RowFormat format, Uint128 first, Uint128 count, std::size_t blockBytes = kBlockBytes);

    bool nextBlock(std::string &block) override;
    std::int64_t done() const override;
    std::int64_t total() const override;

    // One row alone (no header, with its line end), as the general layout writes it.
    void appendRow(std::string &out, Uint128 k) const;
    void appendHeader(std::string &out) const;

private:
    EqualSplit m_split;
    RowFormat m_format;
    Uint128 m_first;
    Uint128 m_count;
    Uint128 m_written = 0;
    std::size_t m_blockBytes;
    bool m_headerWritten = false;
    int m_numberWidth = 1;
    TableLayout m_layout;
};

} // namespace veltrix
