#include "Classes/Town/SlotLoading.h"

#include <algorithm>
#include <map>
#include <set>

#include "Classes/Battle/BattleManager.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/AdvisorReports.h"
#include "Classes/Data/ArchivedKeys.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotText.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "engine/base/MessageBox.h"
#include "engine/text/Captions.h"

namespace {

// The player hears of every damaged text that loading has had to mend or set aside.
void TellOfDamage(const SlotText::Findings& findings) {
  if (findings.empty()) return;
  const char* text = findings.keptAside.empty() ? "save.restored" : "save.kept-aside";
  engine::showMessageBox(engine::caption("save.restored-title"), engine::caption(text));
}

void ReleaseClosedTeams(DataManager& town) {
  for (int team = DataHelper::GetOpenTeamCount(); team < DataManager::teamCount; ++team) {
    for (int& heroId : town.TeamSlots(team)) {
      if (Hero* hero = EntityManager::Instance().GetEntityFromID(heroId)) {
        hero->SetEmployment(Hero::Employment::kFree);
        hero->LeaveTeam();
        hero->SetDefault();
        hero->mission = 0;
      }
      heroId = kEmptySlot;
    }
  }
}

// How many of the seats hold those who follow the adventurer's leader, out with it.
int OutingMatesIn(std::span<const int> seats, const Hero& hero) {
  EntityManager& heroes = EntityManager::Instance();
  const Hero* leader = heroes.GetEntityFromID(hero.leaderId);
  if (!leader) return 0;
  return static_cast<int>(std::ranges::count_if(seats, [&](int id) {
    const Hero* mate = heroes.GetEntityFromID(id);
    return id != hero.ID() && mate && mate->leaderId == leader->ID();
  }));
}

// Mends a seat taken twice, by nobody or past five: the team showed one twice and went out so.
void SeatEachAdventurerOnce(DataManager& town) {
  EntityManager& heroes = EntityManager::Instance();
  // Of two teams, the one it is out with keeps it; else the first.
  std::map<int, int> keeper;
  for (int team = 0; team < DataManager::teamCount; ++team) {
    for (int& id : town.TeamSlots(team)) {
      const Hero* hero = heroes.GetEntityFromID(id);
      if (!hero) {
        id = kEmptySlot;
        continue;
      }
      const auto [kept, first] = keeper.try_emplace(id, team);
      if (!first && OutingMatesIn(town.TeamSlots(team), *hero) >
                        OutingMatesIn(town.TeamSlots(kept->second), *hero)) {
        kept->second = team;
      }
    }
  }
  std::set<int> seated;
  for (int team = 0; team < DataManager::teamCount; ++team) {
    int members = 0;
    for (int& id : town.TeamSlots(team)) {
      if (id == kEmptySlot) continue;
      if (keeper[id] != team || !seated.insert(id).second ||
          ++members > DataManager::kMostMembers) {
        id = kEmptySlot;
      }
    }
  }
}

// Mends a mission held by a team not out on it, or in no state: it stayed under way for good.
void OfferMissionsNoTeamIsOn(DataManager& town) {
  for (MissionSlot& slot : town.missionList) {
    const bool held = DataManager::IsTeamIndex(slot.state);
    const bool known =
        held || slot.state == MissionState::kOffered || slot.state == MissionState::kWon;
    if (!known || (held && Dispatch::Errand(slot.state) != slot.id)) {
      slot.state = MissionState::kOffered;
    }
  }
}

// Mends a room held by one not resting in it, twice or past the rooms: others slept outside.
void GiveRoomsOnlyToGuestsInThem(DataManager& town) {
  std::vector<int> guests;
  for (int id : town.hotelGuests) {
    const Hero* hero = EntityManager::Instance().GetEntityFromID(id);
    if (hero && hero->Location() == location_type::HotelResting &&
        std::ranges::find(guests, id) == guests.end() && std::ssize(guests) < HotelRooms()) {
      guests.push_back(id);
    }
  }
  town.hotelGuests = std::move(guests);
}

// Mends an expedition under one not leading a team out on it, due past its length, or lost.
void KeepExpeditionsWithTheirTeams(DataManager& town) {
  EntityManager& heroes = EntityManager::Instance();
  std::map<int, Expedition> kept;
  // The leader's own first, then one kept under a member of its team.
  for (const bool own : {true, false}) {
    for (auto [id, expedition] : town.expeditions) {
      Hero* hero = heroes.GetEntityFromID(id);
      const Hero* leader = hero ? hero->findLeader() : nullptr;
      if (!leader || !leader->IsOnExpedition() || (leader->ID() == id) != own) continue;
      if (const auto tier = TierOf(expedition.code); tier && town.saveTime > 0) {
        expedition.endTime = std::min(expedition.endTime, town.saveTime + tier->seconds);
      }
      kept.try_emplace(leader->ID(), expedition);
    }
  }
  // A team out without one comes home when it would be due at the latest.
  for (const auto& [id, hero] : heroes.Entities()) {
    const auto tier = TierOf(hero->mission);
    if (hero->IsLeader() && tier && town.saveTime > 0) {
      kept.try_emplace(id, Expedition{hero->mission, town.saveTime + tier->seconds});
    }
  }
  town.expeditions = std::move(kept);
}

// Mends a job or study begun after the save, a rest or death past the longest: each stood for
// years.
void LetNothingRunPastItsLength(DataManager& town) {
  if (town.saveTime > 0) {
    for (auto& [id, job] : town.manufactureQueue)
      job.startTime = std::min(job.startTime, town.saveTime);
    for (auto& [id, skill] : town.learnedSkills) {
      if (skill) skill->studyStart = std::min(skill->studyStart, town.saveTime);
    }
  }
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    hero->churchTime = std::min(hero->churchTime, hero->FullChurchTime());
    // Resting outside, for want of a room, is the longer.
    if (hero->Location() == location_type::HotelResting) {
      hero->waitTime = std::min(hero->waitTime, hero->AddFatigueEvent(HotelRooms(), true));
    }
  }
}

// What the achievements' recount reads of the adventurers.
std::vector<AchievementHelper::Adventurer> AdventurersInTown() {
  std::vector<AchievementHelper::Adventurer> adventurers;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    adventurers.push_back({.specialId = hero->spId, .quality = hero->quality});
  }
  return adventurers;
}

}  // namespace

void SaveAdventurers() {
  EntityManager::Instance().Save();
}

void SaveBattles() {
  BattleManager::Instance().Save();
}

void ClearAdventurers(bool wipe) {
  BattleManager::Instance().Delete();
  EntityManager::Instance().Clear(wipe);
}

void ClearSlot(bool deleteKeys) {
  // The advisor's rests belong to the town that began them, where a town entered after another
  // in one run stayed silent for the rest of the other's hints.
  AdvisorReports::RestartCountdowns();
  BattleManager::Instance().Clear(deleteKeys);
  EntityManager::Instance().Clear(deleteKeys);
  if (deleteKeys) SlotKey::DeleteTownKeys();
  DataManager::Instance().Clear();
  AchievementHelper::Instance().Clear();
}

void LoadTown() {
  DataManager::Instance().Load();
  FinishTownLoad();
}

void FinishTownLoad() {
  DataManager& town = DataManager::Instance();
  ReleaseClosedTeams(town);
  SeatEachAdventurerOnce(town);
  OfferMissionsNoTeamIsOn(town);
  GiveRoomsOnlyToGuestsInThem(town);
  KeepExpeditionsWithTheirTeams(town);
  LetNothingRunPastItsLength(town);
  AchievementHelper::Instance().Load(AdventurersInTown());
}

void LoadSlot() {
  SlotText::TakeFindings();
  ClearSlot(false);
  BattleManager::Instance().Load();
  EntityManager::Instance().Load();
  LoadTown();
  // The adventurers were restored before the residents, whose bonus is part of their strength.
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) hero->RefreshAttr();
  TellOfDamage(SlotText::TakeFindings());
}
