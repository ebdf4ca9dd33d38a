#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <map>

#include "bench/BatchFrame.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace {

// The resident memory of this process, in megabytes.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Reads a layout, lets it enter and fill itself, and paints its first frame: its texts laid out,
// its pictures decoded and uploaded where they are not yet, every quad rasterised. Wall time.
double MillisecondsToOpen(drive::Driver& driver, const std::string& layout) {
  auto* scene = engine::make<engine::Scene>();
  engine::Director& director = engine::Director::instance();
  director.replaceScene(scene);
  driver.frame();
  engine::Canvas& canvas = BenchCanvas();

  const auto start = std::chrono::steady_clock::now();
  scene->addChild(engine::loadLayout(layout));
  // A dialog starts transparent, and would draw nothing on its very first frame.
  director.step(1.f / 60);
  PaintFrame(canvas, director.visibleRect());
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Opens every screen in the middling town, each frame painted whole by the software renderer on
// one thread, so the times are this renderer's and not the window's (tools/window-cost measures
// those). The best of the openings counts, once the pictures are loaded. The label names the
// slowest, and every screen slower than a frame at 60 a second: where to look, not a budget.
void OpenEveryScreen(benchmark::State& state) {
  constexpr double kFrameMs = 1000.0 / 60;
  drive::Driver driver({.town = drive::Driver::Town::Mid});
  std::map<std::string, double> best;
  // The first opening of each also decodes its pictures.
  double slowestFirst = 0;
  for (auto _ : state) {
    for (const std::string& layout : engine::layoutFiles()) {
      const auto [entry, first] = best.try_emplace(layout, std::numeric_limits<double>::max());
      const double time = MillisecondsToOpen(driver, layout);
      if (first) slowestFirst = std::max(slowestFirst, time);
      entry->second = std::min(entry->second, time);
    }
  }

  const auto slowest = std::ranges::max_element(best, {}, [](auto& entry) { return entry.second; });
  std::string label = "slowest: " + slowest->first;
  for (const auto& [layout, time] : best) {
    if (time > kFrameMs) label += ", over a frame: " + layout;
  }
  state.counters["screens"] = static_cast<double>(best.size());
  state.counters["slowest_ms"] = slowest->second;
  state.counters["slowest_first_ms"] = slowestFirst;
  state.counters["resident_MB"] = ResidentMegabytes();
  state.SetLabel(label);
}
BENCHMARK(OpenEveryScreen)
    ->Iterations(Runs(5))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The screens that list the whole town, in the largest one: 220 adventurers, 8 teams out.
void OpenCrowdedScreens(benchmark::State& state, const char* layout) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  double best = std::numeric_limits<double>::max();
  for (auto _ : state) best = std::min(best, MillisecondsToOpen(driver, layout));
  state.counters["best_ms"] = best;
}
BENCHMARK_CAPTURE(OpenCrowdedScreens, Editor, "UITeam2.ccbi")
    ->Iterations(Runs(20))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCrowdedScreens, Map, "UIMisson2.ccbi")
    ->Iterations(Runs(20))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCrowdedScreens, Dispatch, "UIMissonGarrisonView.ccbi")
    ->Iterations(Runs(20))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCrowdedScreens, Book, "UIPokekdex.ccbi")
    ->Iterations(Runs(20))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCrowdedScreens, Achievements, "UIAchievement.ccbi")
    ->Iterations(Runs(20))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
