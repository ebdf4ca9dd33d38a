#include <benchmark/benchmark.h>

#include "Classes/UI/Battle/UIBattle.h"
#include "Classes/UI/Scene/Following.h"
#include "bench/BatchFrame.h"
#include "bench/FrameTimes.h"
#include "tests/support/FirstTeam.h"
#include "tools/drive/Driver.h"

namespace {

// A frame of nine adventurers trading blows over the largest town, for half a minute: the rules,
// the battle's scene and the frame painted where it changed, as a window's canvas paints it, on one
// thread by SDL's software renderer. The slowest frame is the first, which decodes and uploads the
// battle's pictures. What a window pays for it is tools/window-cost's.
void FullBattleFrame(benchmark::State& state) {
  constexpr int kRegion = 7;
  drive::Driver driver({.town = drive::Driver::Town::Late});
  Hero& leader = ManFirstTeam(Team::kSlots);
  Dispatch::OnMission(0, kRegion, kRegion);
  for (int second = 0; second < 600 && !IsEngaged(leader); ++second) driver.wait(1);
  Follow(leader);

  engine::Canvas& canvas = BenchCanvas();
  int batches = 0;
  FrameTimes frames;
  for (auto _ : state) {
    frames.start();
    if (!UIBattle::Self() || !leader.team) {
      state.SkipWithError("the battle is not on show");
      break;
    }
    // Neither side may fall.
    for (Team* side : {static_cast<Team*>(leader.team), leader.team->Opponents()}) {
      for (HeroAttr& group : side->groups) {
        if (group.maxHp > 0) group.hp = group.maxHp = 1'000'000;
      }
    }
    driver.frame();
    batches = std::max(batches, BatchFrame(canvas));
    frames.stop();
  }
  state.counters["batches"] = batches;
  frames.report(state);
}
BENCHMARK(FullBattleFrame)
    ->Iterations(Runs(1800))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
