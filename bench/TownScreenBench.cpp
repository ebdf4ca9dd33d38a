#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "Classes/Battle/BattleManager.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/HelloWorld.h"
#include "Classes/Town/SlotLoading.h"
#include "bench/BatchFrame.h"
#include "bench/FrameTimes.h"
#include "tools/drive/Driver.h"

namespace {

using engine::Director;

// From the saved slot to the first frame painted: the slot loaded, the town's scene made and its
// frame rasterised whole, by a canvas that has painted nothing before, as a window's paints a scene
// that the frame before did not show. The first entering also decodes and uploads the town's
// pictures (first_ms; a player's, from the slot list, finds the ground made there ahead); the
// later ones find them up, as entering again within a session does (again_ms, the best of them).
// Both are wall time; the time is the CPU time of the process, the first entering among them. Its
// goal, 0.3 s from the tap, is a window's: tools/window-cost measures that.
void EnterLateTown(benchmark::State& state) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  double first = 0;
  double again = std::numeric_limits<double>::max();
  for (auto _ : state) {
    engine::Canvas canvas = FreshCanvas();
    const auto start = std::chrono::steady_clock::now();
    ClearSlot(false);
    BattleManager::Instance().Load();
    EntityManager::Instance().Load();
    LoadTown();
    Director::instance().replaceScene(HelloWorld::createScene());
    driver.frame();
    BatchFrame(canvas);
    const double time =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (first == 0) {
      first = time;
    } else {
      again = std::min(again, time);
    }
  }
  state.counters["adventurers"] = EntityManager::Instance().GetCount();
  state.counters["first_ms"] = first;
  state.counters["again_ms"] = again == std::numeric_limits<double>::max() ? first : again;
}
BENCHMARK(EnterLateTown)
    ->Iterations(Runs(5))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A frame of the late town, averaged over a minute with its ticks and its autosave: the rules, the
// scene and the frame painted where it changed, as a window's canvas paints it, on one thread by
// SDL's software renderer. The slowest frame is the first, which decodes and uploads the town's
// pictures. What a window pays for it is tools/window-cost's.
void LateTownFrame(benchmark::State& state) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  driver.wait(30);
  engine::Canvas& canvas = BenchCanvas();
  int batches = 0;
  FrameTimes frames;
  for (auto _ : state) {
    frames.start();
    driver.frame();
    batches = BatchFrame(canvas);
    frames.stop();
  }
  state.counters["batches"] = batches;
  frames.report(state);
}
BENCHMARK(LateTownFrame)
    ->Iterations(Runs(3600))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
