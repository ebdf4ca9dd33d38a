/*
 * Drives each team through one wave as a state machine. Both sides stay in ReadyBattle until both
 * are ready and the approach is over; then the side in control enters Attacking and the other
 * Defensing. The attacker calls Team::Attacking on its updates until its turn is round, then lets
 * the opponents take control, which their Defensing state waits for. When a blow leaves the
 * opponents dead, the attacker moves both sides on, itself to WinBattle and them to FailBattle.
 */
#include "Classes/Battle/TeamStates.h"

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/Team.h"
#include "Classes/FSM/Hero.h"
#include "Classes/View/BattleView.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using engine::Log;

namespace {

// How long a watched victory is left on show, beyond the round time.
constexpr float kHeroCheerTime = 6.f;
constexpr float kMonsterCheerTime = 3.f;
constexpr float kDefeatBannerDelay = 1.f;

// Team::Attacking does nothing while actionTimer is above zero, so the lead time delays the first
// group's blow.
void ResetTurn(Team& team) {
  team.actingGroup = 0;
  team.actionTimer = Team::kTurnLeadTime;
}

// The scene must be showing the team's battle.
void ShowStance(Team& team, bool walking) {
  BattleView& view = BattleView::Instance();
  // Heroes stay visible throughout; monsters appear only once the walk is over, and only if their
  // team still lives.
  const bool visible = team.IsHeroSide() || (!walking && !team.IsDead());
  if (team.IsHeroSide()) {
    view.BgScrolling(walking);
  } else if (view.IsHudOpen()) {
    view.ShowHp(visible);
  }
  view.PlayAni(
      team, {.name = walking ? "walkweapon" : "standwithweapon", .visible = visible, .loop = true});
}

}  // namespace

void WalkBattle::Enter(Team*) {
  Log::debug("战斗巡逻");
}

void ReadyBattle::Enter(Team* team) {
  Log::debug("准备战斗");
  if (team->Field()->IsShownInScene()) ShowStance(*team, true);
}

void ReadyBattle::Execute(Team* team) {
  if (!team->IsReady() || !team->Opponents()->IsReady()) return;
  // The approach is a walk, so it goes by the adventurers' time step.
  if (!team->Field()->UpdateDisplayMonsterTime(Hero::s_hero_update_dt)) return;
  if (team->InControl()) {
    team->GetFSM()->ChangeState(Attacking::Instance());
  } else {
    team->GetFSM()->ChangeState(Defensing::Instance());
  }
}

void ReadyBattle::Exit(Team* team) {
  const Battlefield& battle = *team->Field();
  if (!battle.IsShownInScene()) return;
  ShowStance(*team, false);
  if (team->IsHeroSide()) {
    engine::Audio::instance().playEffect(battle.IsLastWave() ? "zhaoYuQiangDi.mp3" : "yuDi.mp3");
  }
}

void Attacking::Enter(Team* team) {
  // Counted before the first blow, so the first turn is number 1; monsters grow stronger by this
  // count.
  ++team->turnCount;
  ResetTurn(*team);
}

void Attacking::Execute(Team* team) {
  Team& opponents = *team->Opponents();
  if (!team->InControl() || team->IsTurnRound(true)) {
    opponents.HoldControl();
    team->GetFSM()->ChangeState(Defensing::Instance());
    return;
  }
  if (opponents.IsDead()) return;
  team->Attacking();
  // The blow is settled inside Team::Attacking, so its outcome can be read at once.
  if (opponents.IsDead()) {
    team->GetFSM()->ChangeState(WinBattle::Instance());
    opponents.GetFSM()->ChangeState(FailBattle::Instance());
  }
}

void Attacking::Exit(Team* team) {
  ResetTurn(*team);
}

void Defensing::Execute(Team* team) {
  if (team->InControl()) team->GetFSM()->ChangeState(Attacking::Instance());
}

void WinBattle::Enter(Team* team) {
  Log::debug("战斗胜利");
  Battlefield& battle = *team->Field();
  if (!battle.IsShownInScene() || !battle.IsLastWave()) return;

  BattleView& view = BattleView::Instance();
  const float delay = engine::Random::display().real(3.f, 3.5f);
  // Heroes get the round time plus 6, monsters the round time plus 3, which outlasts the delay of
  // at most 3.5 before the show begins.
  battle.nextWaveWait = g_RoundTime + (team->IsHeroSide() ? kHeroCheerTime : kMonsterCheerTime);
  view.PlayAni(*team, {.name = "levelup", .delay = delay});
  if (team->IsHeroSide()) {
    view.PlaySoundAfter(delay, "shengLi.mp3");
    view.ShowVictoryAfter(delay, !battle.IsOnRoad());
  }
}

void FailBattle::Enter(Team* team) {
  Log::debug("战斗失败");
  if (!team->IsHeroSide() || !team->Field()->IsShownInScene()) return;
  BattleView::Instance().PlaySoundAfter(kDefeatBannerDelay, "shiBai.mp3");
  BattleView::Instance().ShowDefeatAfter(kDefeatBannerDelay);
}

void InTeamBattle::Enter(Battle*) {
  Log::debug("进入战场");
}

void OutTeamBattle::Enter(Battle*) {
  Log::debug("离开战场");
}
