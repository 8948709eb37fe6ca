/*
 * Records run times on their way to the console and sets them against each other. ReportRuns fills
 * a map from run name to lowest seconds per iteration; PrintRatios and BestSeconds only read it,
 * so they have nothing to show until runs have been reported.
 */
#include "bench/RatioReporter.hpp"

#include <algorithm>
#include <cstdio>

namespace {

// The name Google Benchmark gives a run: "operation/side/n".
std::string RunName(const std::string& operation, const std::string& side, int n)
{
    std::string name = operation;
    name.append("/").append(side).append("/").append(std::to_string(n));
    return name;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Aggregates such as the mean have another run type, and zero iterations would divide by
        // zero below.
        if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred) {
            continue;
        }
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        // An existing entry is left as it is and returned, so times of 0.5 and then 0.4 end as
        // 0.4.
        const auto [entry, added] = secondsPerIteration.emplace(run.benchmark_name(), seconds);
        if (!added) {
            entry->second = std::min(entry->second, seconds);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::PrintRatios(const std::vector<std::string>& operations, const std::vector<int>& sizes,
                                const std::string& engine, const std::string& reference) const
{
    std::printf("\n%-14s %6s %14s %14s %8s\n", "operation", "n", (engine + " ms").c_str(), (reference + " ms").c_str(),
                "ratio");
    for (const std::string& operation : operations) {
        for (int n : sizes) {
            const auto ours = secondsPerIteration.find(RunName(operation, engine, n));
            const auto theirs = secondsPerIteration.find(RunName(operation, reference, n));
            // A ratio needs both sides, so a pair with one missing gets no row.
            if (ours == secondsPerIteration.end() || theirs == secondsPerIteration.end()) {
                continue;
            }
            // With 2 ms for the engine and 1 ms for the reference the ratio is 0.5.
            std::printf("%-14s %6d %14.3f %14.3f %8.3f\n", operation.c_str(), n, ours->second * 1e3,
                        theirs->second * 1e3, theirs->second / ours->second);
        }
    }
}

double RatioReporter::BestSeconds(const std::string& name) const
{
    const auto entry = secondsPerIteration.find(name);
    return entry == secondsPerIteration.end() ? 0.0 : entry->second;
}
