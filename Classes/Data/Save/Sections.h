#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Classes/Data/DataManager.h"
#include "Classes/Util/Json.h"

// The town is saved in sections, each one JSON object under a key of the slot.
namespace save {

inline constexpr std::string_view kAdKey = "ad";
inline constexpr std::string_view kStoryFlagsKey = "npcStroyFlag";

struct Section {
  std::string_view key;
  Json (*write)(TownState& town);
  // Fills in a draft, which is thrown away if the check has found a fault. It touches nothing else.
  void (*read)(const Json& json, JsonCheck& check, TownState& draft);
  // What follows on the real town once the section has been taken over, if anything.
  void (*finish)(DataManager& town) = nullptr;
  // In place of write, for a section whose values cost more to build than their text.
  std::string (*writeText)(TownState& town) = nullptr;
  // Its text may be made on another thread while the game's thread saves the adventurers: it only
  // reads members of the town that nothing else in a save changes, and calls nothing but the
  // standard library and Json. A section that changes the town, looks up a table or reads a clock
  // as it is written stays false.
  bool readsOnly = false;

  std::string Text(TownState& town) const {
    return writeText ? writeText(town) : write(town).Text();
  }
};

// Marks a section as readsOnly, for those whose writer only reads the town's members.
constexpr Section ReadsOnly(Section section) {
  section.readsOnly = true;
  return section;
}

// In the order in which they are saved and loaded.
std::span<const Section> Sections();

// Reads a section's text into the draft. False when it is damaged.
bool Read(const Section& section, std::string_view text, TownState& draft);

// A record is an object with its fields under "0", "1" and so on.
Json Record(std::initializer_list<std::int64_t> fields);
// An object of one member.
Json Wrap(std::string_view key, Json value);

// An object with a record for each entry of a map.
template <class Map, class ToRecord>
Json WriteMap(const Map& map, ToRecord toRecord) {
  Json json = Json::Object();
  for (const auto& [id, value] : map) json.Set(id, toRecord(value));
  return json;
}

// A map of ints, as an object with a one-field record for each entry.
Json WriteCounts(const std::map<int, int>& counts);
std::map<int, int> ReadCounts(const Json& json, JsonCheck& check);
// A section that is one such map of the town.
template <std::map<int, int> TownState::*counts>
Json WriteCountsOf(TownState& town) {
  return WriteCounts(town.*counts);
}
template <std::map<int, int> TownState::*counts>
void ReadCountsOf(const Json& json, JsonCheck& check, TownState& town) {
  town.*counts = ReadCounts(json, check);
}

// A map of ints, as one array of keys and values in turn.
Json WritePairs(const std::map<int, int>& pairs);
std::map<int, int> ReadPairs(const Json& array, JsonCheck& check);

// The first fields of all the records in an object.
std::vector<int> ReadIds(const Json& json, JsonCheck& check);
// The ids that the table has a row for, in their order.
template <class Table>
std::vector<int> KnownIds(std::vector<int> ids, const Table& table) {
  std::erase_if(ids, [&table](int id) { return !table.contains(id); });
  return ids;
}

// SectionsBase.cpp
extern const Section kBase;
// SectionsEconomy.cpp
extern const Section kBuildings, kBag, kShelves, kOrders, kJobs, kJobMaterials, kOrderHeat,
    kFormulas;
// SectionsTown.cpp
extern const Section kCandidates, kHotelGuests, kTipNotices, kSkills, kLogs, kAdValues, kNpcExp,
    kStoryFlags, kSkillPrices;
// SectionsMissions.cpp
extern const Section kDungeonLayers, kTeams, kMissions, kMissionRecord, kMonsters, kExpeditions;

}  // namespace save

// The check value of a "base" text: a hash of all that comes before the town's class.
std::optional<std::uint32_t> BaseCheckValue(std::string_view baseText);
// Whether a stored "base" text was changed after it was saved, or cannot be read. Loading and
// saving again clears this.
bool IsBaseRecordAltered(std::string_view baseText);
