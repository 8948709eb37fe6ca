#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Console reporter that also keeps each benchmark's best time per iteration (the least
// disturbed of its repetitions), so that the engine's figures can be set against the
// reference library's from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints, per operation and size, both times and reference time / engine time
    // (the engine's throughput as a fraction of the reference's).
    void PrintRatios(const std::vector<std::string>& operations, const std::vector<int>& sizes,
                     const std::string& engine, const std::string& reference) const;

    // The best time per iteration of the named run ("operation/side/..."), or 0 when it
    // did not run.
    double BestSeconds(const std::string& name) const;

private:
    std::map<std::string, double> secondsPerIteration;
};
