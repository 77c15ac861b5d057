// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Veltrix developers
//
// Starts each probe several times, measures the time until it says "shown"
// and its peak memory, and prints the medians and their ratios to the first.
// Usage: startup_runner RUNS BASELINE_PROBE PROBE...
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
};

bool runOnce(const char *probe, Run &run)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(probe, probe, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string said;
    char buffer[64];
    for (ssize_t got; said.find("shown") == std::string::npos && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    const auto shown = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.milliseconds = std::chrono::duration<double, std::milli>(shown - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    return said.find("shown") != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS BASELINE_PROBE PROBE...\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    const int runs = std::atoi(argv[1]);
    const int probes = argc - 2;
    std::vector<std::vector<double>> times(static_cast<std::size_t>(probes));
    std::vector<std::vector<long>> peaks(static_cast<std::size_t>(probes));
    Run run{};
    for (int p = 0; p < probes; ++p)
        runOnce(argv[p + 2], run); // a first start warms the file cache
    // Round by round, so that a slow spell of the machine weighs on every probe alike.
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < probes; ++p) {
            if (!runOnce(argv[p + 2], run)) {
                std::fprintf(stderr, "%s did not show its window\n", argv[p + 2]);
                return 1;
            }
            times[static_cast<std::size_t>(p)].push_back(run.milliseconds);
            peaks[static_cast<std::size_t>(p)].push_back(run.peakKilobytes);
        }
    }
    const double baseTime = median(times[0]);
    const double baseMemory = static_cast<double>(median(peaks[0])) / 1024.0;
    for (int p = 0; p < probes; ++p) {
        const double time = median(times[static_cast<std::size_t>(p)]);
        const double memory = static_cast<double>(median(peaks[static_cast<std::size_t>(p)])) / 1024.0;
        std::string name = argv[p + 2];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("start-up %-40s %7.1f ms (x%.2f)   peak memory %6.1f MiB (x%.2f)\n", name.c_str(), time,
            time / baseTime, memory, memory / baseMemory);
    }
    return 0;
}
