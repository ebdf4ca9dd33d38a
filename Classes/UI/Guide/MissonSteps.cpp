/*
 * Walks the player from the town to the world map, through the first mission and its team, and on
 * to the advisor's gift. Steps 0 to 3 are scripts in which a substep pairs a function that finds
 * the control to light with the action run for it. The helpers serve the substeps where one tap
 * has to do more than one thing. Step 4 has no holes and moves through numbered pages by its own
 * two buttons.
 */
#include "Classes/UI/Guide/MissonSteps.h"

#include "Classes/Actions/RewardActions.h"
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

// Must match the 1 in OnGroup1, the button that step 2 lights for it.
constexpr int kMiddleLine = 1;

void OpenWorldMap(Node* target) {
  auto* hud = ScreenOf<UITown>(target);
  if (!hud) return;
  // Each handler's line is written as its tap would write it.
  engine::LogHandler("OnBattleMap");
  hud->OpenMissions();
  // Looked up after OpenMissions, as that call is what opens the map.
  if (UIMisson* map = UIMisson::Self()) {
    engine::LogHandler("OnToRightClick");
    map->SlideList(false);
  }
}

UIMissonDot* FirstMission() {
  return UIMisson::OpenMarker(0);
}

// The map opens the giver's words as the offer is accepted.
void AcceptMission(Node* target) {
  auto* offer = ScreenOf<UIMissonAward>(target);
  UIMisson* map = offer ? offer->ancestor<UIMisson>() : nullptr;
  if (!map) return;
  engine::LogHandler("OnClick");
  offer->Accept();
  if (auto* words = ChildScreen<UIMissonIntro>(*map)) {
    engine::LogHandler("OnClick");
    words->GoOn();
  }
}

UIMissonGarrison* FirstTeam() {
  return UIMissonGarrisonView::RowOnScreen(0);
}

void EditFirstTeam(Node* target) {
  auto* row = ScreenOf<UIMissonGarrison>(target);
  if (!row) return;
  // Lent before the editor opens, so that the team it opens on already has them.
  RewardActions::LendVeteransToFirstTeam();
  engine::LogHandler("OnEdit");
  row->EditTeam();
}

void JoinTeamAndShowNext(Node* target) {
  auto* editor = ScreenOf<UITeam2>(target);
  if (!editor) return;
  engine::LogHandler("OnBtnState");
  editor->TakeChoice();
  // Brings the second recruit's card forward, as the next substep taps the same button again.
  editor->ShowCardsFrom(1);
}

void SendTeamOut(Node* target) {
  if (auto* dialog = ScreenOf<UIMissonGarrisonView>(target)) dialog->SendOut();
  // Marks the lesson finished as the team leaves, though step 3 still has the map to close.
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
          .subSteps = {{FirstMission, CallAs<UIMissonDot>("OnClick", &UIMissonDot::Choose)},
                       {ControlOf<UIMissonAward>("OnClick"), AcceptMission},
                       {[] { return FindControl(FirstTeam(), "OnEdit"); }, EditFirstTeam}},
          .next = ThenStep<UIGuideMissonStep2>(),
      }) {}

UIGuideMissonStep2::UIGuideMissonStep2()
    : Screen(Script{
          .tag = 2,
          .subSteps = {{ControlOf<UITeamHeroGroup>("OnGroup1"),
                        Call<UITeamHeroGroup>(&UITeamHeroGroup::DoSelectGroup, kMiddleLine)},
                       {ControlOf<UITeam2>("mBtnState"), JoinTeamAndShowNext},
                       {ControlOf<UITeam2>("mBtnState"),
                        CallAs<UITeam2>("OnBtnState", &UITeam2::TakeChoice)},
                       {ControlOf<UITeam2>("OnBack"), UITeam2::CloseIfOpen}},
          .next = ThenStep<UIGuideMissonStep3>(),
      }) {}

UIGuideMissonStep3::UIGuideMissonStep3()
    : Screen(Script{
          .tag = 3,
          .subSteps = {{FirstTeam, CallAs<UIMissonGarrison>("OnClick", &UIMissonGarrison::Select)},
                       {ControlOf<UIMissonGarrisonView>("mGoButton"), SendTeamOut},
                       {ControlOf<UIMisson>("OnBack"), UIMisson::CloseIfOpen}},
          .next = ThenStep<UIGuideMissonStep4>(),
      }) {}

UIGuideMissonStep4::UIGuideMissonStep4()
    : Screen(static_cast<int>(kClosing), ThenLesson(TutorialLesson::Building)) {}

void UIGuideMissonStep4::Bind(Binder& b) {
  b.LoggedButton("OnYes", &UIGuideMissonStep4::OnYes);
  b.LoggedButton("OnNo", &UIGuideMissonStep4::OnNo);
}

void UIGuideMissonStep4::Entered() {
  DoGuide();
}

void UIGuideMissonStep4::OnYes(Sender, Event) {
  // The opening page has no offer to accept, so a yes does nothing there; on the closing page it
  // just closes.
  if (SubStep() == kOpening) return;
  if (IsOffering()) {
    // Pages 2, 3 and 4 become gifts 0, 1 and 2.
    RewardActions::AcceptGift(SubStep() - kFirstOffer);
    RewardActions::SettleGift();
    UIZengSongHero0::Open();
  }
  Close();
}

void UIGuideMissonStep4::OnNo(Sender, Event) {
  // On the last offer no draw is made. On an earlier one, a draw of 51 or more brings the next
  // offer, and 50 or less ends them: from page 2, SkipTo goes to 4 and DoGuide on to 5, the
  // closing page.
  if (IsOffering() && (SubStep() == kLastOffer || !AdvisorInsists())) {
    SkipTo(kLastOffer);
    RewardActions::SettleGift();
  }
  DoGuide();
}
