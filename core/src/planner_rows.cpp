// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Every planner row is a list of cells (a key, a value and its kind), and one
// function lays cells out in each format, so the four formats cannot drift
// apart. An IPv4 split is the one listing that runs to millions of rows: its
// cells that every row shares (prefix, mask, wildcard, usable) are laid out
// once, and each row only adds its own addresses.
#include "veltrix/planner_rows.h"

#include "veltrix/localization.h"
#include "veltrix/text_forms.h"

#include "row_text.h"
#include "wide_bits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace veltrix {

namespace {

enum class Kind {
    Text, // quoted in JSON
    Number, // bare in JSON
    Null, // null in JSON, empty in CSV and tab, "-" in text
    Bool,
    Prefix, // a number; in text joined to the cell before as "/p"
};

struct Cell {
    std::string_view key;
    std::string value;
    Kind kind = Kind::Text;
    int width = 0; // text columns are padded to this
};

constexpr int kIpv4Width = 15;
constexpr int kIpv6Width = 39;

int addressWidth(AddressFamily family)
{
    return family == AddressFamily::IPv4 ? kIpv4Width : kIpv6Width;
}

void appendCsvField(std::string &out, std::string_view value)
{
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendPadded(std::string &out, std::string_view value, int width)
{
    out += value;
    if (static_cast<int>(value.size()) < width)
        out.append(static_cast<std::size_t>(width) - value.size(), ' ');
}

// Lays out one row. Text pads every column but the last and leaves no blanks at the end.
void appendCells(std::string &out, RowFormat format, const std::vector<Cell> &cells)
{
    switch (format) {
    case RowFormat::Json: {
        out += '{';
        bool first = true;
        for (const Cell &cell : cells) {
            if (!first)
                out += ", ";
            first = false;
            appendJsonString(out, cell.key);
            out += ": ";
            if (cell.kind == Kind::Text)
                appendJsonString(out, cell.value);
            else if (cell.kind == Kind::Null)
                out += "null";
            else
                out += cell.value;
        }
        out += "}\n";
        return;
    }
    case RowFormat::Csv:
    case RowFormat::Tab: {
        const char separator = format == RowFormat::Csv ? ',' : '\t';
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out += separator;
            if (cells[i].kind == Kind::Null)
                continue;
            if (format == RowFormat::Csv)
                appendCsvField(out, cells[i].value);
            else
                out += cells[i].value;
        }
        out += format == RowFormat::Csv ? "\r\n" : "\n";
        return;
    }
    case RowFormat::Text: {
        std::string column;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell &cell = cells[i];
            column = cell.kind == Kind::Null ? std::string("-") : cell.value;
            int width = cell.width;
            if (i + 1 < cells.size() && cells[i + 1].kind == Kind::Prefix) {
                column += '/';
                column += cells[i + 1].value;
                width += 4;
                ++i;
            }
            if (i + 1 < cells.size()) {
                appendPadded(out, column, width);
                out += "  ";
            } else {
                out += column;
            }
        }
        out += '\n';
        return;
    }
    }
}

// The header of a row's cells: the keys.
void appendHeaderOf(std::string &out, RowFormat format, const std::vector<Cell> &cells)
{
    if (format == RowFormat::Json)
        return;
    std::vector<Cell> names;
    for (const Cell &cell : cells) {
        if (format == RowFormat::Text && cell.kind == Kind::Prefix)
            continue;
        names.push_back(Cell{cell.key, std::string(cell.key), Kind::Text,
            cell.width + (format == RowFormat::Text && cell.key == "network" ? 4 : 0)});
    }
    appendCells(out, format, names);
}

std::string addressText(const IpAddress &address)
{
    return ipAddressText(address);
}

// The facts of a block as cells, after whatever leads the row.
void addFactCells(std::vector<Cell> &cells, const BlockFacts &facts, bool withZone)
{
    const AddressFamily family = facts.network.family();
    const int width = addressWidth(family);
    cells.push_back({"network", addressText(facts.network.address), Kind::Text, width});
    cells.push_back({"prefix", std::to_string(facts.network.prefix), Kind::Prefix, 0});
    if (family == AddressFamily::IPv4) {
        cells.push_back({"mask", addressText(*facts.mask), Kind::Text, width});
        cells.push_back({"wildcard", addressText(*facts.wildcard), Kind::Text, width});
        cells.push_back({"first", addressText(facts.first), Kind::Text, width});
        cells.push_back({"last", addressText(facts.last), Kind::Text, width});
        if (facts.broadcast)
            cells.push_back({"broadcast", addressText(*facts.broadcast), Kind::Text, width});
        else
            cells.push_back({"broadcast", {}, Kind::Null, width});
        cells.push_back({"usable", decimalText128(facts.usable), Kind::Number, 10});
    } else {
        cells.push_back({"first", addressText(facts.first), Kind::Text, width});
        cells.push_back({"last", addressText(facts.last), Kind::Text, width});
        cells.push_back({"addresses", powerOfTwoText(facts.network.hostBits()), Kind::Text, 39});
    }
    if (withZone) {
        const auto zone = reverseZone(facts.network);
        cells.push_back({"zone", zone.value_or(std::string()), zone ? Kind::Text : Kind::Null, 0});
    }
}

std::vector<Cell> splitCells(const EqualSplit &split, Uint128 k, RowFormat format, int numberWidth)
{
    std::vector<Cell> cells;
    const bool ipv4 = split.network.family() == AddressFamily::IPv4;
    cells.push_back({"subnet", decimalText128(k), ipv4 ? Kind::Number : Kind::Text, numberWidth});
    const Network subnet = split.subnet(k);
    // The reverse zone where there is one, in text and in the window; CSV and JSON keep their fixed columns.
    const bool zoned = format == RowFormat::Text || format == RowFormat::Tab;
    addFactCells(cells, blockFacts(subnet), zoned && reverseZone(subnet).has_value());
    return cells;
}

// Widths for text: the name column fits the longest name.
std::vector<Cell> vlsmCells(const VlsmAllocation *allocation, const BlockFacts &facts, RowFormat format, int nameWidth)
{
    std::vector<Cell> cells;
    const bool ipv4 = facts.network.family() == AddressFamily::IPv4;
    if (allocation) {
        cells.push_back({"name", allocation->name, Kind::Text, nameWidth});
        if (ipv4)
            cells.push_back({"hosts", decimalText128(allocation->asked), Kind::Number, 10});
        else
            cells.push_back({"request", allocation->amount, Kind::Text, 10});
    } else {
        // Text names an unused block, and the window and the clipboard in the user's language; in CSV and
        // JSON its name is empty.
        const std::string name = format == RowFormat::Text ? "(unused)"
            : format == RowFormat::Tab                     ? coreText("Planner", "(unused)")
                                                           : "";
        cells.push_back({"name", name, Kind::Text, nameWidth});
        cells.push_back({ipv4 ? "hosts" : "request", {}, Kind::Null, 10});
    }
    addFactCells(cells, facts, false);
    const int spareWidth = ipv4 ? 10 : 20;
    if (allocation)
        cells.push_back({"spare", decimalText128(allocation->spare), ipv4 ? Kind::Number : Kind::Text, spareWidth});
    else
        cells.push_back({"spare", {}, Kind::Null, spareWidth});
    // Blocks of every size: the reverse zone where a block has one, last, in text and in the window.
    if (format == RowFormat::Text || format == RowFormat::Tab) {
        const auto zone = reverseZone(facts.network);
        cells.push_back({"zone", zone.value_or(std::string()), zone ? Kind::Text : Kind::Null, 0});
    }
    return cells;
}

// The pieces of an IPv4 row between the addresses that change from row to
// row, and for text the widths its columns are padded to (0: not padded).
struct Ipv4SplitLayout {
    rows::Piece beforeNumber;
    rows::Piece afterNumber; // up to the network
    rows::Piece networkSuffix; // "/p" in text, where the prefix joins the network
    rows::Piece afterNetwork; // prefix, mask and wildcard, up to the first host
    rows::Piece afterFirst;
    rows::Piece afterLast; // up to the broadcast
    rows::Piece afterBroadcast; // usable and the end of the line, or up to the zone
    rows::Piece noBroadcast; // in place of broadcast and afterBroadcast for /31 and /32
    rows::Piece afterZone;
    std::size_t numberWidth = 0, networkWidth = 0, addressWidth = 0;
    int zoneOctets = 0; // the octets of the reverse zone, for /8, /16 and /24 in text and tab
};

// A text column padded to width, with the two spaces before the next.
std::string padded(std::string_view text, int width)
{
    std::string column;
    appendPadded(column, text, width);
    return column + "  ";
}

Ipv4SplitLayout ipv4Layout(const EqualSplit &split, RowFormat format, int numberWidth)
{
    Ipv4SplitLayout layout;
    const BlockFacts facts = blockFacts(split.subnet(0));
    const std::string mask = addressText(*facts.mask);
    const std::string wildcard = addressText(*facts.wildcard);
    const std::string prefix = std::to_string(split.newPrefix);
    const std::string usable = decimalText128(facts.usable);
    switch (format) {
    case RowFormat::Json:
        layout.beforeNumber = rows::Piece("{\"subnet\": ");
        layout.afterNumber = rows::Piece(", \"network\": \"");
        layout.afterNetwork = rows::Piece("\", \"prefix\": " + prefix + ", \"mask\": \"" + mask + "\", \"wildcard\": \""
            + wildcard + "\", \"first\": \"");
        layout.afterFirst = rows::Piece("\", \"last\": \"");
        layout.afterLast = rows::Piece("\", \"broadcast\": \"");
        layout.afterBroadcast = rows::Piece("\", \"usable\": " + usable + "}\n");
        layout.noBroadcast = rows::Piece("\", \"broadcast\": null, \"usable\": " + usable + "}\n");
        break;
    case RowFormat::Csv:
    case RowFormat::Tab: {
        const std::string s = format == RowFormat::Csv ? "," : "\t";
        const std::string end = format == RowFormat::Csv ? "\r\n" : "\n";
        layout.afterNumber = rows::Piece(s);
        layout.afterNetwork = rows::Piece(s + prefix + s + mask + s + wildcard + s);
        layout.afterFirst = rows::Piece(s);
        layout.afterLast = rows::Piece(s);
        layout.afterBroadcast = rows::Piece(s + usable + end);
        layout.noBroadcast = rows::Piece(s + s + usable + end);
        if (format == RowFormat::Tab && reverseZone(split.subnet(0))) {
            layout.zoneOctets = split.newPrefix / 8;
            layout.afterBroadcast = rows::Piece(s + usable + s);
            layout.afterZone = rows::Piece("in-addr.arpa." + end);
        }
        break;
    }
    case RowFormat::Text: {
        // As the cells are laid out: every column padded but the last, the prefix joined to the network.
        layout.numberWidth = static_cast<std::size_t>(numberWidth);
        layout.networkWidth = kIpv4Width + 4;
        layout.addressWidth = kIpv4Width;
        layout.networkSuffix = rows::Piece("/" + prefix);
        layout.afterNetwork = rows::Piece(padded(mask, kIpv4Width) + padded(wildcard, kIpv4Width));
        const auto zone = reverseZone(split.subnet(0));
        layout.zoneOctets = zone ? split.newPrefix / 8 : 0;
        layout.afterBroadcast = rows::Piece(zone ? padded(usable, 10) : usable + "\n");
        layout.noBroadcast = rows::Piece(padded("-", kIpv4Width) + usable + "\n"); // a /31 or /32 has no zone
        layout.afterZone = rows::Piece("in-addr.arpa.\n");
        break;
    }
    }
    return layout;
}

// How the rows of an IPv4 split are put together: separated by commas or
// tabs, as JSON objects, or padded to columns (text).
enum class RowStyle { Separated, Json, Padded };

// Pads the column written from start to out to width, with the two spaces
// between columns, for text; the other styles are not padded.
template <RowStyle kStyle> char *padColumn(char *start, char *out, std::size_t width)
{
    if constexpr (kStyle != RowStyle::Padded) {
        (void)start, (void)width;
        return out;
    } else {
        constexpr std::string_view kSpaces = "                                "; // 32, more than any gap
        std::memcpy(out, kSpaces.data(), kSpaces.size());
        return start + std::max(width, static_cast<std::size_t>(out - start)) + 2;
    }
}

// Where an IPv4 split's rows have got to.
struct Ipv4RowCursor {
    rows::DottedWriter dotted;
    rows::DecimalCounter number;
    std::uint32_t network = 0;
    std::uint32_t hostMask = 0;
    Uint128 left = 0; // rows still to write
};

// Writes rows from out on until full is reached or no row is left; returns the end of what it wrote.
template <RowStyle kStyle>
char *writeIpv4Rows(const Ipv4SplitLayout &sharedLayout, Ipv4RowCursor &sharedCursor, char *out, const char *full)
{
    // Copies of their own: the rows are stored through a char pointer, which
    // could point anywhere shared, so what it reads would be read again after
    // every store; copies whose address never leaves here stay in registers.
    const Ipv4SplitLayout layout = sharedLayout;
    Ipv4RowCursor cursor = sharedCursor;
    const bool broadcast = cursor.hostMask >= 3; // a /31 or /32 has none
    const std::uint32_t step = cursor.hostMask + 1;
    // No block holds 2^64 rows: the count of this block's rows fits a machine word.
    auto left = static_cast<std::uint64_t>(std::min<Uint128>(cursor.left, std::numeric_limits<std::uint64_t>::max()));
    const std::uint64_t before = left;
    for (; left > 0 && out < full; --left) {
        const std::uint32_t network = cursor.network;
        const std::uint32_t last = network | cursor.hostMask;
        if constexpr (kStyle == RowStyle::Json)
            out = layout.beforeNumber.write(out);
        char *column = out;
        out = padColumn<kStyle>(column, cursor.number.writeAndCount(out), layout.numberWidth);
        out = layout.afterNumber.write(out);
        column = out;
        out = cursor.dotted.write(out, network);
        if constexpr (kStyle == RowStyle::Padded)
            out = layout.networkSuffix.write(out);
        out = padColumn<kStyle>(column, out, layout.networkWidth);
        out = layout.afterNetwork.write(out);
        column = out;
        out = padColumn<kStyle>(
            column, cursor.dotted.write(out, broadcast ? network + 1 : network), layout.addressWidth);
        out = layout.afterFirst.write(out);
        column = out;
        out = padColumn<kStyle>(column, cursor.dotted.write(out, broadcast ? last - 1 : last), layout.addressWidth);
        if (broadcast) {
            out = layout.afterLast.write(out);
            column = out;
            out = padColumn<kStyle>(column, cursor.dotted.write(out, last), layout.addressWidth);
            out = layout.afterBroadcast.write(out);
            if (kStyle != RowStyle::Json && layout.zoneOctets > 0) {
                out = rows::writeReversedOctets(out, network, layout.zoneOctets);
                out = layout.afterZone.write(out);
            }
        } else {
            out = layout.noBroadcast.write(out);
        }
        cursor.network = network + step; // wraps only past the last row of 0.0.0.0/0
    }
    cursor.left -= before - left;
    sharedCursor = cursor;
    return out;
}

} // namespace

SplitListing::SplitListing(
    const EqualSplit &split, RowFormat format, Uint128 first, Uint128 count, std::size_t blockBytes)
    : m_split(split), m_format(format), m_first(first), m_count(count), m_blockBytes(blockBytes)
{
    const Uint128 lastShown = count == 0 ? first : first + (count - 1);
    m_numberWidth = std::max<int>(6, static_cast<int>(decimalText128(lastShown).size()));
}

std::int64_t SplitListing::done() const
{
    return static_cast<std::int64_t>(std::min<Uint128>(m_written, std::numeric_limits<std::int64_t>::max()));
}

std::int64_t SplitListing::total() const
{
    return static_cast<std::int64_t>(std::min<Uint128>(m_count, std::numeric_limits<std::int64_t>::max()));
}

void SplitListing::appendHeader(std::string &out) const
{
    appendHeaderOf(out, m_format, splitCells(m_split, 0, m_format, m_numberWidth));
}

void SplitListing::appendRow(std::string &out, Uint128 k) const
{
    appendCells(out, m_format, splitCells(m_split, k, m_format, m_numberWidth));
}

bool SplitListing::nextBlock(std::string &block)
{
    const bool fast = m_split.network.family() == AddressFamily::IPv4;
    std::size_t used = 0; // the header's bytes, in the first block
    if (!m_headerWritten || !fast || m_count == m_written) {
        block.clear();
        if (!m_headerWritten)
            appendHeader(block);
        m_headerWritten = true;
        used = block.size();
    }
    if (!fast || m_count == m_written) {
        while (m_written < m_count && block.size() < m_blockBytes)
            appendRow(block, m_first + m_written++);
        return !block.empty();
    }
    const Ipv4SplitLayout layout = ipv4Layout(m_split, m_format, m_numberWidth);
    const int hostBits = 32 - m_split.newPrefix;
    Ipv4RowCursor cursor{{}, rows::DecimalCounter(static_cast<std::uint64_t>(m_first + m_written)),
        static_cast<std::uint32_t>(m_split.network.first() + ((m_first + m_written) << hostBits)),
        static_cast<std::uint32_t>(lowMask(hostBits)), m_count - m_written};
    // Rows are written straight into the block, after the header if there is
    // one, over what the block held before; it has room for one more row past its size.
    char *const start = rows::writableRoom(block, used + m_blockBytes + rows::kRowRoom);
    const char *const full = start + m_blockBytes;
    char *out = start + used;
    switch (m_format) {
    case RowFormat::Csv:
    case RowFormat::Tab:
        out = writeIpv4Rows<RowStyle::Separated>(layout, cursor, out, full);
        break;
    case RowFormat::Json:
        out = writeIpv4Rows<RowStyle::Json>(layout, cursor, out, full);
        break;
    case RowFormat::Text:
        out = writeIpv4Rows<RowStyle::Padded>(layout, cursor, out, full);
        break;
    }
    m_written = m_count - cursor.left;
    block.resize(static_cast<std::size_t>(out - start));
    return true;
}

void appendVlsmHeader(std::string &out, RowFormat format, AddressFamily family)
{
    VlsmAllocation sample;
    sample.facts = blockFacts(Network{IpAddress{family, 0}, addressBits(family)});
    appendHeaderOf(out, format, vlsmCells(&sample, sample.facts, format, 8));
}

void appendVlsmRow(std::string &out, RowFormat format, const VlsmAllocation &allocation)
{
    appendCells(out, format, vlsmCells(&allocation, allocation.facts, format, 8));
}

void appendUnusedRow(std::string &out, RowFormat format, const Network &block)
{
    if (format == RowFormat::Json) {
        out += "{\"unused\": \"" + networkText(block) + "\"}\n";
        return;
    }
    appendCells(out, format, vlsmCells(nullptr, blockFacts(block), format, 8));
}

std::string vlsmRows(const VlsmPlan &plan, RowFormat format)
{
    std::size_t nameWidth = 8; // "(unused)"
    for (const VlsmAllocation &allocation : plan.allocations)
        nameWidth = std::max(nameWidth, allocation.name.size());
    const int width = static_cast<int>(nameWidth);
    std::string out;
    VlsmAllocation sample;
    sample.facts = blockFacts(plan.network);
    appendHeaderOf(out, format, vlsmCells(&sample, sample.facts, format, width));
    for (const VlsmAllocation &allocation : plan.allocations)
        appendCells(out, format, vlsmCells(&allocation, allocation.facts, format, width));
    for (const Network &block : plan.unused) {
        if (format == RowFormat::Json)
            appendUnusedRow(out, format, block);
        else
            appendCells(out, format, vlsmCells(nullptr, blockFacts(block), format, width));
    }
    return out;
}

void appendBlocksHeader(std::string &out, RowFormat format)
{
    if (format == RowFormat::Csv)
        out += "network,prefix\r\n";
    else if (format == RowFormat::Tab)
        out += "network\tprefix\n";
}

void appendBlockRow(std::string &out, RowFormat format, const Network &block)
{
    switch (format) {
    case RowFormat::Text:
        appendNetwork(out, block);
        out += '\n';
        return;
    case RowFormat::Json:
        out += "{\"network\": \"";
        appendIpAddress(out, block.address);
        out += "\", \"prefix\": ";
        out += std::to_string(block.prefix);
        out += "}\n";
        return;
    case RowFormat::Csv:
    case RowFormat::Tab:
        appendIpAddress(out, block.address);
        out += format == RowFormat::Csv ? ',' : '\t';
        out += std::to_string(block.prefix);
        out += format == RowFormat::Csv ? "\r\n" : "\n";
        return;
    }
}

void appendSummaryHeader(std::string &out, RowFormat format)
{
    if (format == RowFormat::Csv)
        out += "network,prefix,supernet,exact\r\n";
    else if (format == RowFormat::Tab)
        out += "network\tprefix\tsupernet\texact\n";
}

void appendCollapsedRow(std::string &out, RowFormat format, const Network &block)
{
    appendBlockRow(out, format, block);
    if (format == RowFormat::Csv || format == RowFormat::Tab)
        out.insert(out.size() - (format == RowFormat::Csv ? 2 : 1), format == RowFormat::Csv ? ",," : "\t\t");
}

void appendSupernetRow(std::string &out, RowFormat format, const FamilySummary &summary)
{
    const std::string supernet = networkText(summary.supernet);
    const char *exact = summary.exact ? "true" : "false";
    switch (format) {
    case RowFormat::Text:
        out += "supernet " + supernet + (summary.exact ? " exact\n" : " (covers more than the list)\n");
        break;
    case RowFormat::Json:
        out += "{\"supernet\": \"" + supernet + "\", \"exact\": " + exact + "}\n";
        break;
    case RowFormat::Csv:
        out += ",," + supernet + "," + exact + "\r\n";
        break;
    case RowFormat::Tab: // the window's table and the clipboard, in the user's language
        out += "\t\t" + supernet + "\t" + (summary.exact ? coreText("Planner", "yes") : coreText("Planner", "no"))
            + "\n";
        break;
    }
}

std::string summaryRows(const std::vector<FamilySummary> &summaries, RowFormat format)
{
    std::string out;
    std::size_t rows = 0;
    for (const FamilySummary &summary : summaries)
        rows += summary.collapsed.size() + 1;
    out.reserve(rows * 48);
    appendSummaryHeader(out, format);
    for (const FamilySummary &summary : summaries) {
        for (const Network &block : summary.collapsed)
            appendCollapsedRow(out, format, block);
        appendSupernetRow(out, format, summary);
    }
    return out;
}

void appendOverlapRow(std::string &out, RowFormat format, const Overlap &overlap)
{
    // Written in place: an overlap listing may run to millions of rows.
    const auto line = [&out](std::size_t number) {
        std::array<char, 24> digits{};
        out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    };
    switch (format) {
    case RowFormat::Text:
        appendNetwork(out, overlap.outer.network);
        out += " (line ";
        line(overlap.outer.line);
        out += overlap.outer.network == overlap.inner.network ? ") is the same network as " : ") contains ";
        appendNetwork(out, overlap.inner.network);
        out += " (line ";
        line(overlap.inner.line);
        out += ")\n";
        return;
    case RowFormat::Json:
        out += "{\"outer\": \"";
        appendNetwork(out, overlap.outer.network);
        out += "\", \"outer_line\": ";
        line(overlap.outer.line);
        out += ", \"inner\": \"";
        appendNetwork(out, overlap.inner.network);
        out += "\", \"inner_line\": ";
        line(overlap.inner.line);
        out += "}\n";
        return;
    case RowFormat::Csv:
    case RowFormat::Tab: {
        const char separator = format == RowFormat::Csv ? ',' : '\t';
        appendNetwork(out, overlap.outer.network);
        out += separator;
        line(overlap.outer.line);
        out += separator;
        appendNetwork(out, overlap.inner.network);
        out += separator;
        line(overlap.inner.line);
        out += format == RowFormat::Csv ? "\r\n" : "\n";
        return;
    }
    }
}

std::string overlapRows(const std::vector<Overlap> &overlaps, RowFormat format)
{
    std::string out;
    if (format == RowFormat::Csv)
        out += "outer,outer_line,inner,inner_line\r\n";
    else if (format == RowFormat::Tab)
        out += "outer\touter_line\tinner\tinner_line\n";
    for (const Overlap &overlap : overlaps)
        appendOverlapRow(out, format, overlap);
    return out;
}

} // namespace veltrix
