// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The cost of a plan document: a /8 split into its 65,536 /24s, and a plan of
// about 100,000 blocks saved, opened, exported and laid out as a picture.
#include "hundred_thousand_blocks.h"

#include "veltrix/planner/plan_document.h"
#include "veltrix/planner/plan_document_export.h"
#include "veltrix/planner/plan_file.h"
#include "veltrix/planner/plan_picture.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrix;

using sample_plans::hundredThousandBlocks;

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
