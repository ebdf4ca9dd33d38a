/*
 * Runs the three fighting legs of a trip: wilds, dungeon and way back. The In state marks the
 * result as pending and waits for the leader to start the battle; the Out state reads the result
 * and sends winners onward and the beaten to the church. battleResult is what links the two, so it
 * has to be reset on entering a leg, before its battle starts.
 */
#include "Classes/FSM/Game_State/State_Expedition.h"

#include "Classes/Data/TownLog.h"
#include "Classes/FSM/Fights.h"
#include "Classes/FSM/TeamRecall.h"
#include "Classes/View/TownView.h"
#include "engine/base/Log.h"

using namespace Visit;
using enum location_type;

namespace {

void StartBattle(Hero* leader, location_type leg) {
  const int floorCode = leader->MapIndex(leg == Dungeon);
  if (leader->IsMemberTracing()) {
    TownView& view = TownView::Instance();
    view.CloseBattleView();
    // The street that the team waited in at the gate.
    view.CloseInterior(Stage::Road);
    if (!view.IsBattleViewOpen() && view.IsHudOpen()) {
      // The sign tells the view the direction: floor code 12 is opened as -12 on the way back,
      // while the fight itself is started with 12 either way.
      view.OpenBattleView(leg == WayBack ? -floorCode : floorCode);
    }
  }

  if (leg == Dungeon) leader->worldExpTally = 0;
  Fights::Instance().Start(leader->ID(), floorCode);
  if (leg == Dungeon) {
    WriteTownLog(LogIndex::kTown, LogLine::kTeamReachedDungeon, leader->LogToken(),
                 Hero::MapIndexStr(floorCode, true));
  }
}

// Sends the beaten to the church. True for a winner, whose way on is the caller's.
bool HasWon(Hero* hero, std::string_view lostTrace, std::string_view wonTrace) {
  if (hero->battleResult == BattleResult::Lost) {
    engine::Log::debug("{}", lostTrace);
    GoTo(hero, Church);
    return false;
  }
  // A pending result also ends here: the adventurer stays in its Out state and is asked again on
  // the next Execute.
  if (hero->battleResult != BattleResult::Won) return false;
  engine::Log::debug("{}", wonTrace);
  return true;
}

constexpr std::string_view kLostInWilds = "野区失败...进入教堂...";

}  // namespace

template <class Self, location_type leg>
void InLeg<Self, leg>::Enter(Hero* hero) {
  hero->ChangeLocation(leg);
  hero->battleResult = BattleResult::Pending;
  hero->savedBattleState = StateAfterBattleAt(leg);
}

template <class Self, location_type leg>
void InLeg<Self, leg>::Execute(Hero* hero) {
  // While team is set this state does nothing, so the move to the Out state has to come from
  // elsewhere.
  if (hero->team) return;
  if (hero->battleResult != BattleResult::Pending) {
    // Saved just as the battle ended: the result stands, and the fight is not fought again.
    hero->GetFSM()->ChangeState(*StateAfterBattleAt(leg));
  } else if (hero->IsLeader()) {
    // Execute keeps running while the leader waits, so IsFighting keeps it from starting a second
    // fight.
    if (IsMembersArrived(*hero, leg) && !Fights::Instance().IsFighting(hero->ID())) {
      StartBattle(hero, leg);
    }
  } else if (const Hero* leader = hero->findLeader(); !leader || !leader->IsLeader()) {
    // Its team is no more, so nobody will ever start the battle.
    GoTo(hero, GateBack);
  }
}

State<Hero>* StateAfterBattleAt(location_type location) {
  switch (location) {
    case Wilds: return &OutBattle::Instance();
    case Dungeon: return &OutDuplicate::Instance();
    case WayBack: return &BackOutBattle::Instance();
    default: return nullptr;
  }
}

// The member bodies are defined in this file, so other files can link only to the legs
// instantiated here.
template class InLeg<InBattle, Wilds>;
template class InLeg<InDuplicate, Dungeon>;
template class InLeg<BackInBattle, WayBack>;

void OutBattle::Enter(Hero* hero) {
  hero->ChangeLocation(Wilds);
}

void OutBattle::Execute(Hero* hero) {
  if (HasWon(hero, kLostInWilds, "野区胜利...进入副本...")) Become<InDuplicate>(hero);
}

void OutDuplicate::Enter(Hero* hero) {
  hero->ChangeLocation(Dungeon);
}

void OutDuplicate::Execute(Hero* hero) {
  if (HasWon(hero, "副本失败...进入教堂...", "副本胜利...返回野区...")) Become<BackInBattle>(hero);
}

void BackOutBattle::Enter(Hero* hero) {
  hero->ChangeLocation(WayBack);
}

void BackOutBattle::Execute(Hero* hero) {
  if (!HasWon(hero, kLostInWilds, "野区胜利...返回城门...")) return;
  hero->SetTeamTmpWaitingTime(Hero::kTeamStagger);
  // Read before GoTo, because entering the gate forgets the team, and with it who led.
  const bool led = hero->IsLeader();
  GoTo(hero, GateBack);
  if (led) WriteTownLog(LogIndex::kTown, LogLine::kTeamReturned, hero->LogToken());
}
