// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Test-only: the computations for planning around used blocks, driven from
// standard input so that a script can check them against another
// implementation. Each case is a head line, its lists (split by "--") and
// "end"; each answer is its lines and "end", or "refused" and "end".
//   less NET | except | common | count | nextfree NET PREFIX COUNT
//   vlsm NET largest|listed GROWTH none|aws|azure|gcp|oci   (used blocks -- name=amount lines)
//   cloud PROVIDER SUBNET
#include "veltrix/planner/cloud_rules.h"
#include "veltrix/planner/free_space.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace veltrix;

std::vector<Network> networksOf(const std::vector<std::string> &lines)
{
    std::vector<Network> out;
    for (const std::string &line : lines)
        out.push_back(parseNetwork(line, PrefixRule::Optional)->network);
    return out;
}

std::string textOf(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

void printBlocks(const std::vector<Network> &blocks)
{
    for (const Network &block : blocks)
        std::cout << networkText(block) << '\n';
}

void answer(const std::string &head, const std::vector<std::vector<std::string>> &lists)
{
    std::istringstream words(head);
    std::string kind;
    words >> kind;
    const auto list = [&lists](std::size_t i) { return i < lists.size() ? lists[i] : std::vector<std::string>{}; };
    if (kind == "less") {
        std::string network;
        words >> network;
        printBlocks(networkLess(parseNetwork(network)->network, networksOf(list(0))));
    } else if (kind == "except" || kind == "common") {
        const auto a = networksOf(list(0));
        const auto b = networksOf(list(1));
        printBlocks(kind == "except" ? exceptBlocks(a, b) : commonBlocks(a, b));
    } else if (kind == "count") {
        const auto counted = coveredAddresses(networksOf(list(0)));
        std::cout << addressCountText(counted.ipv4) << '\n' << addressCountText(counted.ipv6) << '\n';
    } else if (kind == "nextfree") {
        std::string network;
        int prefix = 0;
        std::size_t count = 0;
        words >> network >> prefix >> count;
        const auto used = parseUsedBlocks(textOf(list(0)), parseNetwork(network)->network);
        const auto found = used ? nextFree(*used, prefix, count) : Outcome<FreeBlocks>::refused(used.message());
        if (!found) {
            std::cout << "refused\n";
            return;
        }
        std::cout << addressCountText(found->available) << '\n';
        printBlocks(found->blocks);
    } else if (kind == "vlsm") {
        std::string network, order, cloud;
        unsigned growth = 0;
        words >> network >> order >> growth >> cloud;
        VlsmOptions options;
        options.order = order == "listed" ? VlsmOrder::AsListed : VlsmOrder::LargestFirst;
        options.growthPercent = growth;
        options.cloud = parseCloudProvider(cloud);
        const auto used = parseUsedBlocks(textOf(list(0)), parseNetwork(network)->network);
        const auto requests = parseVlsmRequests(textOf(list(1)));
        const auto plan = used && requests ? planVlsm(*used, *requests, options) : Outcome<VlsmPlan>::refused("");
        if (!plan) {
            std::cout << "refused\n";
            return;
        }
        for (const auto &allocation : plan->allocations)
            std::cout << allocation.name << ' ' << networkText(allocation.facts.network) << '\n';
    } else if (kind == "cloud") {
        std::string provider, subnet;
        words >> provider >> subnet;
        const auto rule = parseCloudProvider(provider);
        const Network network = parseNetwork(subnet)->network;
        if (!rule || !checkCloudSubnet(*rule, network)) {
            std::cout << "refused\n";
            return;
        }
        for (const IpAddress &address : cloudReservedAddresses(*rule, network))
            std::cout << ipAddressText(address) << '\n';
        std::cout << decimalText128(cloudUsableHosts(*rule, network)) << '\n';
    } else {
        std::cout << "refused\n";
    }
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        const std::string head = line;
        std::vector<std::vector<std::string>> lists(1);
        while (std::getline(std::cin, line) && line != "end") {
            if (line == "--")
                lists.emplace_back();
            else
                lists.back().push_back(line);
        }
        answer(head, lists);
        std::cout << "end\n";
    }
    return 0;
}
