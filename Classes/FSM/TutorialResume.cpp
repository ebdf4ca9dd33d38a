/*
 * Finds the lesson at which an unfinished tutorial goes on and puts the town back to where that
 * lesson starts. A lesson counts as done once its step has a stored value. Recruit and Mission
 * rewind the town and save it, while the other lessons leave it as it is. A town that has outgrown
 * the tutorial gets its steps marked as done instead.
 */
#include "Classes/FSM/TutorialResume.h"

#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/Util/UserData.h"

using enum TutorialLesson;

namespace {

constexpr int kMostHeroesInTutorial = 15;
constexpr int kOutgrownTownLevel = 10;
constexpr int kFirstMission = 1011;
// Makes good the cost of the dispatch that is about to be repeated.
constexpr int kMissionRefund = 1000;

bool IsDue(TutorialLesson lesson) {
  const std::string key = SlotKey::TutorialStep(static_cast<int>(lesson));
  return UserData::GetIntValue(key, SlotKey::kAbsent) == SlotKey::kAbsent;
}

void SkipLessons() {
  for (int step = 0; step <= static_cast<int>(Manufacture); ++step) {
    UserData::SetIntValue(SlotKey::TutorialStep(step), 1);
  }
}

TutorialLesson FirstDueLesson() {
  const DataManager& town = DataManager::Instance();
  for (TutorialLesson lesson : {Intro, Recruit, Mission, MissionReward}) {
    if (IsDue(lesson)) return lesson;
  }
  const int weaponShop = town.GetBuildingLev(BuildingId::kWeaponShop);
  // Building needs a town without a weapon shop, Manufacture one at level 1 exactly. From level 2
  // on both are passed over even while due, which leaves Order or nothing.
  if (IsDue(Building) && weaponShop < 1) return Building;
  if (IsDue(Manufacture) && weaponShop == 1) return Manufacture;
  return IsDue(Order) && !town.IsHasTask(-1) ? Order : None;
}

void ResetForRecruiting(DataManager& town) {
  town.recruitCandidates.clear();
  town.ResetRecruitTime(false);
  // Both purses are emptied before the base sums go in, so that repeating the lesson does not pile
  // them on top of what was left.
  town.AddCoin(-town.gold);
  town.AddDiamond(-town.diamonds, true);
  town.AddCoin(Tuning::Int("World.GoldBase"));
  town.AddDiamond(Tuning::Int("World.TokenBase"), false);
  EntityManager::Instance().Clear(true);
  town.Save();
}

void ResetForMission(DataManager& town) {
  town.ClearMisson(false);
  // front() below needs at least one slot, and the list may still be empty.
  if (town.missionList.empty()) town.missionList.resize(DataManager::missionSlotCount);
  town.missionList.front() = {kFirstMission, MissionState::kOffered};
  EntityManager::Instance().RecallAll();
  if (town.IsEnoughCoin(kMissionRefund)) town.AddCoin(kMissionRefund);
  town.Save();
}

}  // namespace

TutorialLesson ResumeTutorial() {
  DataManager& town = DataManager::Instance();
  if (EntityManager::Instance().GetCount() > kMostHeroesInTutorial ||
      town.worldLevel >= kOutgrownTownLevel) {
    SkipLessons();
    return None;
  }
  const TutorialLesson lesson = FirstDueLesson();
  if (lesson == Recruit) ResetForRecruiting(town);
  if (lesson == Mission) ResetForMission(town);
  return lesson;
}
