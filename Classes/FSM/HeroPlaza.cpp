/*
 * Settles what an event at the plaza does to an adventurer. The table row gives a kind and an
 * amount, the coin, experience or box follows from the kind, and the town log is written last.
 */
#include "Classes/FSM/HeroPlaza.h"

#include "Classes/Config/TextTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/Rewards.h"
#include "engine/base/Random.h"

namespace {

enum EventKind { kStory = 0, kFindsGold, kMakesWish, kOpensBox, kLosesGold };

void DoPalzaEnvetAward(Hero& hero, int kind, int amount, int eventId) {
  switch (kind) {
    case kStory: break;
    case kFindsGold: hero.AddCoin(amount); break;
    case kMakesWish:
      // A wish costs a tuned price; the amount is the experience it brings, and the log gets that
      // number, not the price.
      hero.AddCoin(-Tuning::Int("World.SquareCost"_tuning));
      hero.AddExp(amount);
      break;
    case kOpensBox: Helper::OpenBoxId(hero, amount); break;
    case kLosesGold: hero.AddCoin(-amount); break;
    default: return;
  }
  if (kind == kStory || kind == kOpensBox) {
    WriteTownLog(BuildingId::kPlaza, eventId, hero.LogToken());
  } else {
    WriteTownLog(BuildingId::kPlaza, eventId, hero.LogToken(), amount);
  }
}

}  // namespace

void DoPalzaEnvet(Hero& hero, int group, int index) {
  const int id = MakePlazaEventId(group, index);
  const eventConfig& row = eventConfigMgr::Instance().Get(id);
  const std::vector<int> range = Helper::SplitInts(row.reward1Amount);
  if (range.empty()) return;
  // Two numbers are the bounds of a draw; with any other count the first is taken as it is.
  const int amount =
      range.size() == 2 ? engine::Random::rules().range(range[0], range[1]) : range[0];
  DoPalzaEnvetAward(hero, row.reward1Kind, amount, id);
}
