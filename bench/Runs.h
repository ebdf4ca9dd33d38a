#pragma once

#include <cstdlib>

// How many times a benchmark runs, or how many frames it draws: as registered, or once when
// BRACKENHOLT_BENCH_ONCE is set, as the test that runs every benchmark does, so that a crash or a
// fault in any of them fails the tests in seconds.
inline int Runs(int registered) {
  static const bool once = std::getenv("BRACKENHOLT_BENCH_ONCE") != nullptr;
  return once ? 1 : registered;
}
