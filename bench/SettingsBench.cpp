#include <benchmark/benchmark.h>

#include "bench/Runs.h"
#include "engine/storage/Settings.h"
#include "tests/support/TempFolder.h"

namespace {

// A save of a large town; its budget is 5 ms. The CPU column is this thread's alone: setting the
// keys and handing them to the settings' writer, whose SQLite work and sync count in the real time.
void FlushChangedKeys(benchmark::State& state) {
  const TempFolder folder;
  engine::Settings settings;
  settings.open(folder / "settings.db");
  int round = 0;
  for (auto _ : state) {
    const std::string value(1024, static_cast<char>('a' + ++round % 26));
    for (int key = 0; key < 250; ++key) settings.setString("hero" + std::to_string(key), value);
    if (!settings.flush()) state.SkipWithError("the flush failed");
  }
}
BENCHMARK(FlushChangedKeys)->Unit(benchmark::kMillisecond)->Iterations(Runs(100));

}  // namespace
