/*
 * Takes an adventurer through the association in four states: walking in, looking at the tasks,
 * handing in goods and walking out. Each Enter sets up the walk and the wait, and Execute moves on
 * once they are over. Those with nothing in either bag skip the hand-in. A dismissed adventurer is
 * also taken out of its team and the town on the way out.
 */
#include "Classes/FSM/Game_State/State_Association.h"

#include "Classes/Config/RewardKind.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"

using namespace Visit;

namespace {

constexpr TalkKeys kHandingIn{BuildingId::kAssociation, 1};
constexpr TalkKeys kEntering{BuildingId::kAssociation, 2};
constexpr TalkKeys kLeaving{BuildingId::kAssociation, 3};

constexpr int kDoorX = 1908;
constexpr int kCounterXs[] = {590, 930, 1250};
constexpr int kLanes = 8;
constexpr int kBoardY = 210;
constexpr int kAnyMaterial = -1;

void HandInTownBag(Hero::IntMap& townBag) {
  DataManager& town = DataManager::Instance();
  if (const auto diamonds = townBag.find(CurrencyId::Diamonds); diamonds != townBag.end()) {
    town.AddDiamond(diamonds->second, false);
    // Zeroed before the merge, or the diamonds just credited would be passed on to the world bag
    // as well.
    diamonds->second = 0;
  }
  DataManager::MapMerge(townBag, town.GetWorldBag(), true);
}

}  // namespace

void InAssociationl::Enter(Hero* hero) {
  Begin(hero, location_type::Association, "进入协会");
  OpenIfFollowed(hero, Stage::Association);
  hero->waitTime = 0.f;
  WalkIn(hero, kDoorX, kCounterXs, kLanes, kEntering);
}

void InAssociationl::Execute(Hero* hero) {
  if (Walked(hero)) Become<InAssociationl_LookTask>(hero);
}

void InAssociationl_LookTask::Enter(Hero* hero) {
  Begin(hero, location_type::Association, "查看任务");
  if (!DataManager::Instance().IsHasTask(kAnyMaterial)) {
    hero->waitTime = Seconds(0, 1);
    return;
  }
  hero->waitTime = Seconds(2, 5);
  WalkTo(hero, {hero->GetPostion().x - 1, kBoardY}, {}, hero->waitTime);
}

void InAssociationl_LookTask::Execute(Hero* hero) {
  // Both must be over, as the walk and the wait need not end together.
  if (!Waited(hero) || !Walked(hero)) return;
  // This looks at entries, not counts: a bag whose counts are all 0, as Consign can leave it,
  // still leads to the hand-in.
  if (hero->bag.empty() && hero->townBag.empty()) {
    Become<OutAssociation>(hero);
  } else {
    Become<InAssociationl_CommitTask>(hero);
  }
}

void InAssociationl_CommitTask::Enter(Hero* hero) {
  Begin(hero, location_type::Association, "提交任务");
  hero->waitTime = Seconds(3, 5);
  WalkTo(hero, hero->move.start, kHandingIn, hero->waitTime);
  // The goods change hands on entry, not when the wait ends.
  HandInTownBag(hero->townBag);
  if (!hero->bag.empty()) hero->CommitTask();
}

void InAssociationl_CommitTask::Execute(Hero* hero) {
  if (Waited(hero) && Walked(hero)) Become<OutAssociation>(hero);
}

void OutAssociation::Enter(Hero* hero) {
  Begin(hero, location_type::Association, "离开协会");
  hero->waitTime = 0.f;
  WalkAcross(hero, kDoorX, kLeaving);
  if (hero->IsDismissed()) {
    hero->LeaveTeam();
    // Deferred, because the adventurer is still in the middle of entering this state and must not
    // be removed under it.
    EntityManager::Instance().RemoveEntity(hero, true);
  }
}
