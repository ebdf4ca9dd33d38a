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

// An empty scene, entered, for a layout to open in.
engine::Scene& EmptyScene(drive::Driver& driver) {
  auto* scene = engine::make<engine::Scene>();
  engine::Director::instance().replaceScene(scene);
  driver.frame();
  return *scene;
}

// Reads a layout, lets it enter the scene and fill itself, and paints its first frame with a canvas
// that has painted nothing before: its texts laid out, its pictures decoded and uploaded where
// they are not yet, every quad not under opaque art rasterised. Nothing is copied from a picture
// kept of an earlier opening, as a window's canvas, which could, does not for a screen that the
// frame before did not show. Wall time.
double MillisecondsToOpen(engine::Scene& scene, const std::string& layout) {
  engine::Director& director = engine::Director::instance();
  engine::Canvas canvas = FreshCanvas();
  const auto start = std::chrono::steady_clock::now();
  scene.addChild(engine::loadLayout(layout));
  // A dialog starts transparent, and would draw nothing on its very first frame.
  director.step(1.f / 60);
  PaintFrame(canvas, director.visibleRect());
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Opens every screen in the middling town, each frame painted whole by the software renderer on
// one thread, so the times are this renderer's and not the window's (tools/window-cost measures
// those). The best of five openings counts: a screen's own pictures, unshown for the rest of a
// round, which is longer than a picture nothing shows is kept, are mostly decoded again, as when a
// player comes back to a screen later. The label names the slowest, and every screen slower than a
// frame at 60 a second: where to look, not a budget. Each opening is one frame, which leaves its
// pictures as a screen's first frame does, beneath what showed before, so the cache keeps them by
// its room for pictures beneath rather than by the seconds a shown one waits: resident_MB is not
// what a player's game holds (tools/window-cost's tour reads that).
void OpenEveryScreen(benchmark::State& state) {
  constexpr double kFrameMs = 1000.0 / 60;
  drive::Driver driver({.town = drive::Driver::Town::Mid});
  std::map<std::string, double> best;
  // The first opening of each also decodes its pictures.
  double slowestFirst = 0;
  for (auto _ : state) {
    for (const std::string& layout : engine::layoutFiles()) {
      const auto [entry, first] = best.try_emplace(layout, std::numeric_limits<double>::max());
      const double time = MillisecondsToOpen(EmptyScene(driver), layout);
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

// The screens that list the whole town, in the largest one: 205 adventurers, 7 teams out. Each is
// opened alone over an empty scene, once the town's own frame has been painted, so that the
// pictures it shares with the town are up, as they are for a player. first_ms is the first
// opening, which also decodes and uploads the screen's own pictures; best_ms the best of the
// openings again, which find them up, as a player's do until the pictures are let go. Both are
// wall time of the opening; the time is the CPU time of the process for the openings alone, the
// first among them.
void OpenCrowdedScreens(benchmark::State& state, const char* layout) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  BatchFrame(BenchCanvas());
  double first = 0;
  double best = std::numeric_limits<double>::max();
  for (auto _ : state) {
    state.PauseTiming();
    engine::Scene& scene = EmptyScene(driver);
    state.ResumeTiming();
    const double time = MillisecondsToOpen(scene, layout);
    if (first == 0) {
      first = time;
    } else {
      best = std::min(best, time);
    }
  }
  state.counters["first_ms"] = first;
  state.counters["best_ms"] = best == std::numeric_limits<double>::max() ? first : best;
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
