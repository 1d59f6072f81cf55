// The console reporter of the benchmarks that print a ratio: it keeps the time
// per iteration of every benchmark, the median when the runs are repeated,
// else the single run; a run that reported an error gives no time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // A reporter of one's own does not see --benchmark_color: colour only on a
    // terminal, so that scripts that read the output find plain lines.
    RatioReporter() : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                FMedians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                FSingles[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const
    {
        if (const auto median = FMedians.find(name); median != FMedians.end())
            return median->second;
        const auto single = FSingles.find(name);
        return single != FSingles.end() ? single->second : 0;
    }

private:
    std::map<std::string, double> FMedians;
    std::map<std::string, double> FSingles;
};

}  // namespace benchsupport
