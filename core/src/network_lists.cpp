// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#include "veltrix/network_lists.h"

#include "list_lines.h"
#include "veltrix/text_forms.h"
#include "wide_bits.h"

#include <algorithm>

namespace veltrix {

namespace {

// Address order; at one address the larger block first.
bool blockBefore(const Network &a, const Network &b)
{
    if (a.family() != b.family())
        return a.family() < b.family();
    if (a.first() != b.first())
        return a.first() < b.first();
    return a.prefix < b.prefix;
}

} // namespace

Outcome<std::vector<Network>> rangeToBlocks(const IpAddress &first, const IpAddress &last)
{
    using Result = Outcome<std::vector<Network>>;
    if (first.family != last.family)
        return Result::refused(
            filled(coreText("Planner", "a range runs between two addresses of one family, not from %1 to %2"),
                {ipAddressText(first), ipAddressText(last)}));
    if (first.value > last.value)
        return Result::refused(filled(coreText("Planner", "a range runs upwards: %1 comes after %2"),
            {ipAddressText(first), ipAddressText(last)}));
    std::vector<Network> blocks;
    appendRangeBlocks(blocks, first.family, first.value, last.value);
    return blocks;
}

Outcome<std::vector<Network>> rangeToBlocks(std::string_view first, std::string_view last)
{
    const auto from = parseIpAddress(withoutBlanks(first));
    if (!from)
        return Outcome<std::vector<Network>>::refused(from.message());
    const auto to = parseIpAddress(withoutBlanks(last));
    if (!to)
        return Outcome<std::vector<Network>>::refused(to.message());
    return rangeToBlocks(*from, *to);
}

NetworkList parseNetworkList(std::string_view text)
{
    NetworkList list;
    list.entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    forEachListLine(text, [&list](std::size_t lineNumber, std::string_view line) {
        const auto parsed = parseNetwork(line, PrefixRule::Optional);
        if (!parsed) {
            list.problems.push_back({lineNumber, lineMessage(lineNumber, parsed.message())});
            return;
        }
        if (parsed->hostBitsSet)
            list.notes.push_back(lineMessage(lineNumber, hostBitsNote(*parsed)));
        list.entries.push_back({parsed->network, lineNumber});
    });
    return list;
}

std::vector<FamilySummary> summarize(const std::vector<Network> &networks)
{
    return summarize(std::vector<Network>(networks));
}

std::vector<FamilySummary> summarize(std::vector<Network> &&networks)
{
    std::vector<Network> sorted = std::move(networks);
    std::sort(sorted.begin(), sorted.end(), blockBefore);
    std::vector<FamilySummary> summaries;
    for (std::size_t i = 0; i < sorted.size();) {
        const AddressFamily family = sorted[i].family();
        FamilySummary summary;
        summary.family = family;
        // The fewest blocks of a union are never more than the blocks it was made of.
        summary.collapsed.reserve(sorted.size() - i);
        const Uint128 lowest = sorted[i].first();
        Uint128 highest = 0;
        // Runs of blocks that nest or touch become one range, and each range its fewest blocks.
        while (i < sorted.size() && sorted[i].family() == family) {
            const Uint128 start = sorted[i].first();
            Uint128 end = sorted[i].last();
            ++i;
            // A run that reaches the family's last address swallows every block after it:
            // end + 1 would wrap to 0 there.
            while (i < sorted.size() && sorted[i].family() == family
                && (end == lastAddressValue(family) || sorted[i].first() <= end + 1)) {
                end = std::max(end, sorted[i].last());
                ++i;
            }
            appendRangeBlocks(summary.collapsed, family, start, end);
            highest = end;
        }
        const int bits = addressBits(family);
        const int prefix = bits - bitLength(lowest ^ highest);
        summary.supernet = networkHolding(family, lowest, prefix);
        summary.exact = summary.collapsed.size() == 1 && summary.collapsed.front() == summary.supernet;
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

std::vector<Overlap> findOverlaps(const std::vector<ListEntry> &entries)
{
    std::vector<const ListEntry *> sorted;
    sorted.reserve(entries.size());
    for (const ListEntry &entry : entries)
        sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](const ListEntry *a, const ListEntry *b) {
        if (a->network == b->network)
            return a->line < b->line;
        return blockBefore(a->network, b->network);
    });
    // Blocks nest or are apart, so the open blocks at any point form one chain,
    // each inside the one before: the stack. Every block still open contains the next.
    std::vector<Overlap> overlaps;
    std::vector<const ListEntry *> open;
    for (const ListEntry *entry : sorted) {
        while (!open.empty()
            && (open.back()->network.family() != entry->network.family()
                || open.back()->network.last() < entry->network.first()))
            open.pop_back();
        for (const ListEntry *outer : open)
            overlaps.push_back({*outer, *entry});
        open.push_back(entry);
    }
    std::sort(overlaps.begin(), overlaps.end(), [](const Overlap &a, const Overlap &b) {
        if (a.outer.line != b.outer.line)
            return a.outer.line < b.outer.line;
        return a.inner.line < b.inner.line;
    });
    return overlaps;
}

} // namespace veltrix
