// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The planner's results as tables: each keeps its records (a VLSM plan, a
// list of blocks, summaries, overlaps) and makes a row from a record when
// the row is asked for.
//   VLSM: name, hosts (IPv4; request for IPv6), the block's facts, spare,
//     the reverse zone (text and the window); a block nobody asked for is
//     {"unused": "10.0.0.4/30"} in JSON and "(unused)" in text and the window.
//   Range: network, prefix; in text "10.0.0.4/30".
//   Summary: each family's blocks, then its supernet and whether it is exact.
//   Overlaps: outer, outer_line, inner, inner_line; in text a sentence.

#include "veltrix/network_lists.h"
#include "veltrix/network_plan.h"
#include "veltrix/planner_table.h"

#include <memory>
#include <vector>

namespace veltrix {

std::shared_ptr<const PlannerTable> vlsmTable(VlsmPlan plan);
std::shared_ptr<const PlannerTable> blocksTable(std::vector<Network> blocks);
// Blocks of a list of ranges, each with the range it covers ("10.0.0.3-10.0.0.20").
struct RangeBlock {
    std::string range;
    Network block;
};
std::shared_ptr<const PlannerTable> rangeListTable(std::vector<RangeBlock> blocks);
std::shared_ptr<const PlannerTable> summaryTable(std::vector<FamilySummary> summaries);
std::shared_ptr<const PlannerTable> overlapTable(std::vector<Overlap> overlaps);

// The whole table in one format, header first: for tables that are small, and for tests.
std::string tableText(const PlannerTable &table, RowFormat format);

} // namespace veltrix
