#include "Classes/UI/Guide/MissonSteps.h"

#include "Classes/Actions/RewardActions.h"
#include "Classes/UI/Common/MyTableView.h"
#include "Classes/UI/Guide/InitHero/UIZengSongHero0.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Misson/UIMissonAward.h"
#include "Classes/UI/Misson/UIMissonDot.h"
#include "Classes/UI/Misson/UIMissonGarrison.h"
#include "Classes/UI/Misson/UIMissonGarrisonView.h"
#include "Classes/UI/Misson/UIMissonIntro.h"
#include "Classes/UI/NewTeam/UITeam2.h"
#include "Classes/UI/NewTeam/UITeamHeroGroup.h"
#include "Classes/UI/Town/UITown.h"
#include "engine/base/Random.h"

namespace {

constexpr int kMiddleLine = 1;

void OpenWorldMap() {
  PressIfOpen<UITown>(&UITown::OnBattleMap);
  PressIfOpen<UIMisson>(&UIMisson::OnToRightClick);
}

UIMissonDot* FirstMission() {
  return UIMisson::Self() ? UIMisson::Self()->MarkerAt(0) : nullptr;
}

void ShowFirstMission() {
  if (UIMissonDot* marker = FirstMission()) marker->OnClick(nullptr, Event::UpInside);
}

void AcceptMission() {
  PressIfOpen<UIMissonAward>(&UIMissonAward::OnClick);
  PressIfOpen<UIMissonIntro>(&UIMissonIntro::OnClick);
}

UIMissonGarrison* FirstTeam() {
  return UIMissonGarrisonView::Self() ? UIMissonGarrisonView::Self()->RowOf(0) : nullptr;
}

void EditFirstTeam() {
  UIMissonGarrison* row = FirstTeam();
  if (!row) return;
  RewardActions::LendVeteransToFirstTeam();
  row->OnEdit(nullptr, Event::UpInside);
}

void SelectMiddleLine() {
  if (UITeamHeroGroup* team = UITeamHeroGroup::Self()) team->DoSelectGroup(kMiddleLine);
}

void JoinTeam() {
  if (UITeam2* editor = UITeam2::Self()) editor->OnBtnState(editor->mBtnState, Event::UpInside);
}

void JoinTeamAndShowNext() {
  JoinTeam();
  if (MyTableView* carousel = MyTableView::Self()) carousel->HeroChanged(1, false);
}

void SelectFirstTeam() {
  if (UIMissonGarrison* row = FirstTeam()) row->OnClick(nullptr, Event::UpInside);
}

void SendTeamOut() {
  PressIfOpen<UIMissonGarrisonView>(&UIMissonGarrisonView::OnGoTaskClick);
  FinishLesson(TutorialLesson::Mission);
}

bool AdvisorInsists() {
  return engine::Random::rules().range(0, 100) > 50;
}

}  // namespace

UIGuideMissonStep0::UIGuideMissonStep0()
    : Screen(Script{
          .subSteps = {{ControlOf<UITown>("OnBattleMap"), OpenWorldMap}},
          .next = ThenStep<UIGuideMissonStep1>(),
      }) {}

UIGuideMissonStep1::UIGuideMissonStep1()
    : Screen(Script{
          .tag = 1,
          .subSteps = {{FirstMission, ShowFirstMission},
                       {ControlOf<UIMissonAward>("OnClick"), AcceptMission},
                       {[] { return FindControl(FirstTeam(), "OnEdit"); }, EditFirstTeam}},
          .next = ThenStep<UIGuideMissonStep2>(),
      }) {}

UIGuideMissonStep2::UIGuideMissonStep2()
    : Screen(Script{
          .tag = 2,
          .subSteps = {{ControlOf<UITeamHeroGroup>("OnGroup1"), SelectMiddleLine},
                       {ControlOf<UITeam2>("mBtnState"), JoinTeamAndShowNext},
                       {ControlOf<UITeam2>("mBtnState"), JoinTeam},
                       {ControlOf<UITeam2>("OnBack"), UITeam2::CloseIfOpen}},
          .next = ThenStep<UIGuideMissonStep3>(),
      }) {}

UIGuideMissonStep3::UIGuideMissonStep3()
    : Screen(Script{
          .tag = 3,
          .subSteps = {{FirstTeam, SelectFirstTeam},
                       {ControlOf<UIMissonGarrisonView>("mGoButton"), SendTeamOut},
                       {ControlOf<UIMisson>("OnBack"), UIMisson::CloseIfOpen}},
          .next = ThenStep<UIGuideMissonStep4>(),
      }) {}

UIGuideMissonStep4::UIGuideMissonStep4()
    : Screen(static_cast<int>(kClosing), ThenLesson(TutorialLesson::Building)) {}

void UIGuideMissonStep4::Bind(Binder& b) {
  b.Button("OnYes", &UIGuideMissonStep4::OnYes);
  b.Button("OnNo", &UIGuideMissonStep4::OnNo);
}

void UIGuideMissonStep4::Entered() {
  DoGuide();
}

void UIGuideMissonStep4::OnYes(Sender, Event) {
  if (SubStep() == kOpening) return;
  if (IsOffering()) {
    RewardActions::AcceptGift(SubStep() - kFirstOffer);
    RewardActions::SettleGift();
    UIZengSongHero0::Open();
  }
  Close();
}

void UIGuideMissonStep4::OnNo(Sender, Event) {
  if (IsOffering() && (SubStep() == kLastOffer || !AdvisorInsists())) {
    SkipTo(kLastOffer);
    RewardActions::SettleGift();
  }
  DoGuide();
}
