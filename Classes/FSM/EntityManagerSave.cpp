#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "Classes/Data/SlotText.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Log.h"

namespace {

constexpr std::string_view kIdsKey = "ids";
// Clear(true) looks for records under the ids below this, beside those the list names.
constexpr int kSweptIds = 500;
// Far above any real town, and leaves room for the monsters' ids.
constexpr int kLargestId = 100'000'000;

// The packs of the store that bring a special adventurer, and are sold once.
struct HeroPack {
  int spId;
  std::string_view boughtKey;
};
constexpr HeroPack kHeroPacks[] = {{1, "SJ20001"}, {101, "SJ20003"}, {102, "SJ20004"}};

// The list reads {"2": {"0": 2}, "5": {"0": 5}}.
std::vector<int> IdsOf(const Json& list) {
  std::vector<int> ids;
  for (const Json::Member& member : list.Members()) {
    const int id = member.value["0"].AsInt(-1);
    if (id >= 0 && id <= kLargestId) ids.push_back(id);
  }
  return ids;
}

std::vector<int> StoredIds() {
  return IdsOf(Json::Parse(UserData::GetStringValue(kIdsKey)));
}

void DeleteRecord(int id) {
  UserData::deleteValueForKey(Hero::RecordKey(id));
}

// An archive comes from outside, and must not reach any other key of the store.
bool IsOwnKey(std::string_view key) {
  constexpr std::string_view kPrefix = "hero";
  return key == kIdsKey || (key.starts_with(kPrefix) && key.size() > kPrefix.size() &&
                            key.find_first_not_of("0123456789", kPrefix.size()) == key.npos);
}

}  // namespace

void EntityManager::Save() {
  for (const auto& [id, hero] : heroes_) hero->Save();
  SaveList();
}

void EntityManager::SaveList() {
  // Written as text at once, as the Json printer would: each Set looks through the members so far.
  std::string text = "{";
  for (const auto& [id, hero] : heroes_) {
    fmt::format_to(std::back_inserter(text), "{}\"{}\":{{\"0\":{}}}", text.size() > 1 ? "," : "",
                   id, id);
  }
  text += '}';
  engine::Log::debug("ids:{}", text);
  UserData::SetStringValue(kIdsKey, text);
}

void EntityManager::Load() {
  Delete();
  const int slot = UserData::ArchiveIndex();
  const std::optional<std::string> text = SlotText::Read(kIdsKey, Helper::IsSoundHeroListOf(slot));
  std::vector<int> ids;
  if (text && !text->empty()) {
    ids = IdsOf(Json::Parse(*text));
  } else {
    // A list that cannot be trusted, or that is missing beside the records (its key damaged),
    // would leave records behind for newcomers to write over, so it is made again of the records
    // there are.
    ids = Helper::SavedHeroIds(slot);
    if (text && ids.empty()) return;
    engine::Log::error("!!!ERROR EntityManager::Load: the list of adventurers is damaged");
  }

  for (int id : ids) {
    if (UserData::GetStringValue(Hero::RecordKey(id)).empty()) continue;
    RegisterEntity(std::make_unique<Hero>(id, HeroClass::kAdventurer, Hero::kOrdinary), false);
  }
  RepairTeams();
  // Reading deletes no record: one goes when its adventurer leaves the town (RemoveEntity), and a
  // record that no list names has been loaded above with the list made again.
  RepairSpecialHeroes();
}

// A team lists only those who name its leader as theirs, each once; whoever names a leader that
// does not list it goes back to town life.
void EntityManager::RepairTeams() {
  std::set<int> seen;
  for (const auto& [id, leader] : heroes_) {
    if (!leader->IsLeader()) continue;
    seen.insert(id);
    std::vector<int> kept;
    for (int memberId : std::exchange(leader->memberIds, {})) {
      Hero* member = GetEntityFromID(memberId);
      // Mends a member that is nobody kept in its team: the team's fight opened over the town at
      // the start, with nobody in it.
      if (!member) continue;
      // Mends a leader listing itself, a member twice or another's: each was sent home.
      if (member->leaderId != id || !seen.insert(memberId).second) continue;
      kept.push_back(memberId);
    }
    leader->memberIds = kept;
  }
  for (const auto& [id, hero] : heroes_) {
    if (hero->HasTeam() && !seen.contains(id)) hero->SetDefault();
  }
}

void EntityManager::RepairSpecialHeroes() {
  std::set<int> present;
  for (const auto& [id, hero] : heroes_) {
    if (hero->IsSpecial() && !present.insert(hero->spId).second) hero->spId = Hero::kOrdinary;
  }
  for (const HeroPack& pack : kHeroPacks) {
    if (present.contains(pack.spId)) {
      UserData::SetIntValue(pack.boughtKey, 1);
    } else {
      UserData::deleteValueForKey(pack.boughtKey);
    }
  }
}

void EntityManager::Clear(bool wipe) {
  if (wipe) {
    for (int id = 0; id < kSweptIds; ++id) DeleteRecord(id);
    // Also those beyond the sweep: a newcomer of the next town with such an id would take one up.
    for (int id : StoredIds()) DeleteRecord(id);
    UserData::deleteValueForKey(kIdsKey);
  }
  Delete();
  busy_ = false;
  roster_.tracedId = -1;
}

std::string EntityManager::MakeArchive() const {
  Json archive = Json::Object();
  const std::string list = UserData::GetStringValue(kIdsKey);
  if (!list.empty()) archive.Set(kIdsKey, list);
  for (int id : StoredIds()) {
    const std::string key = Hero::RecordKey(id);
    const std::string record = UserData::GetStringValue(key);
    if (!record.empty()) archive.Set(key, record);
  }
  return archive.Text();
}

bool EntityManager::IsValidArchive(const std::string& archive) {
  const Json members = Json::Parse(archive);
  const auto isSound = [](const Json::Member& member) {
    if (!IsOwnKey(member.key)) return true;
    const Json content = Json::Parse(member.value.AsString());
    if (member.key == kIdsKey) return content.IsObject();
    return std::ranges::any_of(content.Members(), Hero::IsSoundRecord, &Json::Member::value);
  };
  return members.IsObject() && std::ranges::all_of(members.Members(), isSound);
}

bool EntityManager::LoadArchive(const std::string& archive) {
  if (!IsValidArchive(archive)) return false;
  // Nobody of the town that is being replaced stays behind.
  Clear(true);
  const Json members = Json::Parse(archive);
  for (const auto& [key, value] : members.Members()) {
    if (IsOwnKey(key) && value.IsString()) UserData::SetStringValue(key, value.AsString());
  }
  Load();
  return true;
}
