#include "Classes/Town/SlotLoading.h"

#include "Classes/Battle/BattleManager.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/ArchivedKeys.h"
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

}  // namespace

void SaveAlongsideTown() {
  EntityManager::Instance().Save();
  BattleManager::Instance().Save();
}

void ClearAdventurers(bool wipe) {
  BattleManager::Instance().Delete();
  EntityManager::Instance().Clear(wipe);
}

void ClearSlot(bool deleteKeys) {
  BattleManager::Instance().Clear(deleteKeys);
  EntityManager::Instance().Clear(deleteKeys);
  if (deleteKeys) SlotKey::DeleteTownKeys();
  DataManager::Instance().Clear();
  AchievementHelper::Instance().Clear();
}

void LoadSlot() {
  SlotText::TakeFindings();
  ClearSlot(false);
  BattleManager::Instance().Load();
  EntityManager::Instance().Load();
  DataManager::Instance().Load();
  // The adventurers were restored before the residents, whose bonus is part of their strength.
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) hero->RefreshAttr();
  TellOfDamage(SlotText::TakeFindings());
}
