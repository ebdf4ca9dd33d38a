/*
 * Picks the lesson at which the tutorial resumes, and rolls the town back for the two that need a
 * fresh start. A lesson is passed over once its slot flag is stored, which FinishLesson does.
 * Until then, each ResumeTutorial that lands on Recruit or Mission repeats the reset.
 */
#include "Classes/Town/TutorialResume.h"

#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Util/UserData.h"

using enum TutorialLesson;

namespace {

constexpr int kMostHeroesInTutorial = 15;
constexpr int kOutgrownTownLevel = 10;
constexpr int kFirstMission = 1011;
// Makes good the cost of the dispatch that is about to be repeated.
constexpr int kMissionRefund = 1000;

std::string FlagOf(TutorialLesson lesson) {
  return SlotKey::TutorialStep(static_cast<int>(lesson));
}

void SkipLessons() {
  for (int step = 0; step <= static_cast<int>(Manufacture); ++step) {
    UserData::SetIntValue(SlotKey::TutorialStep(step), 1);
  }
}

TutorialLesson FirstDueLesson() {
  for (TutorialLesson lesson :
       {Intro, Recruit, Mission, MissionReward, Building, Manufacture, Order}) {
    if (IsLessonDue(lesson)) return lesson;
  }
  return None;
}

// Adding the negative of each balance empties it first, so the starting sums do not pile up when
// the lesson is repeated. Saving comes last, so that it stores the cleared state.
void ResetForRecruiting(DataManager& town) {
  town.recruitCandidates.clear();
  town.ResetRecruitTime(false);
  town.AddCoin(-town.gold);
  town.AddDiamond(-town.diamonds, true);
  town.AddCoin(Tuning::Int("World.GoldBase"_tuning));
  town.AddDiamond(Tuning::Int("World.TokenBase"_tuning), false);
  ClearAdventurers(true);
  town.Save();
}

void ResetForMission(DataManager& town) {
  Dispatch::ClearMisson(false);
  // The first two entries are both written below, so a shorter list has to grow first.
  if (town.missionList.size() < 2) town.missionList.resize(DataManager::missionSlotCount);
  town.missionList[0] = {kFirstMission, MissionState::kOffered};
  town.missionList[1] = {};
  Dispatch::RecallAll();
  if (town.IsEnoughCoin(kMissionRefund)) town.AddCoin(kMissionRefund);
  town.Save();
}

}  // namespace

// Building is due below shop level 1 and Manufacture at exactly 1, so from level 2 on both are
// passed over even with no flag stored.
bool IsLessonDue(TutorialLesson lesson) {
  if (UserData::GetIntValue(FlagOf(lesson), SlotKey::kAbsent) != SlotKey::kAbsent) return false;
  const DataManager& town = DataManager::Instance();
  const int weaponShop = town.GetBuildingLev(BuildingId::kWeaponShop);
  switch (lesson) {
    case Building: return weaponShop < 1;
    case Manufacture: return weaponShop == 1;
    case Order: return !town.IsHasTask(-1);
    default: return true;
  }
}

void FinishLesson(TutorialLesson lesson) {
  UserData::SetIntValue(FlagOf(lesson), 1);
  UserData::Save();
}

void FinishTips(TipGroup group) {
  UserData::SetIntValue(SlotKey::TutorialStep(static_cast<int>(group)), 1);
  UserData::Save();
}

TutorialLesson ResumeTutorial() {
  DataManager& town = DataManager::Instance();
  // Either 16 adventurers or town level 10 is enough, and this is tested before a reset could wipe
  // such a town.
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
