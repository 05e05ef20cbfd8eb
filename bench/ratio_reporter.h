// A console reporter that also keeps each benchmark's times per iteration, so a program can
// print how much slower one benchmark is than the floor it is measured against.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// Whether a run stopped early (SkipWithError or SkipWithMessage). Google Benchmark 1.8 replaced
// the flag error_occurred with the enum skipped; Debian 12 ships 1.7, Debian 13 1.9.
template <class BenchmarkRun> bool runWasSkipped(const BenchmarkRun& run) {
    if constexpr (requires { run.skipped; })
        return run.skipped != decltype(run.skipped){};
    else
        return run.error_occurred;
}

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Coloured on a terminal only, so that a log file stays plain text.
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || runWasSkipped(run) || run.iterations == 0)
                continue;
            const double iterations = static_cast<double>(run.iterations);
            // Keyed by the function's name: a run with fixed iterations or repetitions adds them to
            // its full name ("BM_X/iterations:5/repeats:3"), which the ratios do not spell.
            Times& times = times_[run.run_name.function_name];
            times.cpu.push_back(run.cpu_accumulated_time / iterations);
            times.real.push_back(run.real_accumulated_time / iterations);
        }
    }

    // Prints "name / floor = ratio" with the target, or nothing when either did not run
    // (filtered out, or failed its own check); a target of 0 prints the ratio alone. The
    // target is judged on CPU time, which other work on a shared machine moves far less than
    // the wall-clock time printed beside it.
    void printRatio(const std::string& name, const std::string& floor, double target) const {
        const auto measured = times_.find(name);
        const auto base = times_.find(floor);
        if (measured == times_.end() || base == times_.end())
            return;
        const double cpu = median(measured->second.cpu) / median(base->second.cpu);
        const double real = median(measured->second.real) / median(base->second.real);
        std::printf("%s / %s = %.2fx CPU time (%.2fx real time)", name.c_str(), floor.c_str(), cpu,
                    real);
        if (target > 0)
            std::printf(", target <= %.2fx: %s", target, cpu <= target ? "met" : "NOT met");
        std::printf("\n");
    }

  private:
    struct Times {
        std::vector<double> cpu;
        std::vector<double> real;
    };

    // Repetitions give several runs of one benchmark; their median stands for it.
    static double median(std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    std::map<std::string, Times> times_;
};
