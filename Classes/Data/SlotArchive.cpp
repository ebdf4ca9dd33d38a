/*
 * Packs the archives of the three managers into one JSON text and loads them back from it. Each
 * archive is stored as a string within the JSON, so its inner format stays its manager's own
 * business.
 */
#include "Classes/Data/SlotArchive.h"

#include "Classes/Battle/BattleManager.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/Util/Json.h"

namespace SlotArchive {

std::string Make() {
  return Json()
      .Set(kTown, DataManager::Instance().MakeArchive())
      .Set(kBattles, BattleManager::Instance().MakeArchive())
      .Set(kAdventurers, EntityManager::Instance().MakeArchive())
      .Text();
}

bool IsValid(const std::string& archive) {
  const Json json = Json::Parse(archive);
  return DataManager::IsValidArchive(json[kTown].AsString()) &&
         BattleManager::IsValidArchive(json[kBattles].AsString()) &&
         EntityManager::IsValidArchive(json[kAdventurers].AsString());
}

bool Restore(const std::string& archive) {
  // All three members are checked before the first is loaded; a damaged town found later would
  // leave the new battles and adventurers beside the old town.
  if (!IsValid(archive)) return false;
  const Json json = Json::Parse(archive);
  // The town comes last, because loading it looks at the adventurers.
  BattleManager::Instance().LoadArchive(json[kBattles].AsString());
  EntityManager::Instance().LoadArchive(json[kAdventurers].AsString());
  return DataManager::Instance().LoadArchive(json[kTown].AsString());
}

}  // namespace SlotArchive
