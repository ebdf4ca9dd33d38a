#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

#include "engine/layout/LayoutRoot.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace {

// Reads a layout, lets it enter and fill itself, makes its texts' pixels and batches a frame.
double MillisecondsToOpen(drive::Driver& driver, const std::string& layout) {
  auto* scene = engine::make<engine::Scene>();
  engine::Director& director = engine::Director::instance();
  director.replaceScene(scene);
  driver.frame();
  engine::Canvas canvas;

  const auto start = std::chrono::steady_clock::now();
  scene->addChild(engine::loadLayout(layout));
  // A dialog starts transparent, and would draw nothing on its very first frame.
  director.step(1.f / 60);
  canvas.begin(director.visibleRect(), director.visibleRect());
  director.draw(canvas);
  canvas.end();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Opens every screen in the middling town. Each has one frame, 16 ms, once its pictures are loaded,
// so it is the best of its openings that counts. The label names the slowest and all over budget.
void OpenEveryScreen(benchmark::State& state) {
  constexpr double kBudgetMs = 16;
  drive::Driver driver({.town = drive::Driver::Town::Mid});
  std::map<std::string, double> best;
  for (auto _ : state) {
    for (const std::string& layout : engine::layoutFiles()) {
      double& time = best.try_emplace(layout, std::numeric_limits<double>::max()).first->second;
      time = std::min(time, MillisecondsToOpen(driver, layout));
    }
  }

  const auto slowest = std::ranges::max_element(best, {}, [](auto& entry) { return entry.second; });
  std::string label = "slowest: " + slowest->first;
  for (const auto& [layout, time] : best) {
    if (time > kBudgetMs) label += ", over budget: " + layout;
  }
  state.counters["screens"] = static_cast<double>(best.size());
  state.counters["slowest_ms"] = slowest->second;
  state.SetLabel(label);
}
BENCHMARK(OpenEveryScreen)->Iterations(5)->Unit(benchmark::kMillisecond);

// The screens that list the whole town, in the largest one: 220 adventurers, ten teams.
void OpenCrowdedScreens(benchmark::State& state, const char* layout) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  double best = std::numeric_limits<double>::max();
  for (auto _ : state) best = std::min(best, MillisecondsToOpen(driver, layout));
  state.counters["best_ms"] = best;
}
BENCHMARK_CAPTURE(OpenCrowdedScreens, Editor, "UITeam2.ccbi")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCrowdedScreens, Map, "UIMisson2.ccbi")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCrowdedScreens, Dispatch, "UIMissonGarrisonView.ccbi")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCrowdedScreens, Book, "UIPokekdex.ccbi")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCrowdedScreens, Achievements, "UIAchievement.ccbi")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
