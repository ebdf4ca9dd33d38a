/*
 * Takes adventurers through the gate, outward to the wilds and homeward to the street. Each In
 * state gives way to its Out state on Execute, and the homeward side also parts the team.
 */
#include "Classes/FSM/Game_State/State_CityGate.h"

#include "engine/base/Log.h"

using namespace Visit;

void InCityGate::Enter(Hero* hero) {
  Begin(hero, location_type::GateOut, "进入城门");
}

void InCityGate::Execute(Hero* hero) {
  if (IsTeamReady(hero)) Become<OutCityGate>(hero);
}

void OutCityGate::Enter(Hero* hero) {
  Begin(hero, location_type::GateOut, "离开城门");
}

void OutCityGate::Execute(Hero* hero) {
  engine::Log::debug("野区探索");
  GoTo(hero, location_type::Wilds);
}

void BackInCityGate::Enter(Hero* hero) {
  Begin(hero, location_type::GateBack, "野区:回到城门");
  hero->ForgetTeam();
}

void BackInCityGate::Execute(Hero* hero) {
  Become<BackOutCityGate>(hero);
}

void BackOutCityGate::Enter(Hero* hero) {
  Begin(hero, location_type::GateBack, "野区:离开城门");
}

void BackOutCityGate::Execute(Hero* hero) {
  engine::Log::debug("返回城堡");
  // BackOutBattle sets this waiting time for a winning team.
  if (hero->UpdateTmpWaitingTime(Hero::s_hero_update_dt)) GoTo(hero, location_type::Street);
}
