/*
 * Keeps the ordered table of save sections and the small Json helpers that the section readers and
 * writers share. WriteCounts and WritePairs each have a reader that takes their form back. The
 * readers report faults through the JsonCheck they are given and still return what they have read,
 * so it is the check, not the result, that tells whether a text was damaged.
 */
#include "Classes/Data/Save/Sections.h"

#include <array>

namespace save {

std::span<const Section> Sections() {
  static const std::array sections{
      kBase,         kBuildings,     kBag,         kShelves,    kOrders,      kJobs,
      kJobMaterials, kOrderHeat,     kFormulas,    kCandidates, kHotelGuests, kTipNotices,
      kSkills,       kDungeonLayers, kLogs,        kTeams,      kMissions,    kMissionRecord,
      kAdValues,     kMonsters,      kExpeditions, kNpcExp,     kStoryFlags,  kSkillPrices,
  };
  return sections;
}

bool Read(const Section& section, std::string_view text, TownState& draft) {
  const Json json = Json::Parse(text);
  JsonCheck check;
  // A text that is not an object fails the check here and never reaches the section's own reader.
  if (check.Require(json.IsObject())) section.read(json, check, draft);
  return check.Ok();
}

Json Record(std::initializer_list<std::int64_t> fields) {
  Json record;
  int key = 0;
  for (const std::int64_t field : fields) record.Set(key++, field);
  return record;
}

Json Wrap(std::string_view key, Json value) {
  Json json;
  json.Set(key, std::move(value));
  return json;
}

Json WriteCounts(const std::map<int, int>& counts) {
  return WriteMap(counts, [](int count) { return Record({count}); });
}

std::map<int, int> ReadCounts(const Json& json, JsonCheck& check) {
  std::map<int, int> counts;
  for (const auto& member : json.Members()) counts[member.Id()] = check.Int(member.value["0"]);
  return counts;
}

Json WritePairs(const std::map<int, int>& pairs) {
  Json array = Json::Array();
  // The map {3: 7, 5: 2} becomes [3,7,5,2].
  for (const auto& [key, value] : pairs) array.Append(key).Append(value);
  return array;
}

std::map<int, int> ReadPairs(const Json& array, JsonCheck& check) {
  // The loop takes values[i + 1], so it relies on the 2 here to refuse an odd number of values.
  const std::vector<int> values = check.Ints(array, 2);
  std::map<int, int> pairs;
  for (std::size_t i = 0; i < values.size(); i += 2) pairs[values[i]] = values[i + 1];
  return pairs;
}

std::vector<int> ReadIds(const Json& json, JsonCheck& check) {
  std::vector<int> ids;
  for (const auto& member : json.Members()) ids.push_back(check.Int(member.value["0"]));
  return ids;
}

}  // namespace save
