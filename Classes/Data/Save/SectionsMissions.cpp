/*
 * Saves and loads what belongs to fights and journeys: dungeon layers, teams, missions, their
 * record, the monsters met and the expeditions. Flat arrays keep several numbers for one entry
 * side by side, two for a mission and three for an expedition, and the readers step through them
 * in the same strides. A malformed array fails the check, while an entry that the game's tables do
 * not know is merely left out.
 */
#include <algorithm>
#include <span>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/Save/Sections.h"

namespace save {

namespace {

// These sections hold one array, under the section's own key.
constexpr const char* kTeamsKey = "teamIds";
constexpr const char* kMissionsKey = "missonIds";
constexpr const char* kMonstersKey = "monsterIds";
constexpr const char* kExpeditionsKey = "offline";

Json WriteDungeonLayers(TownState& town) {
  return WriteCounts(town.dungeonLayers);
}

void ReadDungeonLayers(const Json& json, JsonCheck& check, TownState& town) {
  town.dungeonLayers = ReadCounts(json, check);
  // Layers are stored by their own id, so the region has to be worked out first to see whether it
  // is a dungeon map.
  std::erase_if(town.dungeonLayers, [](const auto& layer) {
    return !DataManager::IsFuBenMap(RegionOfLayer(layer.first));
  });
}

// Runs as the finish of its section, on the real town, when the loaded layers are already in
// place.
void OpenEarlierRegions(DataManager& town) {
  town.OpenRegionsUpTo(town.MapOpendCount());
}

Json WriteTeams(TownState& town) {
  return Wrap(kTeamsKey, Json::ArrayOf(town.teamSlots));
}

void ReadTeams(const Json& json, JsonCheck& check, TownState& town) {
  town.teamSlots = check.Ints(json[kTeamsKey]);
}

Json WriteMissions(TownState& town) {
  Json array = Json::Array();
  // The list's order is kept: mission 101 in state 2 followed by mission 102 in state 0 gives
  // [101,2,102,0].
  for (const auto [id, state] : town.missionList) array.Append(id).Append(state);
  return Wrap(kMissionsKey, std::move(array));
}

void ReadMissions(const Json& json, JsonCheck& check, TownState& town) {
  const std::vector<int> values = check.Ints(json[kMissionsKey], 2);
  town.missionList.clear();
  for (std::size_t i = 0; i < values.size(); i += 2) {
    const MissionSlot slot{values[i], values[i + 1]};
    // The list holds missions and dungeon maps alike, so an id known in either way is kept.
    if (missonConfigMgr::Instance().contains(slot.id) || DataManager::IsFuBenMap(slot.id)) {
      town.missionList.push_back(slot);
    }
  }
}

Json WriteMonsters(TownState& town) {
  return Wrap(kMonstersKey, Json::ArrayOf(town.monstersMet));
}

void ReadMonsters(const Json& json, JsonCheck& check, TownState& town) {
  town.monstersMet = KnownIds(check.Ints(json[kMonstersKey]), monstermenuConfigMgr::Instance());
}

Json WriteExpeditions(TownState& town) {
  Json array = Json::Array();
  for (const auto& [leaderId, expedition] : town.expeditions) {
    // Leader 8 with code 3 and end 5000 is stored as 8,3,5000.
    array.Append(leaderId).Append(expedition.code).Append(expedition.endTime);
  }
  return Wrap(kExpeditionsKey, std::move(array));
}

void ReadExpeditions(const Json& json, JsonCheck& check, TownState& town) {
  // Three numbers each: the leader, the code and the end, which is a time and may need 64 bits.
  const std::span<const Json> items = check.Items(json[kExpeditionsKey]);
  town.expeditions.clear();
  // Has to come before the loop, which reads items[i + 2] and so needs whole groups of three. On a
  // fault the map stays empty.
  if (!check.Require(items.size() % 3 == 0 && std::ranges::all_of(items, &Json::IsInt64))) return;
  for (std::size_t i = 0; i < items.size(); i += 3) {
    // The test above lets 64-bit numbers through, but these two must fit an int.
    const int leader = check.Int(items[i]), code = check.Int(items[i + 1]);
    // Leaves at the first fault and takes back the entries read so far, so no half-filled map
    // remains.
    if (!check.Ok()) return town.expeditions.clear();
    town.expeditions[leader] = {code, items[i + 2].AsInt64()};
  }
}

}  // namespace

const Section kDungeonLayers =
    ReadsOnly({"duplicate", WriteDungeonLayers, ReadDungeonLayers, OpenEarlierRegions});
const Section kTeams = ReadsOnly({kTeamsKey, WriteTeams, ReadTeams});
const Section kMissions = ReadsOnly({kMissionsKey, WriteMissions, ReadMissions});
const Section kMissionRecord = ReadsOnly({"missonRecord", WriteCountsOf<&TownState::missionRecord>,
                                          ReadCountsOf<&TownState::missionRecord>});
const Section kMonsters = ReadsOnly({kMonstersKey, WriteMonsters, ReadMonsters});
const Section kExpeditions = ReadsOnly({kExpeditionsKey, WriteExpeditions, ReadExpeditions});

}  // namespace save
