// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The cost of a plan document: a /8 split into its 65,536 /24s, and a plan of
// about 100,000 blocks saved, opened, exported and laid out as a picture.
#include "veltrix/planner/plan_document.h"
#include "veltrix/planner/plan_document_export.h"
#include "veltrix/planner/plan_file.h"
#include "veltrix/planner/plan_picture.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrix;

// 10.0.0.0/8 in /24s, and 49,152 of those in quarters: 1 + 65,536 + 2 × 16,384... about 100,000 blocks.
PlanDocument hundredThousandBlocks()
{
    PlanDocument document;
    document.addParent("10.0.0.0/8");
    document.split({0}, 65'536);
    for (std::size_t k = 0; k < 16'384; ++k) {
        document.split({0, k}, 2);
        document.edit({0, k, 0}, {.name = "vlan" + std::to_string(k), .note = "floor " + std::to_string(k % 40)});
    }
    return document;
}

void SplitSlash8IntoSlash24s(benchmark::State &run)
{
    for (auto _ : run) {
        PlanDocument document;
        document.addParent("10.0.0.0/8");
        benchmark::DoNotOptimize(document.split({0}, 65'536));
    }
}
BENCHMARK(SplitSlash8IntoSlash24s)->Unit(benchmark::kMillisecond);

void SaveHundredThousandBlocks(benchmark::State &run)
{
    const PlanDocument document = hundredThousandBlocks();
    run.counters["blocks"] = static_cast<double>(document.blockCount());
    for (auto _ : run)
        benchmark::DoNotOptimize(planFileText(PlannerInput{}, document));
}
BENCHMARK(SaveHundredThousandBlocks)->Unit(benchmark::kMillisecond);

void OpenHundredThousandBlocks(benchmark::State &run)
{
    const std::string text = planFileText(PlannerInput{}, hundredThousandBlocks());
    run.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : run)
        benchmark::DoNotOptimize(readPlanBlocks(text));
}
BENCHMARK(OpenHundredThousandBlocks)->Unit(benchmark::kMillisecond);

void ExportHundredThousandBlocksAsCsv(benchmark::State &run)
{
    const PlanDocument document = hundredThousandBlocks();
    for (auto _ : run)
        benchmark::DoNotOptimize(planDocumentText(document, PlanFormat::Csv));
}
BENCHMARK(ExportHundredThousandBlocksAsCsv)->Unit(benchmark::kMillisecond);

void PictureOfHundredThousandBlocks(benchmark::State &run)
{
    const PlanDocument document = hundredThousandBlocks();
    for (auto _ : run)
        benchmark::DoNotOptimize(planPicture(document, 1200));
}
BENCHMARK(PictureOfHundredThousandBlocks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
