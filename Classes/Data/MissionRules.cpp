/*
 * Refills the mission list when its countdown runs out, and prices a refresh by the time left.
 * RefreshMisson works in three steps: KeepUnfinished saves what must stay, DrawOffers adds
 * missions by weighted draw, and the result is written back with the main mission in front.
 * UpdateMissonRefreshTime drives this from elapsed time. Building levels, mission states and the
 * countdown live in DataManager.
 */
#include "Classes/Data/MissionRules.h"

#include <algorithm>
#include <array>

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Util/WeightedDraw.h"
#include "engine/base/Random.h"

namespace {

constexpr int kMainMission = 1;

// By how far the town has outgrown a mission. The last also holds for all beyond it.
constexpr std::array kWeightNames{"Misson.Lv0"_tuning, "Misson.Lv-1"_tuning, "Misson.Lv-2"_tuning,
                                  "Misson.Lv-3"_tuning, "Misson.Lv-4"_tuning};

struct Candidate {
  int id;
  bool isMain;
  int weight;
};

// The main mission, if there is one, and the others in their order.
struct Offers {
  bool HasMain() const { return main.id != kEmptySlot; }
  bool Lists(int id) const {
    return main.id == id || std::ranges::find(others, id, &MissionSlot::id) != others.end();
  }

  MissionSlot main;
  MissionList others;
};

bool IsWithinReach(const missonConfig& mission) {
  return DataManager::Instance().IsBuildingExist(mission.buildingId, mission.buildingLevel);
}

// A weight of w stands for w + 1 chances in 101.
int Weight(const missonConfig& mission) {
  const int outgrown =
      DataManager::Instance().GetBuildingLev(mission.buildingId) - mission.buildingLevel;
  // Only missions within reach may come here, as a negative step would index outside the array. A
  // mission outgrown by 7 levels uses the last entry, index 4.
  const int step = std::min<int>(outgrown, kWeightNames.size() - 1);
  return std::clamp(Tuning::Int(kWeightNames[step]), 0, 100) + 1;
}

// What outlasts a refresh: the main mission until it is won, and every mission under way.
Offers KeepUnfinished(const MissionList& list) {
  Offers kept;
  for (const MissionSlot& slot : list) {
    const missonConfig* mission = missonConfigMgr::Instance().Find(slot.id);
    if (!mission || !IsWithinReach(*mission)) continue;
    const int state = DataManager::Instance().GetMissonState(slot.id);
    const bool underWay = DataManager::IsTeamIndex(state);
    if (mission->kind == kMainMission) {
      if (underWay || state == MissionState::kOffered) kept.main = {slot.id, state};
    } else if (underWay && !kept.Lists(slot.id)) {
      kept.others.push_back(slot);
    }
  }
  // Pads or cuts the kept missions to one place per team. DrawOffers appends behind these places,
  // so new offers do not land in them.
  kept.others.resize(DataManager::teamCount);
  return kept;
}

std::vector<Candidate> Candidates(const Offers& listed) {
  std::vector<Candidate> candidates;
  for (const auto& [id, mission] : missonConfigMgr::Instance()) {
    if (IsWithinReach(mission) && DataManager::Instance().IsCanAccecpt(id) && !listed.Lists(id)) {
      candidates.push_back({id, mission.kind == kMainMission, Weight(mission)});
    }
  }
  return candidates;
}

Candidate TakeOne(std::vector<Candidate>& candidates) {
  // The list must not be empty. The draw is copied out before the erase shifts the elements.
  const Candidate taken = *DrawByWeight(candidates, [](const Candidate& c) { return c.weight; });
  std::erase_if(candidates, [&](const Candidate& c) { return c.id == taken.id; });
  return taken;
}

void DrawOffers(Offers& offers) {
  int wanted = engine::Random::rules().range(Tuning::Int("Misson.RefreshNumberMin"_tuning),
                                             Tuning::Int("Misson.RefreshNumberMax"_tuning));
  // The main mission counts towards the number, other kept missions do not: a draw of 5 with a
  // main mission kept leaves 4 to find.
  if (offers.HasMain()) --wanted;

  std::vector<Candidate> candidates = Candidates(offers);
  while (wanted > 0 && !candidates.empty()) {
    const Candidate drawn = TakeOne(candidates);
    // A second main mission is passed over without using up the count. TakeOne has already removed
    // it, so the loop still ends.
    if (drawn.isMain && offers.HasMain()) continue;
    (drawn.isMain ? offers.main : offers.others.emplace_back()).id = drawn.id;
    --wanted;
  }

  // The story goes on whether or not its mission was drawn.
  const auto story = std::ranges::find_if(candidates, &Candidate::isMain);
  if (!offers.HasMain() && story != candidates.end()) offers.main.id = story->id;
}

}  // namespace

int MissonRefreshPrice() {
  const float seconds = static_cast<float>(DataManager::Instance().missionCountdown);
  const float minutes = std::max(seconds / 60.f, 1.f);
  // Adding 0.999 before the cut rounds up: at a rate of 0.5, 150 seconds are 2.5 minutes, which
  // come to 1.25 and cost 2.
  return static_cast<int>(minutes * Tuning::Float("Misson.TimeToToken"_tuning) + 0.999f);
}

void RefreshMisson(MissionList& list) {
  Offers offers = KeepUnfinished(list);
  DrawOffers(offers);

  list = offers.others;
  if (offers.HasMain()) list.insert(list.begin(), offers.main);
  list.resize(DataManager::missionSlotCount);

  DataManager::Instance().ResetMissonRefreshTime();
  DataManager::Instance().Save();
}

void UpdateMissonRefreshTime(int elapsed) {
  DataManager& town = DataManager::Instance();
  const int left = ClampToInt(static_cast<double>(town.missionCountdown) - elapsed);
  if (left > 0) {
    town.missionCountdown = left;
    return;
  }
  RefreshMisson(town.missionList);
  const int period = std::max(1, Tuning::Int("Misson.Time"_tuning));
  // Carries the overrun into the next period, with one refresh however many periods have passed.
  // With a period of 100, 10 left and 250 elapsed, `left` is -240, the remainder -40, and the
  // countdown becomes 60. This must follow RefreshMisson, which resets the refresh time.
  town.missionCountdown = (left % period + period) % period;
}
