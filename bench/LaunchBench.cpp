#include <benchmark/benchmark.h>

#include <optional>

#include "bench/BatchFrame.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace {

// From an empty data folder to the first batched frame of the title screen, with its pictures
// decoded. The budget is 500 ms. Only a process's first launch is cold, so run this one alone.
void LaunchToLoginScreen(benchmark::State& state) {
  std::optional<drive::Driver> driver;
  for (auto _ : state) {
    driver.emplace(drive::Driver::Options{});
    engine::Director& director = engine::Director::instance();
    engine::Canvas& canvas = BenchCanvas();
    canvas.begin(director.visibleRect(), director.visibleRect());
    director.draw(canvas);
    canvas.end();
    canvas.paint();
  }
}
BENCHMARK(LaunchToLoginScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
