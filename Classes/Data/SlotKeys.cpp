/*
 * Builds the settings keys that belong to a town and lists them, numbers apart from texts.
 * DeleteTownKeys walks the same two lists, so a key added to either is erased with the town as
 * well.
 */
#include "Classes/Data/SlotKeys.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Util/UserData.h"

namespace SlotKey {

namespace {

constexpr int kTutorialSteps = 12;
constexpr int kSharePlatforms[] = {1, 23, 10};

// The packs for which it matters how often they were bought.
bool IsCounted(const tokenshopConfig& pack) {
  return pack.firstBuyBonus == 1 || pack.buyLimit == 1 || pack.id == PackId::kVault;
}

}  // namespace

// The number is joined on as it is: pack 7 is counted under "SJ7". Stored counters are found by
// this spelling, so changing it would lose them.
std::string PackCounter(int packId) {
  return "SJ" + std::to_string(packId);
}

std::string TutorialStep(int step) {
  return "YD" + std::to_string(step);
}

std::string ShareReward(int platform) {
  return "SharePlatType" + std::to_string(platform);
}

std::vector<Number> ArchivedNumbers() {
  std::vector<Number> numbers;
  for (const char* key : {kInitialised, kStoryShown, kTimedCard, kLastingCard}) {
    numbers.push_back({.key = key, .required = true});
  }
  for (const auto& [id, pack] : tokenshopConfigMgr::Instance()) {
    if (IsCounted(pack)) numbers.push_back({PackCounter(id)});
  }
  // Pack 0 is listed whatever the shop table holds.
  numbers.push_back({PackCounter(0)});
  // Steps count from 0, so the keys run from "YD0" to "YD11".
  for (int step = 0; step < kTutorialSteps; ++step) numbers.push_back({TutorialStep(step)});
  for (int platform : kSharePlatforms) numbers.push_back({ShareReward(platform)});
  for (const char* key : {"offlineTime", "delOfflineTime", "lastServerTime"}) {
    numbers.push_back({.key = key, .absent = 0});
  }
  return numbers;
}

std::vector<std::string> ArchivedTexts() {
  std::vector<std::string> keys;
  for (const save::Section& section : save::Sections()) {
    if (section.key == save::kStoryFlagsKey) {
      // The achievements are saved at this point, and travel in the flags' place.
      keys.emplace_back(AchievementHelper::kSaveKey);
    } else if (section.key != save::kAdKey) {
      // The other sections go under their own keys, in the order of Sections(). The one under
      // kAdKey is left out, and so DeleteTownKeys does not erase it.
      keys.emplace_back(section.key);
    }
  }
  return keys;
}

void DeleteTownKeys() {
  for (const Number& number : ArchivedNumbers()) UserData::deleteValueForKey(number.key);
  for (const std::string& key : ArchivedTexts()) UserData::deleteValueForKey(key);
}

}  // namespace SlotKey
