#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const bool realTime = !run.run_name.time_type.empty();
        const double total = realTime ? run.real_accumulated_time : run.cpu_accumulated_time;
        m_samples[run.run_name.str()].push_back(total / static_cast<double>(run.iterations));
    }
}

std::optional<double> RatioReporter::seconds(const std::string& name) const
{
    const auto found = m_samples.find(name);
    if (found == m_samples.end() || found->second.empty())
        return std::nullopt;
    std::vector<double> samples = found->second;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

std::optional<double> RatioReporter::ratio(const std::string& name, const std::string& reference) const
{
    const auto measured = seconds(name);
    const auto base = seconds(reference);
    if (!measured || !base || *base <= 0)
        return std::nullopt;
    return *measured / *base;
}

void printGoal(const RatioReporter& reporter, const std::string& name, const std::string& measured,
               const std::string& reference, double goal)
{
    if (const auto ratio = reporter.ratio(measured, reference))
        printRatio(name, *ratio, goal);
}

void printRatio(const std::string& name, double ratio, double goal)
{
    std::printf("%s: %.2f (goal \u2264 %.2f)\n", name.c_str(), ratio, goal);
}

int runWithRatios(int argc, char** argv, const std::function<void(const RatioReporter&)>& printRatios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(isatty(STDOUT_FILENO) == 1 ? benchmark::ConsoleReporter::OO_Defaults
                                                      : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
