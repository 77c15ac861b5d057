// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/planner/planner_session.h"

#include "veltrix/planner/plan_file.h"
#include "veltrix/shared/localization.h"
#include "veltrix/shared/text_forms.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace veltrix {

namespace {

// A whole text handed out as one block: the tables made whole are small.
class TextSource final : public BlockSource {
public:
    explicit TextSource(std::string text) : m_text(std::move(text)) {}
    bool nextBlock(std::string &block) override
    {
        block.clear();
        if (m_given)
            return false;
        block.swap(m_text);
        m_given = true;
        return true;
    }
    std::int64_t done() const override { return m_given ? 1 : 0; }
    std::int64_t total() const override { return 1; }

private:
    std::string m_text;
    bool m_given = false;
};

} // namespace

RowFormat exportFormatForPath(std::string_view path)
{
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

// What follows a table's rows in a file, as the status line says it: the
// utilisation of the network, or how many addresses a family's blocks hold.
std::string trailerSentence(const Row &row)
{
    const auto value = [&row](Column column) {
        const Cell *cell = row.cell(column);
        return cell ? cell->value : std::string{};
    };
    if (row.shape == TextShape::Utilisation) {
        const std::string percent = value(Column::Utilisation); // "4.3"
        const auto point = percent.find('.');
        return filled(coreText("Planner", "Utilisation %1: %2 of %3 addresses in use."),
            {filled(coreText("Planner", "%1.%2%"), {percent.substr(0, point), percent.substr(point + 1)}),
                groupedDigits(value(Column::Used)), groupedDigits(value(Column::Total))});
    }
    return filled(
        coreText("Planner", "%1: %2 addresses."), {value(Column::Family), groupedDigits(value(Column::Addresses))});
}
} // namespace

bool PlannerSession::calculate(const PlannerInput &input)
{
    // Numbers are typed as the desktop's language groups them.
    PlannerInput typed = input;
    typed.groupSeparator = m_dialogs.digitGroupSeparator();
    auto outcome = computePlannerTable(typed);
    if (!outcome) {
        m_dialogs.messageBox(asSentences(outcome.message()), plannerTitle());
        return false;
    }
    m_input = input;
    m_table = outcome->table;
    m_note = asSentences(joinedLines(outcome->notes));
    m_current = m_table->lastRow() ? std::optional<Uint128>{0} : std::nullopt;
    m_status = m_table->rowCountText() == "1"
        ? coreText("Planner", "1 row.")
        : filled(coreText("Planner", "%1 rows."), {groupedDigits(m_table->rowCountText())});
    for (const Row &each : m_table->layout().trailer)
        m_status += ' ' + trailerSentence(each);
    if (!m_note.empty())
        m_status += ' ' + m_note;
    if (!outcome->badLines.empty()) {
        // The table is made of the good lines; the user hears of every bad one.
        const std::string badLines = asSentences(joinedLines(outcome->badLines));
        m_note = m_note.empty() ? badLines : m_note + '\n' + badLines;
        m_dialogs.messageBox(
            filled(coreText("Planner", "These lines are left out of the table:\n%1"), {badLines}), plannerTitle());
    }
    return true;
}

std::optional<std::vector<VlsmRequest>> PlannerSession::readRequests(std::string_view lines)
{
    auto requests = parseVlsmRequests(lines);
    if (!requests) {
        m_dialogs.messageBox(asSentences(requests.message()), plannerTitle());
        return std::nullopt;
    }
    return std::move(requests.value());
}

bool PlannerSession::jumpTo(std::string_view rowText)
{
    if (!m_table)
        return false;
    const auto last = m_table->lastRow();
    const bool subnets = m_table->rowsAreSubnets();
    auto row = parseDecimal128(withoutBlanks(rowText), m_dialogs.digitGroupSeparator());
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
    const auto rows = m_table->rows(exportFormatForPath(path));
    const SaveOutcome outcome = m_dialogs.saveFile(path, *rows);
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
    if (!calculate(input))
        return;
    TextSource file(planFileText(input, m_planDocument));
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
    if (const auto refused = planFileRefusal(path)) {
        m_dialogs.messageBox(*refused, plannerTitle());
        return false;
    }
    std::ifstream file{std::string{path}, std::ios::binary};
    std::ostringstream text;
    text << file.rdbuf();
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
    auto blocks = readPlanBlocks(text.str());
    if (!blocks) {
        m_dialogs.messageBox(filled(coreText("Planner", "%1 cannot be opened: %2 The plan shown stays as it is."),
                                 {path, asSentences(blocks.message())}),
            plannerTitle());
        return false;
    }
    if (!calculate(*plan))
        return false;
    m_planDocument = std::move(blocks.value());
    m_status = filled(coreText("Planner", "Plan opened from %1."), {path}) + (m_note.empty() ? "" : " " + m_note);
    return true;
}

} // namespace veltrix
