// A console reporter that also keeps each benchmark's time per iteration, so a program can
// print how much slower one benchmark is than the floor it is measured against.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            seconds_[run.benchmark_name()].push_back(run.real_accumulated_time /
                                                     static_cast<double>(run.iterations));
        }
    }

    // Prints "name / floor = ratio" with the target, or nothing when either did not run
    // (filtered out, or failed its own check). A target of 0 prints the ratio alone.
    void printRatio(const std::string& name, const std::string& floor, double target) const {
        const double measured = medianSeconds(name);
        const double base = medianSeconds(floor);
        if (measured <= 0 || base <= 0)
            return;
        const double ratio = measured / base;
        std::printf("%s / %s = %.2fx", name.c_str(), floor.c_str(), ratio);
        if (target > 0)
            std::printf(" (target <= %.2fx: %s)", target, ratio <= target ? "met" : "NOT met");
        std::printf("\n");
    }

  private:
    // Repetitions give several runs of one benchmark; their median stands for it.
    double medianSeconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        if (found == seconds_.end() || found->second.empty())
            return 0;
        std::vector<double> values = found->second;
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    std::map<std::string, std::vector<double>> seconds_;
};
