#include <benchmark/benchmark.h>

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
// frame rasterised, with the pictures decoded and uploaded where they are not yet. Its goal, 0.3 s
// from the tap, is a window's: tools/window-cost measures that.
void EnterLateTown(benchmark::State& state) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  engine::Canvas& canvas = BenchCanvas();
  for (auto _ : state) {
    ClearSlot(false);
    BattleManager::Instance().Load();
    EntityManager::Instance().Load();
    LoadTown();
    Director::instance().replaceScene(HelloWorld::createScene());
    driver.frame();
    BatchFrame(canvas);
  }
  state.counters["adventurers"] = EntityManager::Instance().GetCount();
}
BENCHMARK(EnterLateTown)
    ->Iterations(Runs(5))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A frame of the late town, averaged over a minute with its ticks and its autosave: the rules, the
// scene and the whole frame rasterised on one thread by SDL's software renderer. What a window pays
// for it is tools/window-cost's.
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
