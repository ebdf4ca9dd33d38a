#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Shelves.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/Town/RulesHooks.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/Town/SlotLoading.h"
#include "bench/BatchFrame.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "tools/drive/Driver.h"

namespace {

constexpr int kAdventurers = 220;
constexpr int kShelfRecords = 4000;

void AddVeteran(const peopleInfo& recruit, const std::vector<int>& items) {
  EntityManager& registry = EntityManager::Instance();
  Hero& hero = registry.RegisterEntity(
      std::make_unique<Hero>(registry.GetMaxId() + 1, recruit.classId, Hero::kOrdinary), false);
  hero.UpdateBaseInfo(&recruit);
  for (int i = 0; i < 20; ++i) {
    const int item = engine::Random::rules().pick(items);
    ++hero.bag[item];
    hero.equipment[DataHelper::FilterItems2(item) - 1] = item;
  }
}

// The largest town there can be, saved in a store without a file.
void BuildLargestTown() {
  InstallRulesHooks();
  FillTableTexts(Language::English);
  engine::Random::rules().seed(1);
  engine::Settings::instance().reset();
  LoadSlot();

  DataManager& town = DataManager::Instance();
  town.ForTest();
  std::vector<int> items;
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    town.formulas.push_back(id);
    if (!itemConfigMgr::Instance().contains(ItemRowOf(id))) continue;
    items.push_back(id);
    town.worldBag[id] = 25;
  }

  std::vector<peopleInfo> recruits;
  while (recruits.size() < kAdventurers) DataHelper::AdventurersAppearQualityRate(1, recruits);
  for (int i = 0; i < kAdventurers; ++i) AddVeteran(recruits[i], items);
  for (int i = 0; i < kShelfRecords; ++i) {
    Shelf::AddShelfItem(i % kAdventurers, engine::Random::rules().pick(items), 1000 + i);
  }
  for (int log = 0; log <= BuildingId::kSkillUnion; ++log) {
    town.logs[log].assign(500, "12|i11120|c2&h30|350");
  }
  DataManager::Instance().Save();
}

// Saves the late town again and again, every adventurer changed since the last save. With
// `timeFlush` false the store's writer is let finish outside the timing, so that each save finds it
// idle as the autosave does.
void SaveLargestTownRepeatedly(benchmark::State& state, bool timeFlush) {
  const auto folder = std::filesystem::temp_directory_path() / "brackenholt-save-bench";
  std::filesystem::create_directories(folder);
  BuildLargestTown();
  engine::Settings::instance().open(folder / "settings.db");

  for (auto _ : state) {
    for (const auto& [id, hero] : EntityManager::Instance().Entities()) ++hero->coin;
    ++DataManager::Instance().shelves[kTownSeller].front()->price;
    DataManager::Instance().Save();
    if (!timeFlush) state.PauseTiming();
    engine::Settings::instance().flush();
    if (!timeFlush) state.ResumeTiming();
  }
  engine::Settings::instance().reset();
  std::filesystem::remove_all(folder);
}

// The main thread's part of a save in the store: every section and every adventurer serialised,
// the sections on the save's helper thread while the game's thread writes the adventurers, the
// changes handed to the store's writer. Wall time of that part. Budget: 4 ms. The frame that saves
// waits for this and for asking the pictures that nothing shows to be let go, which a town with no
// screen, as this one is, skips: SaveLateTown times the two together.
void SaveLargestTown(benchmark::State& state) {
  SaveLargestTownRepeatedly(state, false);
}
BENCHMARK(SaveLargestTown)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same save until it is on disk, the writer's transaction and sync included.
void SaveLargestTownToDisk(benchmark::State& state) {
  SaveLargestTownRepeatedly(state, true);
}
BENCHMARK(SaveLargestTownToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// The late town of the driver, in its own data folder, played for a minute with every frame drawn
// and rasterised: the HUD's autosave falls in one of them. Its first second is drawn untimed, so
// that the town's pictures are up and the minute holds no first frame. The driver waits for the
// store's writer at the start of each frame, which a game's frame never does: the writer is
// waited for before the frame's clock starts, so that the frame after a save counts no disk. Wall
// time of the slowest frame in which a flush took the store's changes (save_ms), of the slowest
// frame of all and of the usual one. The budget, 4 ms, is for what the save adds to its frame:
// save_ms less median_ms.
void LateTownFrameWithSave(benchmark::State& state) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  engine::Canvas& canvas = BenchCanvas();
  for (int frame = 0; frame < Runs(60); ++frame) {
    driver.frame();
    BatchFrame(canvas);
  }
  engine::Settings& store = engine::Settings::instance();
  double withSave = 0;
  int saves = 0;
  std::vector<double> frames;
  for (auto _ : state) {
    for (int frame = 0; frame < Runs(60 * 60); ++frame) {
      const bool unflushed = store.hasUnflushedChanges();
      store.waitForWrites();
      const auto start = std::chrono::steady_clock::now();
      driver.frame();
      BatchFrame(canvas);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      frames.push_back(ms);
      if (unflushed && !store.hasUnflushedChanges()) {
        ++saves;
        withSave = std::max(withSave, ms);
      }
    }
  }
  std::ranges::sort(frames);
  state.counters["save_ms"] = withSave;
  state.counters["saves"] = saves;
  state.counters["max_ms"] = frames.back();
  state.counters["median_ms"] = frames[frames.size() / 2];
}
BENCHMARK(LateTownFrameWithSave)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The late town of the driver saved again and again, every adventurer changed since the last save,
// as the HUD's autosave saves it: the sections (on the save's helper thread, beside the
// adventurers) and the adventurers written and handed to the store's writer, and the pictures
// that nothing shows asked to be let go (TownView::PurgeUnusedPictures), which the frames after
// the save do, a few each, and the largest town, having no screen, never asks. The town's first
// second is drawn and the screens that list it are opened and closed over it, so that the texture
// cache holds what a player's does. The writer is let finish outside the timing. Wall time of the
// whole save: the part the frame waits for.
// unclocked_ms: the most of a save that the frame log's clock of saves (Settings::savingTime())
// left out, so that tools/window-cost's longest save is the whole of what a frame waited for.
void SaveLateTown(benchmark::State& state) {
  drive::Driver driver({.town = drive::Driver::Town::Late});
  engine::Canvas& canvas = BenchCanvas();
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver.frame();
      BatchFrame(canvas);
    }
  };
  play(Runs(60));
  for (const char* layout : {"UITeam2.ccbi", "UIMisson2.ccbi", "UIMissonGarrisonView.ccbi",
                             "UIPokekdex.ccbi", "UIAchievement.ccbi"}) {
    engine::Node* screen = engine::loadLayout(layout);
    engine::Director::instance().runningScene()->addChild(screen);
    play(Runs(30));
    screen->removeFromParent();
    play(1);
  }
  engine::Settings& store = engine::Settings::instance();
  double unclocked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store.waitForWrites();
    for (const auto& [id, hero] : EntityManager::Instance().Entities()) ++hero->coin;
    const auto inStore = engine::Settings::savingTime();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    DataManager::Instance().Save();
    const auto spent = std::chrono::steady_clock::now() - start;
    unclocked = std::max(unclocked, std::chrono::duration<double, std::milli>(
                                        spent - (engine::Settings::savingTime() - inStore))
                                        .count());
  }
  state.counters["unclocked_ms"] = unclocked;
}
BENCHMARK(SaveLateTown)->Iterations(Runs(200))->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadLargestTown(benchmark::State& state) {
  BuildLargestTown();
  for (auto _ : state) LoadSlot();
}
BENCHMARK(LoadLargestTown)->Unit(benchmark::kMillisecond);

void ArchiveLargestTown(benchmark::State& state) {
  BuildLargestTown();
  for (auto _ : state) benchmark::DoNotOptimize(SlotArchive::Make());
}
BENCHMARK(ArchiveLargestTown)->Unit(benchmark::kMillisecond);

}  // namespace
