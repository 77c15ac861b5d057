// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/planner_records.h"

#include "veltrix/planner_rows.h"

#include <algorithm>

namespace veltrix {

namespace {

// Rows kept as records in a vector, row k made from record k.
template <typename Record, typename Fill> class RecordRows final : public RowSource {
public:
    RecordRows(std::vector<Record> records, Fill fill) : m_records(std::move(records)), m_fill(std::move(fill)) {}
    std::optional<Uint128> lastRow() const override
    {
        if (m_records.empty())
            return std::nullopt;
        return Uint128{m_records.size() - 1};
    }
    void fillRow(Row &row, Uint128 k) const override
    {
        row.cells.clear();
        row.shape = TextShape::Columns;
        m_fill(row, m_records[static_cast<std::size_t>(k)]);
    }

private:
    std::vector<Record> m_records;
    Fill m_fill;
};

template <typename Record, typename Fill>
std::shared_ptr<const PlannerTable> recordTable(TableLayout layout, std::vector<Record> records, Fill fill)
{
    return std::make_shared<const PlannerTable>(
        std::move(layout), std::make_unique<RecordRows<Record, Fill>>(std::move(records), std::move(fill)));
}

void addBlockCells(Row &row, const Network &block)
{
    row.cells.push_back({Column::Network, CellKind::Text, ipAddressText(block.address)});
    row.cells.push_back({Column::Prefix, CellKind::Prefix, std::to_string(block.prefix)});
}

// A VLSM plan's rows: its blocks in address order, then the unused rest.
struct VlsmRecord {
    const VlsmAllocation *allocation; // none for an unused block
    Network block;
};

} // namespace

std::shared_ptr<const PlannerTable> vlsmTable(VlsmPlan plan)
{
    const AddressFamily family = plan.network.family();
    const bool ipv4 = family == AddressFamily::IPv4;
    std::size_t nameWidth = 8; // "(unused)"
    for (const VlsmAllocation &allocation : plan.allocations)
        nameWidth = std::max(nameWidth, allocation.name.size());
    TableLayout layout;
    layout.columns.push_back({Column::Name, static_cast<int>(nameWidth)});
    layout.columns.push_back({ipv4 ? Column::Hosts : Column::Request, 10});
    appendFactColumns(layout.columns, family, kInColumns);
    layout.columns.push_back({Column::Spare, ipv4 ? 10 : 20});
    // Blocks of every size: the reverse zone where a block has one, last, in text and in the window.
    layout.columns.push_back({Column::Zone, 0, kInText | kInTab});

    auto kept = std::make_shared<const VlsmPlan>(std::move(plan));
    std::vector<VlsmRecord> records;
    for (const VlsmAllocation &allocation : kept->allocations)
        records.push_back({&allocation, allocation.facts.network});
    for (const Network &block : kept->unused)
        records.push_back({nullptr, block});
    return recordTable(std::move(layout), std::move(records), [kept, ipv4](Row &row, const VlsmRecord &record) {
        if (const VlsmAllocation *allocation = record.allocation) {
            row.cells.push_back({Column::Name, CellKind::UserText, allocation->name});
            if (ipv4)
                row.cells.push_back({Column::Hosts, CellKind::Number, decimalText128(allocation->asked)});
            else
                row.cells.push_back({Column::Request, CellKind::Text, allocation->amount});
            addFactCells(row, allocation->facts, kEverywhere);
            row.cells.push_back(
                {Column::Spare, ipv4 ? CellKind::Number : CellKind::Text, decimalText128(allocation->spare)});
        } else {
            // JSON names a block nobody asked for in one member of its own.
            row.cells.push_back({Column::Unused, CellKind::Text, networkText(record.block), kInJson});
            row.cells.push_back({Column::Name, CellKind::Unnamed, {}, kInColumns});
            row.cells.push_back({ipv4 ? Column::Hosts : Column::Request, CellKind::Null, {}, kInColumns});
            addFactCells(row, blockFacts(record.block), kInColumns);
            row.cells.push_back({Column::Spare, CellKind::Null, {}, kInColumns});
        }
        addZoneCell(row, record.block);
    });
}

std::shared_ptr<const PlannerTable> blocksTable(std::vector<Network> blocks)
{
    TableLayout layout{{{Column::Network, 0}, {Column::Prefix, 0}}, false, {}};
    return recordTable(std::move(layout), std::move(blocks), addBlockCells);
}

std::shared_ptr<const PlannerTable> rangeListTable(std::vector<RangeBlock> blocks)
{
    int rangeWidth = 0;
    for (const RangeBlock &each : blocks)
        rangeWidth = std::max(rangeWidth, static_cast<int>(each.range.size()));
    TableLayout layout{{{Column::Range, rangeWidth}, {Column::Network, 0}, {Column::Prefix, 0}}, false, {}};
    return recordTable(std::move(layout), std::move(blocks), [](Row &row, const RangeBlock &each) {
        row.cells.push_back({Column::Range, CellKind::Text, each.range});
        addBlockCells(row, each.block);
    });
}

namespace {

struct SummaryRecord {
    Network block; // a collapsed block, or the family's supernet
    bool supernet = false;
    bool exact = false;
};

} // namespace

std::shared_ptr<const PlannerTable> summaryTable(std::vector<FamilySummary> summaries)
{
    TableLayout layout{
        {{Column::Network, 0}, {Column::Prefix, 0}, {Column::Supernet, 0}, {Column::Exact, 0}}, false, {}};
    std::vector<SummaryRecord> records;
    for (FamilySummary &summary : summaries) {
        for (const Network &block : summary.collapsed)
            records.push_back({block});
        summary.collapsed = {};
        records.push_back({summary.supernet, true, summary.exact});
    }
    return recordTable(std::move(layout), std::move(records), [](Row &row, const SummaryRecord &record) {
        if (!record.supernet) {
            addBlockCells(row, record.block);
            return;
        }
        row.shape = TextShape::Supernet;
        row.cells.push_back({Column::Supernet, CellKind::Text, networkText(record.block)});
        row.cells.push_back({Column::Exact, CellKind::Bool, record.exact ? "true" : "false"});
    });
}

std::shared_ptr<const PlannerTable> overlapTable(std::vector<Overlap> overlaps)
{
    TableLayout layout{
        {{Column::Outer, 0}, {Column::OuterLine, 0}, {Column::Inner, 0}, {Column::InnerLine, 0}}, false, "no overlaps"};
    return recordTable(std::move(layout), std::move(overlaps), [](Row &row, const Overlap &overlap) {
        row.shape = overlap.outer.network == overlap.inner.network ? TextShape::SameNetwork : TextShape::Overlap;
        row.cells.push_back({Column::Outer, CellKind::Text, networkText(overlap.outer.network)});
        row.cells.push_back({Column::OuterLine, CellKind::Number, std::to_string(overlap.outer.line)});
        row.cells.push_back({Column::Inner, CellKind::Text, networkText(overlap.inner.network)});
        row.cells.push_back({Column::InnerLine, CellKind::Number, std::to_string(overlap.inner.line)});
    });
}

std::string tableText(const PlannerTable &table, RowFormat format)
{
    std::string text;
    std::string block;
    const auto rows = table.rows(format);
    while (rows->nextBlock(block))
        text += block;
    return text;
}

} // namespace veltrix
