// Veltrix — classful IPv4 subnet calculator.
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
    double baseTime = 0;
    double baseMemory = 0;
    for (int p = 2; p < argc; ++p) {
        std::vector<double> times;
        std::vector<long> peaks;
        Run run{};
        runOnce(argv[p], run); // a first start warms the file cache
        for (int i = 0; i < runs; ++i) {
            if (!runOnce(argv[p], run)) {
                std::fprintf(stderr, "%s did not show its window\n", argv[p]);
                return 1;
            }
            times.push_back(run.milliseconds);
            peaks.push_back(run.peakKilobytes);
        }
        const double time = median(times);
        const double memory = static_cast<double>(median(peaks)) / 1024.0;
        if (p == 2) {
            baseTime = time;
            baseMemory = memory;
        }
        std::string name = argv[p];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("start-up %-34s %7.1f ms (x%.2f)   peak memory %6.1f MiB (x%.2f)\n", name.c_str(), time,
                    time / baseTime, memory, memory / baseMemory);
    }
    return 0;
}
