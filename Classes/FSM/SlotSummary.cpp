#include "Classes/FSM/SlotSummary.h"

#include <xxhash.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <unordered_map>

#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/Save/Sections.h"
#include "Classes/Data/SaveCheck.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Data/SlotText.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"

namespace {

constexpr std::string_view kBaseKey = "base";
constexpr std::string_view kBuildingsKey = "build";
constexpr std::string_view kHeroListKey = "ids";
// Where "info" of an adventurer's record holds the special adventurer's id.
constexpr std::size_t kSpecialIdPlace = 19;

std::string StoredText(int slot, std::string_view key) {
  return engine::Settings::instance().getString(Helper::MakeingNewKey(key, slot));
}

// What loading the slot will find: a damaged text is read from its last good copy, and a list of
// adventurers that cannot be read is made again of their records.
std::string LoadedText(int slot, std::string_view key) {
  const SlotText::IsSound isSound =
      key == kHeroListKey ? Helper::IsSoundHeroListOf(slot) : SlotText::IsObject;
  std::optional<std::string> text = SlotText::Peek(slot, key, isSound);
  if (key != kHeroListKey) return text ? *text : StoredText(slot, key);
  if (text && !text->empty()) return *text;
  Json list = Json::Object();
  for (int id : Helper::SavedHeroIds(slot)) list.Set(id, Json::Object().Set("0", id));
  return list.Text();
}

std::string LoadedBase(int slot) {
  const auto isSound = [](std::string_view text) { return !IsBaseRecordAltered(text); };
  return SlotText::Peek(slot, kBaseKey, isSound).value_or(StoredText(slot, kBaseKey));
}

Json FirstMember(const std::string& text) {
  const Json record = Json::Parse(text);
  return record.Members().empty() ? Json() : record.Members().front().value;
}

bool IsEmptyOrObject(const std::string& text) {
  return text.empty() || Json::Parse(text).IsObject();
}

// A print of what a slot's adventurers are counted from as the store holds it: their list and
// every record under the slot's prefix, which says too whether the list names them all.
std::uint64_t HeroTextsPrint(int slot) {
  const auto mix = [](std::uint64_t print, std::string_view text) {
    return XXH3_64bits_withSeed(text.data(), text.size(), print);
  };
  std::uint64_t print = mix(0, StoredText(slot, kHeroListKey));
  const std::string prefix = Helper::MakeingNewKey("hero", slot);
  const engine::Settings::Values& values = engine::Settings::instance().values();
  for (auto entry = values.lower_bound(prefix);
       entry != values.end() && entry->first.starts_with(prefix); ++entry) {
    print = mix(mix(print, entry->first), entry->second);
  }
  return print;
}

// Each slot's count of adventurers, with the print of the texts it was counted from. Counting
// parses the list and every record, about a millisecond in a grown town, and the slot list asks
// for each row as it is made, as it enters, as it refreshes and as one is selected.
struct Counted {
  std::uint64_t print = 0;
  int heroes = 0;
  int special = 0;
};
std::unordered_map<int, Counted>& CountedSlots() {
  static std::unordered_map<int, Counted> counted;
  return counted;
}
std::uint64_t s_slotsCounted = 0;

int HeroLimit(int slot) {
  const std::string buildings = LoadedText(slot, kBuildingsKey);
  if (buildings.empty() || StoredText(slot, kHeroListKey).empty()) return 0;
  const int hallLevel = Json::Parse(buildings)[std::to_string(BuildingId::kTownHall)]["0"].AsInt(1);
  const int extra = Helper::GetIntData(SlotKey::kExtraAdventurers, slot, 0);
  // As the town counts it, so that a damaged hall's level lists the limit that the town keeps.
  const float byHall =
      DataManager::ByHallLevel("World.HallLvAdventurersMaxNum"_tuning, std::max(1, hallLevel));
  return static_cast<int>(byHall + static_cast<float>(extra));
}

}  // namespace

bool Helper::IsSoundHeroList(std::string_view text) {
  const Json list = Json::Parse(text);
  return list.IsObject() && std::ranges::all_of(list.Members(), [](const Json::Member& member) {
           const Json& id = member.value["0"];
           return !id.IsInt() || member.key == std::to_string(id.AsInt());
         });
}

std::function<bool(std::string_view text)> Helper::IsSoundHeroListOf(int slot) {
  return [records = SavedHeroIds(slot)](std::string_view text) {
    if (!IsSoundHeroList(text)) return false;
    const Json list = Json::Parse(text);
    std::set<int> named;
    for (const Json::Member& member : list.Members()) named.insert(member.value["0"].AsInt(-1));
    return std::ranges::all_of(records, [&named](int id) { return named.contains(id); });
  };
}

std::vector<int> Helper::SavedHeroIds(int slot) {
  constexpr std::size_t kMostDigits = 9;
  // The records' keys are made by SlotKey::Adventurer.
  const std::string prefix = MakeingNewKey("hero", slot);
  const engine::Settings::Values& values = engine::Settings::instance().values();
  std::vector<int> ids;
  for (auto entry = values.lower_bound(prefix);
       entry != values.end() && entry->first.starts_with(prefix); ++entry) {
    const std::string_view digits = std::string_view(entry->first).substr(prefix.size());
    int id = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (!digits.empty() && digits.size() <= kMostDigits && parsed.ec == std::errc() &&
        parsed.ptr == digits.data() + digits.size() && !entry->second.empty()) {
      ids.push_back(id);
    }
  }
  std::ranges::sort(ids);
  return ids;
}

int Helper::FindHeroSpId(const std::string& heroRecord) {
  return FirstMember(heroRecord)["info"].At(kSpecialIdPlace).AsInt(kOrdinarySpId);
}

void SlotSummary::GetBaseInfo(const std::string& baseText) {
  if (baseText.empty()) return;
  const Json base = FirstMember(baseText);
  JsonCheck check;
  level = DataHelper::WorldLevelByExp(check.Float(base[BaseKey::kWorldExp]));
  gold = check.Int(base[BaseKey::kGold]);
  // A damaged class beyond the table made ahead a ground other than the town's, or none.
  if (base.Has(BaseKey::kTownClass)) {
    const int counter = DataManager::KnownTownClassCounter(base[BaseKey::kTownClass].AsInt(-1));
    townClass = counter > 0 ? counter - 1 : -counter;
  }
  diamonds = check.Int(base[BaseKey::kDiamonds]);
  townName = check.String(base[BaseKey::kTownName], townName);
  saveTime = base[BaseKey::kSaveTime].AsInt64();
  createTime = base[BaseKey::kFirstSaveTime].AsInt64();
  int nameId = base[BaseKey::kTownNameId].AsInt(-1);
  // A drawn name stored without its id was listed as stored, in the language it was drawn in.
  if (nameId == -1) nameId = Helper::FindNameIdInAnyLanguage(townName);
  if (nameId != -1) townName = Helper::FindNameStr(nameId);
  damaged = !check.Ok() || IsBaseRecordAltered(baseText);
}

template <class Read>
void SlotSummary::GetHeroInfo(Read read) {
  const Json list = Json::Parse(read(kHeroListKey));
  for (const Json::Member& member : list.Members()) {
    const Json& id = member.value["0"];
    if (!id.IsInt()) continue;
    ++heroCount;
    const std::string record = read(SlotKey::Adventurer(id.AsInt()));
    if (Helper::FindHeroSpId(record) != kOrdinarySpId) ++specialHeroCount;
  }
}

bool SlotSummary::IsEmpty(int slot) {
  // A town is saved for the first time once it has had its starting goods, so a slot with a base
  // record holds a town even where the mark of those goods was damaged.
  return Helper::GetIntData(SlotKey::kInitialised, slot, SlotKey::kAbsent) == SlotKey::kAbsent &&
         StoredText(slot, kBaseKey).empty();
}

SlotSummary SlotSummary::OfSlot(int slot) {
  SlotSummary summary;
  summary.GetBaseInfo(LoadedBase(slot));
  const std::uint64_t print = HeroTextsPrint(slot);
  std::unordered_map<int, Counted>& counted = CountedSlots();
  if (const auto found = counted.find(slot);
      found != counted.end() && found->second.print == print) {
    summary.heroCount = found->second.heroes;
    summary.specialHeroCount = found->second.special;
  } else {
    ++s_slotsCounted;
    // A text read from its last good copy, or a list made again of the records, may read
    // otherwise once the store has flushed: only a count of the stored texts as they are is kept.
    bool asStored = true;
    summary.GetHeroInfo([slot, &asStored](std::string_view key) {
      std::string text = LoadedText(slot, key);
      asStored = asStored && text == StoredText(slot, key);
      return text;
    });
    if (asStored) {
      counted[slot] = {print, summary.heroCount, summary.specialHeroCount};
    } else {
      counted.erase(slot);
    }
  }
  summary.heroLimit = HeroLimit(slot);
  summary.hasLastingCard =
      Helper::GetTimeData(SlotKey::kLastingCard, slot, SlotKey::kAbsent) != SlotKey::kAbsent;
  return summary;
}

std::uint64_t SlotSummary::SlotsCounted() {
  return s_slotsCounted;
}

std::optional<SlotSummary> SlotSummary::OfArchive(const std::string& archive) {
  const Json whole = Json::Parse(archive);
  JsonCheck check;
  const Json town = Json::Parse(check.String(whole[SlotArchive::kTown]));
  const std::string heroesText = check.String(whole[SlotArchive::kAdventurers], "");
  const Json heroes = Json::Parse(heroesText);
  const std::string base = check.String(town[kBaseKey], "");
  check.Require(IsEmptyOrObject(base) && (heroesText.empty() || heroes.IsObject()) &&
                IsEmptyOrObject(heroes[kHeroListKey].AsString()));
  check.Time(town[SlotKey::kTimedCard]);

  SlotSummary summary;
  summary.hasLastingCard = check.Time(town[SlotKey::kLastingCard]) != SlotKey::kAbsent;
  if (!check.Ok()) return std::nullopt;
  summary.GetBaseInfo(base);
  summary.GetHeroInfo([&heroes](std::string_view key) { return heroes[key].AsString(); });
  return summary;
}
