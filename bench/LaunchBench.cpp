#include <benchmark/benchmark.h>

#include <optional>

#include "bench/BatchFrame.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace {

// From an empty data folder to the title screen's first frame painted: the game launched, its
// layout read, and its pictures decoded, uploaded and rasterised. The budget is 500 ms. Only a
// process's first launch is cold, so run this one alone.
void LaunchToLoginScreen(benchmark::State& state) {
  std::optional<drive::Driver> driver;
  for (auto _ : state) {
    driver.emplace(drive::Driver::Options{});
    PaintFrame(BenchCanvas(), engine::Director::instance().visibleRect());
  }
}
BENCHMARK(LaunchToLoginScreen)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
