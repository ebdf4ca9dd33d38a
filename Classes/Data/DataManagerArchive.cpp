/*
 * Packs the save slot's settings into one JSON text and restores them from it. Validation and
 * loading share one check over the whole parsed archive, so a bad archive is turned down before
 * any setting is written. Loading then works in two stages: the settings are overwritten first,
 * and the town in memory is cleared and loaded again after that.
 */
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/ArchivedKeys.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Util/UserData.h"

namespace {

bool HasCard(const char* key) {
  return UserData::GetIntValue(key, SlotKey::kAbsent) != SlotKey::kAbsent;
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
  // A required number is checked even when the archive lacks it, an optional one only when it is
  // there.
  for (const SlotKey::Number& number : SlotKey::ArchivedNumbers()) {
    if (number.required || archive.Has(number.key)) check.Int(archive[number.key]);
  }
  for (const std::string& key : SlotKey::ArchivedTexts()) {
    if (archive.Has(key)) check.String(archive[key]);
  }
  // Sections are read into a throwaway state, so trying out an archive leaves the running town as
  // it is. An empty section text passes without being read.
  TownState draft;
  for (const save::Section& section : save::Sections()) {
    const std::string& text = archive[section.key].AsString();
    check.Require(text.empty() || save::Read(section, text, draft));
  }
  const std::string& achievements = archive[AchievementHelper::kSaveKey].AsString();
  if (!achievements.empty()) {
    // The achievements are JSON text inside the JSON: their own object repeats the key, and the
    // list of ints under it must not be empty.
    check.Require(!check.Ints(Json::Parse(achievements)[AchievementHelper::kSaveKey]).empty());
  }
  return check.Ok();
}

}  // namespace

std::string DataManager::MakeArchive() const {
  Json archive;
  for (const SlotKey::Number& number : SlotKey::ArchivedNumbers()) {
    // A number that is not stored goes in with its absent value, so the archive names each number
    // of the list.
    archive.Set(number.key, UserData::GetIntValue(number.key, number.absent));
  }
  for (const std::string& key : SlotKey::ArchivedTexts()) {
    archive.Set(key, UserData::GetStringValue(key));
  }
  return archive.Text();
}

bool DataManager::IsValidArchive(const std::string& archive) {
  return IsWellFormed(Json::Parse(archive));
}

bool DataManager::LoadArchive(const std::string& archive) {
  const Json json = Json::Parse(archive);
  if (!IsWellFormed(json)) return false;

  for (const SlotKey::Number& number : SlotKey::ArchivedNumbers()) {
    if (json.Has(number.key)) UserData::SetIntValue(number.key, json[number.key].AsInt());
  }
  // Has to follow the loop above, because it reads card keys and overwrites pack counters that the
  // archive may just have set.
  MatchCountersToCards();
  for (const std::string& key : SlotKey::ArchivedTexts()) {
    if (json.Has(key)) UserData::SetStringValue(key, json[key].AsString());
  }
  Clear();
  AchievementHelper::Instance().Clear();
  Load();
  return true;
}
