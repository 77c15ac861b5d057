// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// The listing's cost: the first page of every plan, one page forwards and
// back in the middle of the largest plan, and a walk through all its pages.
#include "calculator_fixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace veltrix;
using testing::CalculatorRig;

struct Bench : CalculatorRig {
    explicit Bench(const char *address)
    {
        dialogs.recording = false;
        enterAddress(address);
    }
    // A plan by bits borrowed, as the user asks for it: the prompt, the summary and the first page.
    void applyPlan(const PlanRow &row)
    {
        dialogs.answer(std::to_string(row.bitsBorrowed));
        act(UserEvent::PlanByBits);
    }
};

const char *addressOf(AddressClass addressClass)
{
    return addressClass == AddressClass::A ? "10.1.2.3"
        : addressClass == AddressClass::B  ? "172.16.5.9"
                                           : "192.168.1.77";
}

void FirstPage(benchmark::State &run, AddressClass addressClass, std::size_t row)
{
    Bench bench(addressOf(addressClass));
    const PlanRow &plan = planTable(addressClass)[row];
    for (auto _ : run) {
        bench.applyPlan(plan);
        benchmark::DoNotOptimize(bench.display.text(Field::ListingStatus).size());
    }
    run.counters["entries"] = static_cast<double>(plan.usableSubnets < 62 ? plan.usableSubnets : 62);
}

const PlanRow &largestPlan()
{
    return planTable(AddressClass::A).back();
}

// Pages in the middle of the plan with 4,194,302 subnets.
void middleOfLargestPlan(Bench &bench)
{
    bench.applyPlan(largestPlan());
    for (int page = 1; page < 33825; ++page)
        bench.next();
}

// One page forwards or back; back at the middle whenever the walk reaches an end.
void PageLargestPlan(benchmark::State &run, PagingButton button)
{
    Bench bench("10.1.2.3");
    middleOfLargestPlan(bench);
    for (auto _ : run) {
        if (!bench.display.pagingEnabled(button)) {
            run.PauseTiming();
            middleOfLargestPlan(bench);
            run.ResumeTiming();
        }
        bench.act(button == PagingButton::NextPage ? UserEvent::NextPage : UserEvent::PrevPage);
    }
}

// A jump in the plan with 4,194,302 subnets: to its last subnet, or to the subnet that holds a host near its end.
void JumpInLargestPlan(benchmark::State &run, UserEvent jump, const char *answer)
{
    Bench bench("10.1.2.3");
    bench.applyPlan(largestPlan());
    for (auto _ : run) {
        bench.dialogs.answer(answer);
        bench.act(jump);
    }
    if (bench.cursor().foundSubnet == 0)
        run.SkipWithError("the jump found no subnet");
}

void FullWalkLargestPlan(benchmark::State &run)
{
    Bench bench("10.1.2.3");
    long pages = 0;
    for (auto _ : run) {
        bench.applyPlan(largestPlan());
        pages = 1;
        while (bench.display.pagingEnabled(PagingButton::NextPage)) {
            bench.next();
            ++pages;
        }
    }
    run.counters["pages"] = static_cast<double>(pages);
}

void registerAll()
{
    for (const auto addressClass : {AddressClass::A, AddressClass::B, AddressClass::C}) {
        const auto table = planTable(addressClass);
        const char letter = addressClass == AddressClass::A ? 'A' : addressClass == AddressClass::B ? 'B' : 'C';
        for (std::size_t row = 0; row < table.size(); ++row) {
            const std::string name
                = std::string{"FirstPage/Class"} + letter + "/" + std::to_string(table[row].bitsBorrowed) + "bits";
            benchmark::RegisterBenchmark(name.c_str(), FirstPage, addressClass, row)
                ->Unit(benchmark::kMicrosecond)
                ->ComputeStatistics("min",
                    [](const std::vector<double> &times) { return *std::min_element(times.begin(), times.end()); });
        }
    }
    benchmark::RegisterBenchmark("NextPage/LargestPlan/Middle", PageLargestPlan, PagingButton::NextPage)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PrevPage/LargestPlan/Middle", PageLargestPlan, PagingButton::PrevPage)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("GoToLastSubnet/LargestPlan", JumpInLargestPlan, UserEvent::GoToSubnet, "4194302")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("GoToSubnet/LargestPlan/Middle", JumpInLargestPlan, UserEvent::GoToSubnet, "2097152")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        "FindHost/LargestPlan/LastSubnet", JumpInLargestPlan, UserEvent::FindHost, "10.255.255.249")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FullWalk/LargestPlan", FullWalkLargestPlan)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
