#include "Classes/Data/SlotLoading.h"

#include "Classes/Battle/BattleManager.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"

void ClearSlot(bool deleteKeys) {
  BattleManager::Instance().Clear(deleteKeys);
  EntityManager::Instance().Clear(deleteKeys);
  DataManager::Instance().Clear(deleteKeys);
}

void LoadSlot() {
  ClearSlot(false);
  BattleManager::Instance().Load();
  EntityManager::Instance().Load();
  DataManager::Instance().Load();
  // The adventurers were restored before the residents, whose bonus is part of their strength.
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) hero->RefreshAttr();
}
