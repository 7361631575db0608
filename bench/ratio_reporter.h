#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Prints the usual table and keeps every run's time per iteration, so that ratios to a reference measured in the
// same run can be printed after it. Benchmarks marked UseRealTime are kept in real time, the others in processor
// time, which is steadier on a shared machine; with repetitions the median counts.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds per iteration of a benchmark, by its full name (e.g. "listing/1e8" or
    // "coreEndToEnd/decrypt:1/real_time").
    std::optional<double> seconds(const std::string& name) const;
    std::optional<double> ratio(const std::string& name, const std::string& reference) const;

private:
    std::map<std::string, std::vector<double>> m_samples;
};

// Prints "name: ratio (goal ≤ goal)" for the median of measured over the median of reference, nothing when either
// did not run.
void printGoal(const RatioReporter& reporter, const std::string& name, const std::string& measured,
               const std::string& reference, double goal);

// Prints "name: ratio (goal ≤ goal)".
void printRatio(const std::string& name, double ratio, double goal);

// Runs the registered benchmarks, then lets printRatios read the reporter.
int runWithRatios(int argc, char** argv, const std::function<void(const RatioReporter&)>& printRatios);

} // namespace bench
