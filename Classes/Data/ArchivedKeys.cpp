#include "Classes/Data/ArchivedKeys.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Util/UserData.h"

namespace SlotKey {

namespace {

constexpr int kTutorialSteps = 12;
constexpr int kSharePlatforms[] = {1, 23, 10};

// The packs for which it matters how often they were bought.
bool IsCounted(const tokenshopConfig& pack) {
  return pack.firstBuyBonus == 1 || pack.buyLimit == 1 || pack.id == PackId::kVault;
}

bool HasCard(const char* key) {
  return UserData::GetTimeValue(key, SlotKey::kAbsent) != SlotKey::kAbsent;
}

// The card packs count as bought exactly when the town has the card.
void MatchCountersToCards() {
  if (!HasCard(SlotKey::kTimedCard)) {
    for (int pack = PackId::kFirstTimedCard; pack <= PackId::kLastTimedCard; ++pack) {
      UserData::deleteValueForKey(SlotKey::PackCounter(pack));
    }
  }
  const std::string lastingCounter = SlotKey::PackCounter(PackId::kLastingCard);
  if (HasCard(SlotKey::kLastingCard)) {
    UserData::SetIntValue(lastingCounter, 1);
  } else {
    UserData::deleteValueForKey(lastingCounter);
  }
}

// A damaged section spoils the archive: restoring it would put garbage over a sound one.
bool IsWellFormed(const Json& archive) {
  JsonCheck check;
  for (const SlotKey::Number& number : SlotKey::ArchivedNumbers()) {
    if (!number.required && !archive.Has(number.key)) continue;
    if (number.time) {
      check.Time(archive[number.key]);
    } else {
      check.Int(archive[number.key]);
    }
  }
  for (const std::string& key : SlotKey::ArchivedTexts()) {
    if (archive.Has(key)) check.String(archive[key]);
  }
  TownState draft;
  for (const save::Section& section : save::Sections()) {
    const std::string& text = archive[section.key].AsString();
    check.Require(text.empty() || save::Read(section, text, draft));
  }
  const std::string& achievements = archive[AchievementHelper::kSaveKey].AsString();
  if (!achievements.empty()) {
    check.Require(!check.Int64s(Json::Parse(achievements)[AchievementHelper::kSaveKey]).empty());
  }
  return check.Ok();
}

}  // namespace

std::vector<Number> ArchivedNumbers() {
  std::vector<Number> numbers;
  for (const char* key : {kInitialised, kStoryShown}) {
    numbers.push_back({.key = key, .required = true});
  }
  for (const char* key : {kTimedCard, kLastingCard}) {
    numbers.push_back({.key = key, .required = true, .time = true});
  }
  for (const auto& [id, pack] : tokenshopConfigMgr::Instance()) {
    if (IsCounted(pack)) numbers.push_back({PackCounter(id)});
  }
  numbers.push_back({PackCounter(0)});
  for (int step = 0; step < kTutorialSteps; ++step) numbers.push_back({TutorialStep(step)});
  for (int platform : kSharePlatforms) numbers.push_back({ShareReward(platform)});
  for (const char* key : {"offlineTime", "delOfflineTime"}) {
    numbers.push_back({.key = key, .absent = 0});
  }
  numbers.push_back({.key = "lastServerTime", .absent = 0, .time = true, .zeroIsNone = true});
  return numbers;
}

std::vector<std::string> ArchivedTexts() {
  std::vector<std::string> keys;
  for (const save::Section& section : save::Sections()) {
    if (section.key == save::kStoryFlagsKey) {
      // The achievements are saved at this point, and travel in the flags' place.
      keys.emplace_back(AchievementHelper::kSaveKey);
    } else if (section.key != save::kAdKey) {
      keys.emplace_back(section.key);
    }
  }
  return keys;
}

void DeleteTownKeys() {
  for (const Number& number : ArchivedNumbers()) UserData::deleteValueForKey(number.key);
  for (const std::string& key : ArchivedTexts()) UserData::deleteValueForKey(key);
}

std::string MakeArchive() {
  Json archive;
  for (const SlotKey::Number& number : SlotKey::ArchivedNumbers()) {
    if (number.time) {
      archive.Set(number.key, UserData::GetTimeValue(number.key, number.absent));
    } else {
      archive.Set(number.key, UserData::GetIntValue(number.key, number.absent));
    }
  }
  for (const std::string& key : SlotKey::ArchivedTexts()) {
    archive.Set(key, UserData::GetStringValue(key));
  }
  return archive.Text();
}

bool IsValidArchive(const std::string& archive) {
  return IsWellFormed(Json::Parse(archive));
}

bool LoadArchive(const std::string& archive) {
  const Json json = Json::Parse(archive);
  if (!IsWellFormed(json)) return false;

  for (const SlotKey::Number& number : SlotKey::ArchivedNumbers()) {
    if (!json.Has(number.key)) continue;
    // An archive writes 0 for a town never settled: stored as a time, that 0 would credit it with
    // the decades since 1970. A slot's own 0 is a time like any other.
    if (number.zeroIsNone && json[number.key].AsInt64() == 0) {
      UserData::deleteValueForKey(number.key);
      continue;
    }
    if (number.time) {
      UserData::SetTimeValue(number.key, json[number.key].AsInt64());
    } else {
      UserData::SetIntValue(number.key, json[number.key].AsInt());
    }
  }
  MatchCountersToCards();
  for (const std::string& key : SlotKey::ArchivedTexts()) {
    if (json.Has(key)) UserData::SetStringValue(key, json[key].AsString());
  }
  DataManager::Instance().Clear();
  AchievementHelper::Instance().Clear();
  DataManager::Instance().Load();
  return true;
}

}  // namespace SlotKey
