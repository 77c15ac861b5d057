// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
#pragma once

// The list tools: an address range as CIDR blocks, a list of networks
// summarised, and the pairs of a list that overlap. Both families, each
// apart. All pure: CIDR blocks either nest or are disjoint, so every one of
// these is a sort and one sweep, never a comparison of all pairs.

#include "veltrix/network_plan.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

// The fewest CIDR blocks that cover exactly first to last, in address order.
// Both of one family and first ≤ last, or refused.
Outcome<std::vector<Network>> rangeToBlocks(const IpAddress &first, const IpAddress &last);
// The same from the two addresses as typed.
Outcome<std::vector<Network>> rangeToBlocks(std::string_view first, std::string_view last);

// ---- Lists of networks ----

struct ListEntry {
    Network network;
    std::size_t line = 0; // from 1
};

struct ListProblem {
    std::size_t line = 0;
    std::string message; // "line 4: 10.0.0.300 is not an IPv4 or IPv6 network" and the like
};

struct NetworkList {
    std::vector<ListEntry> entries; // in the order read
    std::vector<std::string> notes; // entries with host bits set, each with its line
    std::vector<ListProblem> problems; // lines that are not networks
};

// One entry a line (a network or a bare address, either family); "#" starts a
// comment, whole line or trailing; blank lines are skipped; LF or CR LF.
// Every line is read: problems are collected, not fatal.
NetworkList parseNetworkList(std::string_view text);

// ---- Summarise ----

struct FamilySummary {
    AddressFamily family = AddressFamily::IPv4;
    std::vector<Network> collapsed; // nested and adjacent blocks merged, in address order
    Network supernet; // the single smallest block that covers all of them
    bool exact = false; // the supernet covers nothing else
};

// One summary a family present, IPv4 first.
std::vector<FamilySummary> summarize(const std::vector<Network> &networks);
// The same, sorting the list given in place of a copy.
std::vector<FamilySummary> summarize(std::vector<Network> &&networks);

// ---- Overlaps ----

// outer contains inner; for equal networks outer is the one read first.
struct Overlap {
    ListEntry outer;
    ListEntry inner;
};

// Every overlapping pair, ordered by the outer's line, then the inner's.
std::vector<Overlap> findOverlaps(const std::vector<ListEntry> &entries);

} // namespace veltrix
