#include "Classes/Town/SlotLoading.h"

#include "Classes/Battle/BattleManager.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/AdvisorReports.h"
#include "Classes/Data/ArchivedKeys.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotText.h"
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
  ReleaseClosedTeams(DataManager::Instance());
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
