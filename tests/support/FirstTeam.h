#pragma once

#include "Classes/Battle/BattleManager.h"
#include "Classes/Battle/Team.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"

// Calls everybody home, and puts the town's first adventurers into the first team's slots.
inline Hero& ManFirstTeam(int members) {
  DataManager& town = DataManager::Instance();
  Dispatch::RecallAll();
  Dispatch::ClearMisson(true);
  std::ranges::fill(town.teamSlots, -1);
  auto next = EntityManager::Instance().Entities().begin();
  for (int slot = 0; slot < members; ++slot, ++next) {
    town.TeamSlots(0)[slot] = next->first;
    next->second->hireTimer = Hero::kInPlayerTeam;
  }
  return *Dispatch::Members(0).front();
}

// Whether the adventurer's team is face to face with monsters.
inline bool IsEngaged(const Hero& hero) {
  return hero.team && hero.team->GetBattle()->approachTime <= 0.f && !hero.team->IsDead() &&
         !hero.team->Opponents()->IsDead();
}
