// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/planner_computation.h"

#include "veltrix/localization.h"
#include "veltrix/network_lists.h"
#include "veltrix/planner_records.h"
#include "veltrix/text_forms.h"

#include "list_lines.h"

namespace veltrix {

namespace {

using Result = Outcome<PlannerOutcome>;

bool isEmpty(std::string_view text)
{
    return withoutBlanks(text).empty();
}

// A range as it is written: "A - B", "A-B" or "A B". An IPv6 address has no
// "-", so the first one parts the ends.
std::pair<std::string_view, std::string_view> rangeEnds(std::string_view text)
{
    text = withoutBlanks(text);
    auto parting = text.find('-');
    if (parting == std::string_view::npos)
        parting = text.find_first_of(" \t");
    if (parting == std::string_view::npos)
        return {text, {}};
    return {withoutBlanks(text.substr(0, parting)), withoutBlanks(text.substr(parting + 1))};
}

Result splitOrVlsm(const PlannerInput &input)
{
    if (isEmpty(input.network))
        return Result::refused(coreText("Planner", "Enter a network, such as 10.0.0.0/8 or 2001:db8::/32."));
    const auto parsed = parseNetwork(input.network);
    if (!parsed)
        return Result::refused(parsed.message());
    std::vector<std::string> notes;
    if (parsed->hostBitsSet)
        notes.push_back(hostBitsNote(*parsed));
    if (input.mode == PlannerMode::Split) {
        if (isEmpty(input.amount))
            return Result::refused(coreText(
                "Planner", "Enter the number to split by: subnets, hosts per subnet or the new prefix length."));
        const auto split = planEqualSplit(parsed->network, input.splitBy, input.amount, input.groupSeparator);
        if (!split)
            return Result::refused(split.message());
        return PlannerOutcome{PlannerTable::ofSplit(*split), std::move(notes), {}};
    }
    VlsmOptions options;
    options.pointToPoint31 = input.pointToPoint31;
    options.groupSeparator = input.groupSeparator;
    auto plan = planVlsm(parsed->network, input.requests, options);
    if (!plan)
        return Result::refused(plan.message());
    return PlannerOutcome{vlsmTable(std::move(plan.value())), std::move(notes), {}};
}

Result range(const PlannerInput &input)
{
    if (!isEmpty(input.rangeFirst) || !isEmpty(input.rangeLast)) {
        auto [first, last] = std::pair<std::string_view, std::string_view>{input.rangeFirst, input.rangeLast};
        if (isEmpty(last))
            std::tie(first, last) = rangeEnds(first); // typed whole in the first field
        auto blocks = rangeToBlocks(first, last);
        if (!blocks)
            return Result::refused(blocks.message());
        return PlannerOutcome{blocksTable(std::move(blocks.value())), {}, {}};
    }
    std::vector<RangeBlock> blocks;
    std::vector<std::string> badLines;
    forEachListLine(input.list, [&](std::size_t lineNumber, std::string_view line) {
        const auto [first, last] = rangeEnds(line);
        const auto covered = last.empty()
            ? Outcome<std::vector<Network>>::refused(
                filled(coreText("Planner", "%1 is not a range: give two addresses, as in 10.0.0.3 - 10.0.0.20"),
                    {quotedInput(line)}))
            : rangeToBlocks(first, last);
        if (!covered) {
            badLines.push_back(lineMessage(lineNumber, covered.message()));
            return;
        }
        std::string name{first};
        name += '-';
        name += last;
        for (const Network &block : *covered)
            blocks.push_back({name, block});
    });
    if (blocks.empty())
        return Result::refused(badLines.empty() ? coreText("Planner", "Enter a range, such as 10.0.0.3 - 10.0.0.20.")
                                                : joinedLines(badLines));
    return PlannerOutcome{rangeListTable(std::move(blocks)), {}, std::move(badLines)};
}

Result list(const PlannerInput &input)
{
    NetworkList list = parseNetworkList(input.list);
    std::vector<std::string> badLines;
    for (ListProblem &problem : list.problems)
        badLines.push_back(std::move(problem.message));
    if (list.entries.empty())
        return Result::refused(
            badLines.empty() ? coreText("Planner", "Enter a list of networks, one a line.") : joinedLines(badLines));
    if (input.mode == PlannerMode::Summarize) {
        std::vector<Network> networks;
        networks.reserve(list.entries.size());
        for (const ListEntry &entry : list.entries)
            networks.push_back(entry.network);
        list.entries = {};
        return PlannerOutcome{summaryTable(summarize(std::move(networks))), std::move(list.notes), std::move(badLines)};
    }
    return PlannerOutcome{overlapTable(findOverlaps(list.entries)), std::move(list.notes), std::move(badLines)};
}

} // namespace

Outcome<PlannerOutcome> computePlannerTable(const PlannerInput &input)
{
    switch (input.mode) {
    case PlannerMode::Split:
    case PlannerMode::Vlsm:
        return splitOrVlsm(input);
    case PlannerMode::Range:
        return range(input);
    case PlannerMode::Summarize:
    case PlannerMode::Overlaps:
        return list(input);
    }
    return Result::refused({});
}

std::string asSentences(std::string_view text)
{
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

std::string joinedLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace veltrix
