#include "Classes/UI/Misson/UIMissonDot.h"

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/MissionSummary.h"
#include "Classes/UI/Misson/UIMissonAward.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/Util/Format.h"

namespace {

constexpr int kMainMission = 1;

}  // namespace

void UIMissonDot::Bind(Binder& b) {
  b.Member("mTaskButton", mTaskButton);
  b.Member("taskQuality", taskQuality);
  b.Member("taskName", taskName);
  b.Member("taskNPC", taskNPC);
  b.Member("completeSprite", completeSprite);
  b.LoggedButton("OnClick", &UIMissonDot::OnClick);
}

void UIMissonDot::Entered() {
  UpdateInfo(tag());
  UpdateState();
  schedule("mState", 1.f, [this] { UpdateState(); });
}

void UIMissonDot::UpdateInfo(int missionId) {
  const missonConfig& mission = missonConfigMgr::Instance().Get(missionId);
  isMain_ = mission.kind == kMainMission;
  ShowSelected(false);
  MissionSummary::ShowGrade(taskQuality, mission);
  UpdateLable(taskName, Helper::Format(Helper::TextFromCode(TextCode::MissionTitle), mission.level,
                                       mission.name));
  UpdateLable(taskNPC, mission.giver);
}

void UIMissonDot::ShowSelected(bool selected) {
  const std::string plate = isMain_ ? "UI10014" : "UI10016";
  UpdateFrame(mTaskButton, plate + (selected ? "_2.png" : ".png"));
}

void UIMissonDot::UpdateState() {
  const int state = DataManager::Instance().GetMissonState(tag());
  const bool running = DataManager::IsTeamIndex(state);
  const bool won = state == MissionState::kWon;
  completeSprite->setVisible(running || won);
  UpdateFrame(completeSprite, won ? "UI10003_2.png" : "UI10003.png");

  const int grade = missonConfigMgr::Instance().Get(tag()).iconKind;
  if (grade < 1 || grade > 5) return;
  const char* ending = running ? "_2" : won ? "_3" : "";
  UpdateFrame(pin_, Helper::Format("UI101%.2d%s.png", 7 + grade, ending));
}

void UIMissonDot::OnClick(Sender, Event) {
  Choose();
}

void UIMissonDot::Choose() {
  if (!map_.running() || UIMissonAward::Self()) return;
  const int state = DataManager::Instance().GetMissonState(tag());
  if (state == MissionState::kNotListed) return UITextTip::ShowTip(TextCode::MissionMissing);
  if (DataManager::IsTeamIndex(state)) return FollowTeam(state);

  if (Self()) Self()->ShowSelected(false);
  BecomeSelf();
  ShowSelected(true);
  engine::Events::instance().post(MapEvent::kMissionChosen, tag());
}

void UIMissonDot::FollowTeam(int team) {
  const std::vector<Hero*> members = Dispatch::Members(team);
  if (!members.empty()) Follow(*members.front());
}
