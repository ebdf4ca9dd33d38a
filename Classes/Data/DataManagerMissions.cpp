/*
 * Keeps the mission list, the record of wins, the hero teams, the opened dungeon regions and the
 * expeditions. A change of mission state can touch both list and record, and the record alone
 * still counts once a mission has left the list. Teams are not objects but equal stretches of one
 * flat list of hero ids, so team numbers are worked out from positions. Expeditions are found by
 * their leader's id.
 */
#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/View/TownView.h"

namespace {

constexpr int kWinsOfRepeatableMission = 9999;

const Tuning::Constant kRegions{"World.AreaMax"_tuning};

// A mission in these places leaves the list when it ends; elsewhere it stays, with its state.
bool IsPassingSlot(std::ptrdiff_t index) {
  return index >= 1 && index <= 3;
}

void RecordWin(std::map<int, int>& record, int missionId) {
  const missonConfig* mission = missonConfigMgr::Instance().Find(missionId);
  if (!mission) return;
  // The record holds the wins left, not the wins made. The first win of a repeatable mission
  // stores 9998; a mission that can be won once is set to 1 and drops to 0.
  int& winsLeft = record.try_emplace(missionId, kWinsOfRepeatableMission).first->second;
  if (mission->isOnce == 1) winsLeft = 1;
  if (winsLeft > 0) --winsLeft;
}

}  // namespace

void DataManager::ResetMissions(bool clearList) {
  teamSlots.assign(teamCount * kTeamSize, kEmptySlot);

  for (const MissionSlot& slot : missionList) {
    // SetMissonState overwrites places without resizing the list, so calling it inside this loop
    // is possible.
    if (slot.id != kEmptySlot) SetMissonState(slot.id, MissionState::kOffered);
  }
  if (clearList) missionList.assign(missionSlotCount, {});
  ResetMissonRefreshTime();
  expeditions.clear();
}

bool DataManager::SetMissonState(int missionId, int state) {
  // Comes before the search, so that a win counts even when the mission is not listed and the list
  // has no room.
  if (state == MissionState::kWon) RecordWin(missionRecord, missionId);

  auto slot = std::ranges::find(missionList, missionId, &MissionSlot::id);
  if (slot == missionList.end()) {
    // An unlisted mission takes the first empty place; false means that there was none.
    slot = std::ranges::find(missionList, kEmptySlot, &MissionSlot::id);
    if (slot == missionList.end()) return false;
    *slot = {missionId, state};
    return true;
  }

  const bool ended = state == MissionState::kOffered || state == MissionState::kWon;
  // The position counts from 0, so the first place of the list is not a passing one.
  if (ended && IsPassingSlot(slot - missionList.begin())) {
    *slot = {};
    TownView::Instance().RefreshMissionMap();
  } else {
    slot->state = state;
  }
  return true;
}

int DataManager::GetMissonState(int missionId) const {
  const auto slot = std::ranges::find(missionList, missionId, &MissionSlot::id);
  return slot == missionList.end() ? MissionState::kNotListed : slot->state;
}

bool DataManager::IsCanAccecpt(int missionId) const {
  // Once a mission has a record, the wins left decide alone. Otherwise its prerequisite needs a
  // record, and any will do, even one with no wins left.
  if (const auto record = missionRecord.find(missionId); record != missionRecord.end()) {
    return record->second > 0;
  }
  const missonConfig* mission = missonConfigMgr::Instance().Find(missionId);
  return mission &&
         (mission->prerequisiteId == 0 || missionRecord.contains(mission->prerequisiteId));
}

void DataManager::ResetMissonRefreshTime() {
  missionCountdown = Tuning::Int("Misson.Time"_tuning);
}

std::span<int> DataManager::TeamSlots(int team) {
  // The list's length is checked as well as the index, because the list keeps the size of its last
  // assignment. The returned span looks into teamSlots and must not be kept across ResetMissions,
  // which refills it.
  if (!IsTeamIndex(team) || std::ssize(teamSlots) < (team + 1) * kTeamSize) return {};
  return std::span(teamSlots).subspan(team * kTeamSize, kTeamSize);
}

int DataManager::GetTeamIndex(int heroId) const {
  const auto slot = std::ranges::find(teamSlots, heroId);
  // With teams of 3, a hero at position 7 belongs to team 2, as teams count from 0.
  return slot == teamSlots.end() ? -1 : static_cast<int>(slot - teamSlots.begin()) / kTeamSize;
}

int DataManager::GetFirstHero(int team) {
  for (int heroId : TeamSlots(team)) {
    if (heroId != kEmptySlot) return heroId;
  }
  return kEmptySlot;
}

bool DataManager::IsFuBenMap(int region) {
  return region >= 1 && region <= kRegions.Int();
}

int DataManager::MapOpendCount() const {
  // The map is sorted by layer code, so walking it backwards meets the farthest opened region
  // first. Region 1 is the answer when no layer is open.
  for (auto layer = dungeonLayers.rbegin(); layer != dungeonLayers.rend(); ++layer) {
    if (layer->second == 1) return RegionOfLayer(layer->first);
  }
  return 1;
}

void DataManager::OpenRegionsUpTo(int last) {
  // A region is opened by marking its floor 0; its other floors are not touched.
  for (int region = 1; region <= last; ++region) dungeonLayers[MakeLayerCode(region, 0)] = 1;
}

std::vector<int> DataManager::UpdateOfflineMap() const {
  std::vector<int> leaders;
  for (const auto& [leaderId, expedition] : expeditions) {
    if (expedition.endTime <= engine::Clock::now()) leaders.push_back(leaderId);
  }
  return leaders;
}

int DataManager::UpdateOfflineMap(int leaderId, bool erase) {
  const auto found = expeditions.find(leaderId);
  if (found == expeditions.end()) return 0;
  // The time has to be read before erasing, which ends the iterator. An unknown leader gives 0 as
  // well.
  const int left = SecondsUntil(found->second.endTime);
  if (erase) expeditions.erase(found);
  return left;
}

void DataManager::MapMerge(std::map<int, int>& from, std::map<int, int>& to, bool clearFrom) {
  // Counts of a shared key are added in double and clamped, so a huge sum stops at the int range
  // instead of wrapping.
  for (const auto& [key, count] : from) to[key] = ClampToInt(static_cast<double>(to[key]) + count);
  if (clearFrom) from.clear();
}
