/*
 * Sets up a town's goods and brings in its people. Entering a slot updates the buildings and
 * grants the starting goods if the slot is empty. Newcomers go through one path: made from a
 * candidate, put at a level if asked, given a delay, perhaps scattered, then handed to
 * EntityManager. The hero counter in the view is refreshed after they are registered.
 */
#include "Classes/FSM/NewTown.h"

#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/ConstructionRewards.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Game_State/VisitStates.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"

namespace {

constexpr int kStartingMaterials[] = {101, 201, 301, 401};
constexpr int kStartingStock = 50;
constexpr int kOrdinaryMaterial = 1;
constexpr int kFreeRefresh = 0;

void GrantStartingGoods(DataManager& town) {
  town.ResetRecruitTime(false);
  town.AddCoin(Tuning::Int("World.GoldBase"_tuning));
  town.AddDiamond(Tuning::Int("World.TokenBase"_tuning), false);
  for (int id : kStartingMaterials) {
    town.UpdateWorldBagItemNum(id, kStartingStock);
    const materialConfig* material = DataHelper::FindMaterial(id);
    // try_emplace leaves an order that is already there as it is.
    if (material && material->kind == kOrdinaryMaterial) town.materialOrders.try_emplace(id);
  }
  // Relies on the building ids from town hall to hotel being consecutive. The maximum keeps a
  // building that is already higher.
  for (int id = BuildingId::kTownHall; id <= BuildingId::kHotel; ++id) {
    town.buildings[id].level = std::max(town.buildings[id].level, 1);
  }
}

// Raised or lowered past its candidate's experience. Without the refresh it would keep the
// strength of its old level until the town is next loaded.
void PutAtLevel(Hero& hero, int level, std::int64_t exp) {
  hero.level = level;
  hero.exp = exp;
  // The total for the next level, not the difference: a hero at level 4 gets the total of level 5.
  hero.nextLevelExp = DataHelper::HeroTotalExpByLev(level + 1);
  hero.RefreshAttr();
}

// A batch walks in five at a time.
float ArrivalDelay(int place) {
  // Place 4 waits 0 + 2 = 2 seconds; place 5 starts the next wave at 3 + 2.5 = 5.5.
  const int wave = place / 5;
  return wave * 3.f + place * 0.5f;
}

void Welcome(std::unique_ptr<Hero> hero, float delay, bool scatter) {
  hero->SetTmpWaitingTime(delay);
  if (scatter) ScatterInTown(hero.get());
  // Has to be last, since the move gives the hero away and leaves the pointer null.
  EntityManager::Instance().RegisterEntity(std::move(hero), true);
}

}  // namespace

void NewTown::InitGame() {
  DataManager& town = DataManager::Instance();
  // Comes before the slot check, so that the first save includes its result.
  UpdateBuildMap(town);
  if (SlotSummary::IsEmpty(UserData::ArchiveIndex())) {
    GrantStartingGoods(town);
    UserData::SetIntValue(SlotKey::kInitialised, 1);
    town.Save();
  } else if (UserData::GetIntValue(SlotKey::kInitialised, SlotKey::kAbsent) == SlotKey::kAbsent) {
    // The town had its goods; only the mark of them was damaged.
    UserData::SetIntValue(SlotKey::kInitialised, 1);
  }
  TownView::Instance().UpdateHeroCount();
}

bool NewTown::InitHero(int count, int leveled, int level, bool scatter) {
  if (count == kFillUp) {
    // In a town at or above that number the count is zero or negative; both loops are then skipped
    // and the result is false.
    count = Tuning::Int("Base.AdventurersNum"_tuning) - EntityManager::Instance().GetCount();
  }
  std::vector<peopleInfo> candidates;
  // Each call appends to the list, so this repeats until there are enough. Candidates beyond count
  // are not used.
  while (std::ssize(candidates) < count) {
    DataHelper::AdventurersAppearQualityRate(kFreeRefresh, candidates);
  }
  for (int i = 0; i < count; ++i) {
    auto hero = MakeNewcomer(candidates[i], HeroClass::kAdventurer, Hero::kOrdinary);
    // These start with exactly the total experience of their level.
    if (i < leveled) PutAtLevel(*hero, level, DataHelper::HeroTotalExpByLev(level));
    Welcome(std::move(hero), ArrivalDelay(i), scatter);
  }
  TownView::Instance().UpdateHeroCount();
  return count > 0;
}

void NewTown::InitGame(const peopleInfo& candidate, int exp, int level, float delay, bool scatter) {
  auto hero = MakeNewcomer(candidate, HeroClass::kAdventurer, Hero::kOrdinary);
  // Level and experience are taken as given, so the caller has to pass a matching pair.
  PutAtLevel(*hero, level, exp);
  Welcome(std::move(hero), delay, scatter);
  TownView::Instance().UpdateHeroCount();
}
