/*
 * Resets, fills and stores the state of the single town in play. The constructor and Clear both go
 * through StartAfresh, while Save and Load pass the work to two installed functions. Those
 * pointers belong to the file and not to the instance, so a reset leaves them in place.
 */
#include "Classes/Data/DataManager.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/Arithmetic.h"
#include "engine/base/Log.h"

namespace {

// Installed by SetSaving.
void (*saving)(bool flush) = nullptr;
void (*loading)() = nullptr;

}  // namespace

DataManager& DataManager::Instance() {
  static DataManager instance;
  return instance;
}

DataManager::DataManager() {
  StartAfresh();
}

void DataManager::StartAfresh() {
  // Only the TownState part is replaced, so fishCoins and ownShelfReturns survive. It must come
  // first, or it would wipe the times set below.
  static_cast<TownState&>(*this) = {};
  saveTime = WallClockTime();
  ResetRecruitTime(true);
}

void DataManager::Delete() {
  shelves.clear();
  learnedSkills.clear();
}

void DataManager::Clear() {
  // Set aside before StartAfresh overwrites them with the defaults.
  const int skins = ownedSkins;
  const int skin = currentSkin;
  StartAfresh();
  ownedSkins = skins;
  currentSkin = skin;
  // The default level is 0, so this has to follow StartAfresh.
  worldLevel = 1;
}

void DataManager::ForTest() {
  constexpr int kPlenty = 1'000'000;
  constexpr int kLevel = 6;
  constexpr int kUnusedBuilding = 10;
  constexpr int kRegions = 6;

  worldExp = gold = diamonds = kPlenty;
  researchPoints.fill(kPlenty);
  for (int id = BuildingId::kTownHall; id <= BuildingId::kSkillUnion; ++id) {
    // Indexing creates the building's record when the town has none yet.
    if (id != kUnusedBuilding) buildings[id].level = kLevel;
  }
  materialConfigMgr::Instance().ForEachRow([this](const materialConfig& material) {
    // Gold and diamonds have balances of their own, set above, so they get no entry in the bag.
    if (material.id == CurrencyId::Gold || material.id == CurrencyId::Diamonds) return;
    worldBag[material.id] = kPlenty;
  });
  OpenRegionsUpTo(kRegions);
}

void DataManager::AddLog(int logIndex, std::string record) {
  logs[logIndex].push_back(std::move(record));
}

void DataManager::AddTipNotice(int id) {
  // The save keys notices by id: a second copy would come back as one, at the first one's place,
  // and the bar would show another notice after a reload.
  std::erase(tipNotices, id);
  tipNotices.push_back(id);
}

void DataManager::SetSaving(void (*save)(bool flush), void (*load)()) {
  saving = save;
  loading = load;
}

void DataManager::Save(bool flush) {
  if (!saving) {
    engine::Log::error("!!!ERROR DataManager::Save before the saving is installed");
    return;
  }
  saving(flush);
}

void DataManager::Load() {
  if (!loading) {
    engine::Log::error("!!!ERROR DataManager::Load before the loading is installed");
    return;
  }
  loading();
}
