// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The planner's rows as text, CSV (RFC 4180, CR LF), JSON Lines or
// tab-separated text (for the clipboard), for the command line, Export and
// Copy alike. Columns by family:
//   IPv4 subnet: subnet, network, prefix, mask, wildcard, first, last, broadcast, usable
//   IPv6 subnet: subnet, network, prefix, first, last, addresses
//   VLSM rows put name, hosts (IPv4; "request" for IPv6) first and spare last;
//   an unused block is a VLSM row with no name.
// In JSON, broadcast is null for /31 and /32; IPv6 subnet numbers and
// address counts are decimal strings, since they outgrow JSON's safe integers.
// Text rows are aligned columns under a header, with the reverse DNS zone
// last where the block has one.

#include "veltrix/dialog_services.h"
#include "veltrix/network_lists.h"
#include "veltrix/network_plan.h"

#include <cstdint>
#include <string>

namespace veltrix {

enum class RowFormat { Text, Csv, Json, Tab };

// ---- Equal split ----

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

    // One row alone (no header, with its line end), as the listing writes it.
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
};

// ---- VLSM ----

// The header, every allocation in address order, then the unused blocks.
std::string vlsmRows(const VlsmPlan &plan, RowFormat format);
void appendVlsmHeader(std::string &out, RowFormat format, AddressFamily family);
void appendVlsmRow(std::string &out, RowFormat format, const VlsmAllocation &allocation);
void appendUnusedRow(std::string &out, RowFormat format, const Network &block);

// ---- Range and summarise: bare blocks ----

// Text: "10.0.0.4/30"; CSV: network,prefix; JSON: {"network": "10.0.0.4", "prefix": 30}.
void appendBlocksHeader(std::string &out, RowFormat format);
void appendBlockRow(std::string &out, RowFormat format, const Network &block);
// Each family's collapsed blocks, then its supernet:
// text "supernet 10.0.0.0/23 exact"; JSON {"supernet": "10.0.0.0/23", "exact": true}.
std::string summaryRows(const std::vector<FamilySummary> &summaries, RowFormat format);
// The same a row at a time, for a summary handed out block by block.
void appendSummaryHeader(std::string &out, RowFormat format);
void appendCollapsedRow(std::string &out, RowFormat format, const Network &block);
void appendSupernetRow(std::string &out, RowFormat format, const FamilySummary &summary);

// ---- Overlaps ----

// Text: "10.0.0.0/24 (line 1) contains 10.0.0.128/25 (line 3)";
// JSON: {"outer": "10.0.0.0/24", "outer_line": 1, "inner": "10.0.0.128/25", "inner_line": 3}.
std::string overlapRows(const std::vector<Overlap> &overlaps, RowFormat format);
void appendOverlapRow(std::string &out, RowFormat format, const Overlap &overlap);

} // namespace veltrix
