// Timing for the benchmarks. A figure is a ratio of two times from one run, so that it holds on any machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include <benchmark/benchmark.h>

namespace bench {

template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best time of `measured` over the best time of `baseline`. They take turns, so that other load meets both.
template <class Measured, class Baseline>
double Ratio(int rounds, Measured&& measured, Baseline&& baseline) {
    double bestMeasured = std::numeric_limits<double>::infinity();
    double bestBaseline = bestMeasured;
    for (int round = 0; round < rounds; ++round) {
        bestMeasured = std::min(bestMeasured, Seconds(measured));
        bestBaseline = std::min(bestBaseline, Seconds(baseline));
    }
    return bestMeasured / bestBaseline;
}

// As Ratio, for work that needs a set-up outside its time: each call gives the seconds that it measured itself.
template <class Measured, class Baseline>
double RatioOfTimed(int rounds, Measured&& measured, Baseline&& baseline) {
    double bestMeasured = std::numeric_limits<double>::infinity();
    double bestBaseline = bestMeasured;
    for (int round = 0; round < rounds; ++round) {
        bestMeasured = std::min(bestMeasured, measured());
        bestBaseline = std::min(bestBaseline, baseline());
    }
    return bestMeasured / bestBaseline;
}

inline void Report(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

}  // namespace bench
