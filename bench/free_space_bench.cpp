// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The cost of planning around what exists: 10.0.0.0/8 less 100,000 blocks,
// the next free /24 in a /8 with 50,000 used blocks, a plan of 10,000
// requests around 10,000 used blocks, and except and common of two lists of
// a million IPv4 prefixes. `veltrix_free_space_bench --lists DIR` instead
// writes those two lists as files, for timing whole processes.
#include "veltrix/planner/free_space.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace veltrix;

const Network kTenSlash8{IpAddress{AddressFamily::IPv4, 0x0a000000u}, 8};

// Random blocks of /16 to /32 (or inside 10.0.0.0/8, /20 to /32), as routes and assignments run.
std::vector<Network> randomBlocks(std::size_t count, std::uint64_t seed, bool inTen)
{
    std::mt19937_64 random(seed);
    std::vector<Network> blocks;
    blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Uint128 value = inTen ? 0x0a000000u | (random() & 0xffffffu) : random() & 0xffffffffu;
        const int shortest = inTen ? 20 : 16;
        blocks.push_back(
            networkHolding(AddressFamily::IPv4, value, shortest + static_cast<int>(random() % (33 - shortest))));
    }
    return blocks;
}

// count disjoint used blocks in 10.0.0.0/8, /24 to /30, each in a /24 of its own drawn at random.
UsedBlocks randomUsed(std::size_t count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<UsedBlock> blocks;
    std::vector<std::uint32_t> slots(1u << 16);
    for (std::uint32_t i = 0; i < slots.size(); ++i)
        slots[i] = i;
    std::shuffle(slots.begin(), slots.end(), random);
    for (std::size_t i = 0; i < count; ++i) {
        const int prefix = 23 + static_cast<int>(random() % 8);
        const Uint128 value = 0x0a000000u | (Uint128{slots[i]} << 8) | (random() & 0xff);
        blocks.push_back({networkHolding(AddressFamily::IPv4, value, std::max(prefix, 24)),
            std::string("u").append(std::to_string(i)), i + 1});
    }
    return std::move(makeUsedBlocks(kTenSlash8, std::move(blocks)).value());
}

void ExcludeHundredThousandFromSlash8(benchmark::State &run)
{
    const auto taken = randomBlocks(100'000, 3, true);
    for (auto _ : run) {
        auto rest = networkLess(kTenSlash8, taken);
        benchmark::DoNotOptimize(rest);
    }
}
BENCHMARK(ExcludeHundredThousandFromSlash8)->Unit(benchmark::kMillisecond);

void NextFreeSlash24Among50000Used(benchmark::State &run)
{
    const UsedBlocks used = randomUsed(50'000, 5);
    for (auto _ : run) {
        auto found = nextFree(used, 24, 1);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(NextFreeSlash24Among50000Used)->Unit(benchmark::kMillisecond);

void Vlsm10000RequestsAround10000Used(benchmark::State &run)
{
    const UsedBlocks used = randomUsed(10'000, 7);
    std::mt19937_64 random(7);
    std::vector<VlsmRequest> requests;
    for (int i = 0; i < 10'000; ++i)
        requests.push_back({std::string("r").append(std::to_string(i)), std::to_string(random() % 1000 + 1)});
    for (auto _ : run) {
        auto plan = planVlsm(used, requests);
        if (!plan)
            run.SkipWithError(plan.message().c_str());
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(Vlsm10000RequestsAround10000Used)->Unit(benchmark::kMillisecond);

void ListsOfAMillion(benchmark::State &run, bool except)
{
    const auto a = randomBlocks(1'000'000, 11, false);
    const auto b = randomBlocks(1'000'000, 12, false);
    for (auto _ : run) {
        auto blocks = except ? exceptBlocks(a, b) : commonBlocks(a, b);
        benchmark::DoNotOptimize(blocks);
    }
}
BENCHMARK_CAPTURE(ListsOfAMillion, except, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ListsOfAMillion, common, false)->Unit(benchmark::kMillisecond)->Iterations(3);

int writeLists(const std::string &dir)
{
    for (const auto &[name, seed] : {std::pair{"/ipv4-1m-a.txt", 11}, std::pair{"/ipv4-1m-b.txt", 12}}) {
        std::ofstream out(dir + name);
        for (const Network &block : randomBlocks(1'000'000, static_cast<std::uint64_t>(seed), false))
            out << networkText(block) << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--lists") == 0)
        return writeLists(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
