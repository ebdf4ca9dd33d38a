#include "Classes/Config/TextTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/Hero.h"
#include "engine/base/Random.h"

namespace {

enum EventKind { kStory = 0, kFindsGold, kMakesWish, kOpensBox, kLosesGold };

}  // namespace

void Hero::DoPalzaEnvet(int group, int index) {
  const int id = MakePlazaEventId(group, index);
  const eventConfig& row = eventConfigMgr::Instance().Get(id);
  const std::vector<int> range = Helper::SplitInts(row.reward1Amount);
  if (range.empty()) return;
  const int amount =
      range.size() == 2 ? engine::Random::rules().range(range[0], range[1]) : range[0];
  DoPalzaEnvetAward(row.reward1Kind, amount, id);
}

void Hero::DoPalzaEnvetAward(int kind, int amount, int eventId) {
  switch (kind) {
    case kStory: break;
    case kFindsGold: AddCoin(amount); break;
    case kMakesWish:
      AddCoin(-Tuning::Int("World.SquareCost"));
      AddExp(amount);
      break;
    case kOpensBox: OpenBoxId(amount); break;
    case kLosesGold: AddCoin(-amount); break;
    default: return;
  }
  if (kind == kStory || kind == kOpensBox) {
    WriteTownLog(BuildingId::kPlaza, eventId, LogToken());
  } else {
    WriteTownLog(BuildingId::kPlaza, eventId, LogToken(), amount);
  }
}
