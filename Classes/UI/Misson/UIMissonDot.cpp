/*
 * Keeps one entry of the mission list and its pin in step with the state of the mission whose id
 * is the entry's tag. Entered fills in the fixed texts once and then polls the state every second.
 * A press leads to Choose, which either follows the team already on the mission or makes this
 * entry the selected one and posts kMissionChosen. The picture names come from three small
 * functions, which both the drawing code and the list of pictures read ahead use, so the two
 * cannot drift apart.
 */
#include "Classes/UI/Misson/UIMissonDot.h"

#include <fmt/format.h>

#include <utility>

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Battle/FollowedView.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/MissionSummary.h"
#include "Classes/UI/Misson/UIMissonAward.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/Util/Format.h"
#include "engine/layout/LayoutRoot.h"

namespace {

constexpr int kMainMission = 1;

// The entries are made by code as the map opens, and choose their pictures by their missions'
// kinds, grades and states: all of them are read with the map's layout, as the pointer comes over
// its button. Chosen as the map opened, they held its first frame back.
const bool kEntriesReadWithTheMap =
    engine::registerLayoutPictures("UIMisson2.ccbi", [] { return UIMissonDot::Pictures(); });

}  // namespace

std::vector<std::string> UIMissonDot::Pictures() {
  std::vector<std::string> pictures = engine::layoutPictures(UsualLayout());
  for (const bool main : {false, true}) {
    for (const bool selected : {false, true}) pictures.push_back(PlatePicture(main, selected));
  }
  for (const bool won : {false, true}) pictures.push_back(MarkPicture(won));
  for (int grade = MissionSummary::kLowestGrade; grade <= MissionSummary::kHighestGrade; ++grade) {
    pictures.push_back(MissionSummary::GradePicture(grade));
    // The pair with both flags set is left out, because PinPicture tests running first and would
    // give the same picture as for running alone.
    for (const auto& [running, won] : {std::pair{false, false}, {true, false}, {false, true}}) {
      pictures.push_back(PinPicture(grade, running, won));
    }
  }
  return pictures;
}

std::string UIMissonDot::PlatePicture(bool main, bool selected) {
  return fmt::format("{}{}.png", main ? "UI10014" : "UI10016", selected ? "_2" : "");
}

std::string UIMissonDot::PinPicture(int grade, bool running, bool won) {
  // The number is the grade plus 7, padded to two digits: grade 1 gives UI10108.png, UI10108_2.png
  // while under way and UI10108_3.png once won.
  return Helper::Format("UI101%.2d%s.png", 7 + grade, running ? "_2" : won ? "_3" : "");
}

std::string UIMissonDot::MarkPicture(bool won) {
  return won ? "UI10003_2.png" : "UI10003.png";
}

void UIMissonDot::Bind(Binder& b) {
  b.Member("mTaskButton", mTaskButton);
  b.Member("taskQuality", taskQuality);
  b.Member("taskName", taskName);
  b.Member("taskNPC", taskNPC);
  b.Member("completeSprite", completeSprite);
  b.LoggedButton("OnClick", &UIMissonDot::OnClick);
}

void UIMissonDot::Entered() {
  // A mission under way follows its team: its fight is read ahead as for Follow in the hero list.
  const auto readPlaceAhead = [this] {
    // While a mission is under way its state is the index of the team on it, so the same number
    // serves to look up the members. It is read at each hover or press, as the team may have left
    // since the entry was made.
    const int state = DataManager::Instance().GetMissonState(tag());
    if (!DataManager::IsTeamIndex(state)) return;
    const std::vector<Hero*> members = Dispatch::Members(state);
    if (!members.empty()) ReadFollowedPlaceAhead(*members.front());
  };
  mTaskButton->setOnPress(readPlaceAhead);
  mTaskButton->setOnHover(readPlaceAhead);
  UpdateInfo(tag());
  UpdateState();
  // Polling lets the entry and the pin catch up within about a second when a mission starts or
  // ends while the map is open.
  schedule("mState", 1.f, [this] { UpdateState(); });
}

void UIMissonDot::UpdateInfo(int missionId) {
  const missonConfig& mission = missonConfigMgr::Instance().Get(missionId);
  isMain_ = mission.kind == kMainMission;
  // Needs isMain_ set first, since the plate's picture depends on the kind of mission.
  ShowSelected(false);
  MissionSummary::ShowGrade(taskQuality, mission);
  UpdateLable(taskName, Helper::Format(Helper::TextFromCode(TextCode::MissionTitle), mission.level,
                                       mission.name));
  UpdateLable(taskNPC, mission.giver);
}

void UIMissonDot::ShowSelected(bool selected) {
  UpdateFrame(mTaskButton, PlatePicture(isMain_, selected));
}

void UIMissonDot::UpdateState() {
  const int state = DataManager::Instance().GetMissonState(tag());
  const bool running = DataManager::IsTeamIndex(state);
  const bool won = state == MissionState::kWon;
  completeSprite->setVisible(running || won);
  UpdateFrame(completeSprite, MarkPicture(won));

  const int grade = missonConfigMgr::Instance().Get(tag()).iconKind;
  // There is no pin picture for a grade outside this range, so the pin keeps the one it has.
  if (grade < MissionSummary::kLowestGrade || grade > MissionSummary::kHighestGrade) return;
  UpdateFrame(pin_, PinPicture(grade, running, won));
}

void UIMissonDot::OnClick(Sender, Event) {
  Choose();
}

void UIMissonDot::Choose() {
  // Presses are ignored while the map is closed or an offer is already open.
  if (!map_.running() || UIMissonAward::Self()) return;
  const int state = DataManager::Instance().GetMissonState(tag());
  if (state == MissionState::kNotListed) return UITextTip::ShowTip(TextCode::MissionMissing);
  if (DataManager::IsTeamIndex(state)) return FollowTeam(state);

  // Self() is still the entry selected before, and must get its plain plate back before BecomeSelf
  // replaces it. Choosing the selected entry again only redraws it and posts the event once more.
  if (Self()) Self()->ShowSelected(false);
  BecomeSelf();
  ShowSelected(true);
  engine::Events::instance().post(MapEvent::kMissionChosen, tag());
}

void UIMissonDot::FollowTeam(int team) {
  const std::vector<Hero*> members = Dispatch::Members(team);
  // The first member stands for the team; with no members nothing happens.
  if (!members.empty()) Follow(*members.front());
}
