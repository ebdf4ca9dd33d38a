#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

// The CPU time of each frame, all the process's threads, the decoder's included: for the rare slow
// one that a player feels as a stutter.
class FrameTimes {
 public:
  void start() { start_ = Now(); }
  void stop() { times_.push_back(Now() - start_); }

  // Adds the 99th percentile and the slowest frame, in milliseconds, to the benchmark's figures.
  void report(benchmark::State& state) {
    if (times_.empty()) return;
    std::ranges::sort(times_);
    const auto at = std::min(times_.size() - 1, times_.size() * 99 / 100);
    state.counters["p99_ms"] = times_[at];
    state.counters["max_ms"] = times_.back();
  }

 private:
  static double Now() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  double start_ = 0;
  std::vector<double> times_;
};
