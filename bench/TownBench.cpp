#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Classes/Battle/BattleManager.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Town/RulesHooks.h"
#include "Classes/Town/TownLoop.h"
#include "bench/Runs.h"
#include "engine/base/Random.h"
#include "tests/support/PreparedTown.h"

namespace {

// The late town, cut down to that many adventurers, with that many goods on its shelves.
void PrepareLateTown(int heroes, int goods = TownPlan::Late().goods) {
  TownPlan plan = TownPlan::Late();
  plan.teamsOut = plan.teamsOut * heroes / plan.heroes;
  plan.heroes = heroes;
  plan.goods = goods;
  InstallRulesHooks();
  FillTableTexts(Language::English);
  engine::Random::rules().seed(1);
  PrepareTown(plan);
}

// One tick of battles and adventurers, averaged over half an hour. Budget at 205: 0.5 ms. The town
// at each size is the late one scaled: its adventurers, their levels spread alike, and a team of
// five out in the late town's share, 7 for 205, rounded down: 1, 3, 5 and 7 teams. Which dungeons
// the teams are in still differs: the hardest first, and the last one of the seven on an
// expedition.
void TownTick(benchmark::State& state) {
  PrepareLateTown(static_cast<int>(state.range(0)));
  const TownLoop loop;
  double battles = 0;
  for (auto _ : state) {
    loop.Tick(TownLoop::kInterval);
    battles += BattleManager::Instance().GetCount();
  }
  state.counters["battles"] = {battles, benchmark::Counter::kAvgIterations};
}
BENCHMARK(TownTick)
    ->Args({55})
    ->Args({110})
    ->Args({165})
    ->Args({TownPlan::Late().heroes})
    ->Iterations(Runs(18'000))
    ->Unit(benchmark::kMicrosecond);

// The longest replay of time away, with so many adventurers and goods on the shelves. Budget at
// 205 and 2,000: 500 ms. The town should cost no more with 8,000 goods than with 500, and half as
// much with half the adventurers.
void CatchUp(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    PrepareLateTown(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.ResumeTiming();
    TownLoop loop;
    loop.BeginCatchUp(1800);
    while (loop.ReplayStep()) {
    }
  }
}
BENCHMARK(CatchUp)
    ->ArgsProduct({{TownPlan::Late().heroes / 2, TownPlan::Late().heroes}, {500, 2000, 8000}})
    ->Iterations(Runs(3))
    ->Unit(benchmark::kMillisecond);

// Wall time of one catch-up in the late town.
double CatchUpMs(int goods) {
  PrepareLateTown(TownPlan::Late().heroes, goods);
  const auto start = std::chrono::steady_clock::now();
  TownLoop loop;
  loop.BeginCatchUp(1800);
  while (loop.ReplayStep()) {
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The catch-up in the late town with 500 goods and with 8,000, in turns, so that a machine
// that slows down or speeds up in the meantime weighs on both alike; CatchUp runs one after the
// other. Medians of each and how many times the first the second takes (goal: at most 1.2).
void CatchUpWithMoreGoods(benchmark::State& state) {
  std::vector<double> few;
  std::vector<double> many;
  for (auto _ : state) {
    for (int pair = 0; pair < Runs(9); ++pair) {
      few.push_back(CatchUpMs(500));
      many.push_back(CatchUpMs(8000));
    }
  }
  state.counters["ms_500"] = Median(few);
  state.counters["ms_8000"] = Median(many);
  state.counters["times"] = Median(many) / Median(few);
}
BENCHMARK(CatchUpWithMoreGoods)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
