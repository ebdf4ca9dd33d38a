#include "Classes/Data/Save/TownSave.h"

#include "Classes/Config/NpcTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Data/SlotText.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

// Installed by SetSavedAlongside.
void (*savedAlongside)() = nullptr;

constexpr int kResidents[] = {Npc::kAssociation, Npc::kHotel,       Npc::kWeaponShop,
                              Npc::kArmorShop,   Npc::kJewelryShop, Npc::kWorkshop};

void LoadSection(const save::Section& section, DataManager& town) {
  TownState draft;
  const auto reads = [&](std::string_view text) {
    draft = town;
    return save::Read(section, text, draft);
  };
  // A base record that reads but fails its check value is taken from its copy when that passes,
  // and otherwise loaded as it is; the save list marks it.
  const bool isBase = section.key == save::kBase.key;
  const auto isSound = [&](std::string_view text) {
    return reads(text) && !(isBase && IsBaseRecordAltered(text));
  };
  const std::optional<std::string> text =
      SlotText::Read(section.key, isSound, isBase ? SlotText::IsSound(reads) : nullptr);
  if (!text) {
    engine::Log::error("!!!ERROR DataManager::Load skips the damaged section {}", section.key);
    return;
  }
  if (text->empty() || !reads(*text)) return;
  static_cast<TownState&>(town) = std::move(draft);
  if (section.finish) section.finish(town);
}

void OfferAbandonedMissionsAgain(DataManager& town) {
  for (MissionSlot& slot : town.missionList) {
    if (DataManager::IsTeamIndex(slot.state) && town.GetFirstHero(slot.state) == kEmptySlot) {
      slot.state = MissionState::kOffered;
    }
  }
}

// Every resident starts at level 1.
void DeriveNpcLevels(DataManager& town) {
  for (int npc : kResidents) {
    town.npcExp[npc] = std::max(town.npcExp[npc], npclvConfigMgr::Instance().Get(npc, 1).totalExp);
  }
  for (const auto& [npc, exp] : town.npcExp) town.CalNpcLevel(npc);
}

}  // namespace

namespace save {

void Save(bool flush) {
  {
    const engine::Settings::Saving saving;
    DataManager& town = DataManager::Instance();
    town.SaveFishCoin();
    for (const Section& section : Sections()) {
      const std::string text = section.Text(town);
      engine::Log::debug("{}:{}", section.key, text);
      UserData::SetStringValue(section.key, text);
    }
    AchievementHelper::Instance().Save();
    if (savedAlongside) {
      savedAlongside();
    } else {
      engine::Log::error("!!!ERROR DataManager::Save has nothing to save the adventurers with");
    }
    if (flush) UserData::Save();
    // Within the save's clock: the frame that saves waits for it too.
    TownView::Instance().PurgeUnusedPictures();
  }
}

void SetSavedAlongside(void (*saveAlongside)()) {
  savedAlongside = saveAlongside;
}

void Load() {
  DataManager& town = DataManager::Instance();
  town.LoadFishCoin();
  for (const Section& section : Sections()) LoadSection(section, town);

  town.teamSlots.resize(DataManager::teamCount * DataManager::kTeamSize, kEmptySlot);
  town.missionList.resize(DataManager::missionSlotCount);
  OfferAbandonedMissionsAgain(town);
  // How many teams are open depends on the residents' levels.
  DeriveNpcLevels(town);
}

}  // namespace save
