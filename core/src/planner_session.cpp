// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/planner_session.h"

#include "veltrix/localization.h"
#include "veltrix/text_forms.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace veltrix {

namespace {

// Indexed by PlannerMode.
constexpr std::array<std::string_view, 5> kModeNames{"split", "vlsm", "range", "summarize", "overlaps"};
// Ties the name table to the list of modes, so a mode added without a name stops the build;
// plannerModeName indexes this table by the mode's value, so both must keep the same order.
static_assert(kModeNames.size() == std::size(kPlannerModes));
// Indexed by SplitBy.
constexpr std::array<std::string_view, 3> kSplitByNames{"subnets", "hosts", "prefix"};
// Holds the table to as many names as Prefix's value plus one, which assumes Prefix is the last
// SplitBy and the values run from zero in this order.
static_assert(kSplitByNames.size() == static_cast<std::size_t>(SplitBy::Prefix) + 1);

// Drops any run of trailing '\n' and '\r', so the CSV ending "\r\n" and the tab ending "\n" both
// go; for example "a\tb\r\n" becomes "a\tb", and an empty line stays empty.
std::string withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return std::string{line};
}

// Splits at every tab and keeps empty cells: n tabs give n+1 cells, so "a\t\tb" gives "a", "" and
// "b", and an empty line gives one empty cell. Null cells are empty in the tab format, so they
// come back as empty strings.
std::vector<std::string> tabCells(std::string_view line)
{
    std::vector<std::string> cells;
    const std::string row = withoutLineEnd(line);
    std::size_t from = 0;
    while (true) {
        const auto tab = row.find('\t', from);
        cells.push_back(row.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos)
            return cells;
        from = tab + 1;
    }
}

// A whole text handed out as one block: the tables made whole are small.
class TextSource final : public BlockSource {
public:
    // The text is moved in once; the swap in nextBlock moves it out to the reader, leaving m_text
    // empty.
    explicit TextSource(std::string text) : m_text(std::move(text)) {}
    bool nextBlock(std::string &block) override
    {
        block.clear();
        // Every call after the first clears the block and returns false, which ends the reading.
        if (m_given)
            return false;
        block.swap(m_text);
        m_given = true;
        return true;
    }
    // Progress is counted in the one block: 0 before it is given, 1 after.
    std::int64_t done() const override { return m_given ? 1 : 0; }
    std::int64_t total() const override { return 1; }

private:
    std::string m_text;
    bool m_given = false;
};

} // namespace

// The mode's numeric value is the index into kModeNames, so the names must stay in PlannerMode's
// order.
std::string_view plannerModeName(PlannerMode mode)
{
    return kModeNames[static_cast<std::size_t>(mode)];
}

// Searches every mode for an exact, case-sensitive match of its name; an unknown name gives
// nullopt.
std::optional<PlannerMode> plannerModeNamed(std::string_view name)
{
    for (const auto mode : kPlannerModes)
        if (plannerModeName(mode) == name)
            return mode;
    return std::nullopt;
}

std::string_view splitByName(SplitBy by)
{
    return kSplitByNames[static_cast<std::size_t>(by)];
}

// Same search over the three SplitBy values; "Hosts" or an unknown word gives nullopt.
std::optional<SplitBy> splitByNamed(std::string_view name)
{
    for (const auto by : {SplitBy::Subnets, SplitBy::Hosts, SplitBy::Prefix})
        if (splitByName(by) == name)
            return by;
    return std::nullopt;
}

// Requests are compared by name and amount only; the four-iterator std::equal also makes lists of
// different lengths unequal.
bool operator==(const PlannerInput &a, const PlannerInput &b)
{
    const auto sameRequests = std::equal(a.requests.begin(), a.requests.end(), b.requests.begin(), b.requests.end(),
        [](const VlsmRequest &x, const VlsmRequest &y) { return x.name == y.name && x.amount == y.amount; });
    return a.mode == b.mode && a.network == b.network && a.splitBy == b.splitBy && a.amount == b.amount && sameRequests
        && a.pointToPoint31 == b.pointToPoint31 && a.rangeFirst == b.rangeFirst && a.rangeLast == b.rangeLast
        && a.list == b.list;
}

// A split's rows are not stored: a tab-format SplitListing lays out the header once here and each
// row on demand in rowLine. Its row count of zero is never used, since only appendHeader and
// appendRow are called on it.
PlannerTable::PlannerTable(const EqualSplit &split)
    : m_split(split), m_splitRows(std::in_place, split, RowFormat::Tab, Uint128{0}, Uint128{0})
{
    std::string header;
    m_splitRows->appendHeader(header);
    m_header = withoutLineEnd(header);
}

// Calls the row function once in tab format: the first line, with its end stripped, is the header,
// and each further line is stored with its '\n'. For example "h\na\nb\n" gives header "h" and
// lines "a\n" and "b\n"; a last line without '\n' is stored as it is.
PlannerTable::PlannerTable(std::function<std::string(RowFormat)> rows) : m_rows(std::move(rows))
{
    const std::string text = m_rows(RowFormat::Tab);
    std::size_t from = 0;
    bool header = true;
    while (from < text.size()) {
        auto end = text.find('\n', from);
        end = end == std::string::npos ? text.size() : end + 1;
        if (header)
            m_header = withoutLineEnd(std::string_view{text}.substr(from, end - from));
        else
            m_lines.push_back(text.substr(from, end - from));
        header = false;
        from = end;
    }
}

// For a split the last subnet's index; otherwise the index of the last stored line, or nullopt
// when only the header was produced.
std::optional<Uint128> PlannerTable::lastRow() const
{
    if (m_split)
        return m_split->lastIndex();
    if (m_lines.empty())
        return std::nullopt;
    return Uint128{m_lines.size() - 1};
}

namespace {

// How many rows run from row 0 to row k, in decimal: the place of row k
// counted from 1. For the last of ::/0's 2^128 rows it does not fit 128 bits.
std::string rowsUpToText(Uint128 k)
{
    // k + 1 would wrap to zero at kUint128Max, so that count is written out as 2^128; for k = 4
    // the text is "5".
    return k == kUint128Max ? powerOfTwoText(128) : decimalText128(k + 1);
}

} // namespace

std::string PlannerTable::rowCountText() const
{
    const auto last = lastRow();
    // A table with no rows counts "0".
    return last ? rowsUpToText(*last) : "0";
}

std::vector<std::string> PlannerTable::header() const
{
    return tabCells(m_header);
}

// For a split the row is laid out anew on each call; k is expected to be at most lastRow(), since
// the stored lines are indexed directly.
std::string PlannerTable::rowLine(Uint128 k) const
{
    if (m_split) {
        std::string line;
        m_splitRows->appendRow(line, k);
        return line;
    }
    return m_lines[static_cast<std::size_t>(k)];
}

std::vector<std::string> PlannerTable::cells(Uint128 k) const
{
    return tabCells(rowLine(k));
}

// Runs from first through last inclusive and needs first <= last. Testing k == last after the
// append, not in the loop header, lets a span ending at kUint128Max stop without k wrapping. Each
// row's own ending is replaced by one '\n'.
std::string PlannerTable::copyText(Uint128 first, Uint128 last) const
{
    std::string text;
    for (Uint128 k = first;; ++k) {
        text += withoutLineEnd(rowLine(k));
        text += '\n';
        if (k == last)
            return text;
    }
}

std::unique_ptr<BlockSource> PlannerTable::exportRows(RowFormat format) const
{
    // A split exports through a SplitListing in the chosen format, which writes its rows block by
    // block instead of building the whole text.
    if (m_split) {
        const Uint128 last = m_split->lastIndex();
        // 2^128 rows do not fit a count; the one left out is beyond any file.
        return std::make_unique<SplitListing>(*m_split, format, Uint128{0}, last == kUint128Max ? last : last + 1);
    }
    // Other tables run their row function again in the chosen format and hand the whole text out
    // as one block.
    return std::make_unique<TextSource>(m_rows(format));
}

namespace {

// The planner's reasons are written to follow "veltrix: " on the command
// line; in the window each line is a sentence of its own.
std::string asSentences(std::string_view text)
{
    // Each line gets its first ASCII lowercase letter raised and a full stop unless it ends in
    // '.', '!' or '?'; lines are joined with '\n'. For example "bad prefix\nnote!" becomes "Bad
    // prefix.\nNote!".
    std::string out;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string line{text.substr(0, end)};
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.front() >= 'a' && line.front() <= 'z')
            line.front() = static_cast<char>(line.front() - 'a' + 'A');
        if (!line.empty() && line.back() != '.' && line.back() != '!' && line.back() != '?')
            line += '.';
        out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}

} // namespace

// Each refusal carries a message for the user; success gives a table and a note. Tables other than
// a split capture their computed result by value in a function, so rows can be made again in any
// format.
Outcome<PlannerOutcome> computePlannerTable(const PlannerInput &input)
{
    using Result = Outcome<PlannerOutcome>;
    switch (input.mode) {
    case PlannerMode::Split:
    case PlannerMode::Vlsm: {
        // A field that is empty or holds only spaces and tabs gets a prompt instead of the
        // parser's message.
        if (input.network.find_first_not_of(" \t") == std::string::npos)
            return Result::refused(coreText("Planner", "Enter a network, such as 10.0.0.0/8 or 2001:db8::/32."));
        const auto parsed = parseNetwork(input.network);
        if (!parsed)
            return Result::refused(asSentences(parsed.message()));
        // The note from hostBitsNote, made into sentences, goes with both the split and the VLSM
        // table.
        const std::string note = asSentences(hostBitsNote(*parsed));
        if (input.mode == PlannerMode::Split) {
            if (input.amount.find_first_not_of(" \t") == std::string::npos)
                return Result::refused(coreText(
                    "Planner", "Enter the number to split by: subnets, hosts per subnet or the new prefix length."));
            const auto split = planEqualSplit(parsed->network, input.splitBy, input.amount);
            if (!split)
                return Result::refused(asSentences(split.message()));
            return PlannerOutcome{std::make_shared<const PlannerTable>(*split), note};
        }
        const auto plan = planVlsm(parsed->network, input.requests, VlsmOptions{input.pointToPoint31});
        if (!plan)
            return Result::refused(asSentences(plan.message()));
        return PlannerOutcome{
            std::make_shared<const PlannerTable>([plan = *plan](RowFormat format) { return vlsmRows(plan, format); }),
            note};
    }
    case PlannerMode::Range: {
        // A range typed whole in the first field, "10.0.0.3 - 10.0.0.20", as it is written.
        std::string_view first = input.rangeFirst;
        std::string_view last = input.rangeLast;
        if (last.find_first_not_of(" \t") == std::string_view::npos && first.find('-') != std::string_view::npos) {
            last = first.substr(first.find('-') + 1);
            first = first.substr(0, first.find('-'));
        }
        const auto blocks = rangeToBlocks(first, last);
        if (!blocks)
            return Result::refused(asSentences(blocks.message()));
        // A range table is the blocks header, then one row per block; it carries no note.
        return PlannerOutcome{std::make_shared<const PlannerTable>([blocks = *blocks](RowFormat format) {
                                  std::string rows;
                                  appendBlocksHeader(rows, format);
                                  for (const auto &block : blocks)
                                      appendBlockRow(rows, format, block);
                                  return rows;
                              }),
            {}};
    }
    case PlannerMode::Summarize:
    case PlannerMode::Overlaps: {
        const NetworkList list = parseNetworkList(input.list);
        // Any problem refuses the whole list, with every message on a line of its own.
        if (!list.problems.empty()) {
            std::string problems;
            for (const auto &problem : list.problems)
                problems += (problems.empty() ? "" : "\n") + problem.message;
            return Result::refused(asSentences(problems));
        }
        // A list without problems may still hold no networks, which is refused separately.
        if (list.entries.empty())
            return Result::refused(coreText("Planner", "Enter a list of networks, one a line."));
        std::string note;
        for (const auto &each : list.notes)
            note += (note.empty() ? "" : "\n") + each;
        note = asSentences(note);
        if (input.mode == PlannerMode::Summarize) {
            std::vector<Network> networks;
            networks.reserve(list.entries.size());
            // A summary needs only the networks; overlaps keep whole entries, since their rows
            // report line numbers.
            for (const auto &entry : list.entries)
                networks.push_back(entry.network);
            return PlannerOutcome{
                std::make_shared<const PlannerTable>(
                    [summaries = summarize(networks)](RowFormat format) { return summaryRows(summaries, format); }),
                note};
        }
        return PlannerOutcome{
            std::make_shared<const PlannerTable>(
                [overlaps = findOverlaps(list.entries)](RowFormat format) { return overlapRows(overlaps, format); }),
            note};
    }
    }
    // Reached only for a mode value outside the enumerators; the refusal has an empty message.
    return Result::refused({});
}

RowFormat exportFormatForPath(std::string_view path)
{
    // Takes the text from the last dot and lowercases it: "Out.JSON" gives JSON, while "plan.tsv",
    // a name with no dot and "dir.json/file" all give CSV.
    const auto dot = path.rfind('.');
    std::string ending{dot == std::string_view::npos ? std::string_view{} : path.substr(dot)};
    for (auto &c : ending)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".json" ? RowFormat::Json : RowFormat::Csv;
}

namespace {
std::string plannerTitle()
{
    return coreText("Planner", "Network Planner");
}
} // namespace

// A refused input shows its message and leaves the input, table, note and current row as they
// were; success replaces all of them and selects row 0 when the table has rows.
bool PlannerSession::calculate(const PlannerInput &input)
{
    auto outcome = computePlannerTable(input);
    if (!outcome) {
        m_dialogs.messageBox(outcome.message(), plannerTitle());
        return false;
    }
    m_input = input;
    m_table = outcome->table;
    m_note = outcome->note;
    m_current = m_table->lastRow() ? std::optional<Uint128>{0} : std::nullopt;
    // Exactly one row gets the singular wording; the note, when there is one, follows the count.
    m_status = m_table->rowCountText() == "1"
        ? coreText("Planner", "1 row.")
        : filled(coreText("Planner", "%1 rows."), {groupedDigits(m_table->rowCountText())});
    if (!m_note.empty())
        m_status += ' ' + m_note;
    return true;
}

// A parse failure is shown in a message box and gives nullopt.
std::optional<std::vector<VlsmRequest>> PlannerSession::readRequests(std::string_view lines)
{
    auto requests = parseVlsmRequests(lines);
    if (!requests) {
        m_dialogs.messageBox(asSentences(requests.message()), plannerTitle());
        return std::nullopt;
    }
    return std::move(requests.value());
}

// Subnet tables take a subnet number from 0; other tables take a row number from 1, so "3" in a
// VLSM table selects index 2 and "0" is refused. Text that does not parse or lies past the last
// row brings a message naming the valid range.
bool PlannerSession::jumpTo(std::string_view rowText)
{
    if (!m_table)
        return false;
    const auto last = m_table->lastRow();
    const bool subnets = m_table->rowsAreSubnets();
    auto row = parseDecimal128(rowText);
    if (row && !subnets)
        row = *row == 0 ? std::nullopt : std::optional<Uint128>{*row - 1};
    if (!last || !row || *row > *last) {
        const std::string message = !last ? coreText("Planner", "The table has no rows.")
            : subnets
            ? filled(coreText("Planner", "Enter a subnet number from 0 to %1."), {groupedDigits(decimalText128(*last))})
            : filled(coreText("Planner", "Enter a row number from 1 to %1."), {groupedDigits(m_table->rowCountText())});
        m_dialogs.messageBox(message, plannerTitle());
        return false;
    }
    m_current = *row;
    m_status = rowStatus(*row);
    return true;
}

// For subnet k = 4 the status reads "Subnet 4: row 5 of N."; other tables give only the place
// counted from 1.
std::string PlannerSession::rowStatus(Uint128 k) const
{
    if (!m_table)
        return {};
    const std::string place = rowsUpToText(k);
    return m_table->rowsAreSubnets()
        ? filled(coreText("Planner", "Subnet %1: row %2 of %3."),
            {groupedDigits(decimalText128(k)), groupedDigits(place), groupedDigits(m_table->rowCountText())})
        : filled(coreText("Planner", "Row %1 of %2."), {groupedDigits(place), groupedDigits(m_table->rowCountText())});
}

void PlannerSession::copyRows(Uint128 first, Uint128 last)
{
    // Does nothing without a table, with an empty table, or when the span is reversed or runs past
    // the last row.
    if (!m_table || !m_table->lastRow() || first > last || last > *m_table->lastRow())
        return;
    m_dialogs.copyToClipboard(m_table->copyText(first, last));
    m_status = last == first
        ? coreText("Planner", "1 row copied.")
        : filled(coreText("Planner", "%1 rows copied."), {groupedDigits(decimalText128(last - first + 1))});
}

void PlannerSession::exportTable(std::string_view path)
{
    if (!m_table)
        return;
    const auto rows = m_table->exportRows(exportFormatForPath(path));
    const SaveOutcome outcome = m_dialogs.saveFile(path, *rows);
    // A failure shows the reason and keeps the old status; only Saved changes it, so any other
    // outcome leaves the status as it was.
    if (outcome.kind == SaveOutcome::Kind::Failed) {
        m_dialogs.messageBox(
            filled(coreText("Planner", "The table could not be exported to %1: %2"), {path, outcome.reason}),
            plannerTitle());
        return;
    }
    if (outcome.kind == SaveOutcome::Kind::Saved)
        m_status = filled(
            coreText("Planner", "Table exported to %1 (%2 rows)."), {path, groupedDigits(m_table->rowCountText())});
}

void PlannerSession::savePlan(std::string_view path, const PlannerInput &input)
{
    // The input is calculated first, so a plan the planner refuses is never saved, and the table
    // shown becomes this plan's.
    if (!calculate(input))
        return;
    TextSource file(planFileText(input));
    const SaveOutcome outcome = m_dialogs.saveFile(path, file);
    if (outcome.kind == SaveOutcome::Kind::Failed) {
        m_dialogs.messageBox(
            filled(coreText("Planner", "The plan could not be saved to %1: %2"), {path, outcome.reason}),
            plannerTitle());
        return;
    }
    if (outcome.kind == SaveOutcome::Kind::Saved)
        m_status = filled(coreText("Planner", "Plan saved to %1."), {path});
}

bool PlannerSession::openPlan(std::string_view path)
{
    // A refusal from planFileRefusal stops before the file is read.
    if (const auto refused = planFileRefusal(path)) {
        m_dialogs.messageBox(*refused, plannerTitle());
        return false;
    }
    std::ifstream file{std::string{path}, std::ios::binary};
    std::ostringstream text;
    text << file.rdbuf();
    // A file that could not be opened leaves the stream failed, which is taken as a read failure;
    // the table shown stays.
    if (!file) {
        m_dialogs.messageBox(filled(coreText("Planner", "The plan %1 could not be read."), {path}), plannerTitle());
        return false;
    }
    const auto plan = readPlanFile(text.str());
    if (!plan) {
        m_dialogs.messageBox(filled(coreText("Planner", "%1 cannot be opened: %2 The plan shown stays as it is."),
                                 {path, plan.message()}),
            plannerTitle());
        return false;
    }
    // calculate shows its own message when the plan read from the file is refused.
    if (!calculate(*plan))
        return false;
    // Replaces calculate's row count with where the plan came from, followed by the note, when
    // there is one.
    m_status = filled(coreText("Planner", "Plan opened from %1."), {path}) + (m_note.empty() ? "" : " " + m_note);
    return true;
}

} // namespace veltrix
