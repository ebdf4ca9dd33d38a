/*
 * Takes the player through two hires, one after a free search and one after a paid search, by
 * lighting a control and calling the method behind it. Each step names its successor in its
 * script, so the order of the lesson lives in the next fields and not in the order of the
 * constructors. The steps share the candidate list in DataManager: steps 3 and 6 take their
 * timeline from its length, and step 6 its candidate too.
 */
#include "Classes/UI/Guide/RecruitSteps.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Guide/MissonSteps.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Recruit/UIHeroRecruit.h"
#include "Classes/UI/Recruit/UIHeroRecruitItem.h"
#include "Classes/UI/Recruit/UIHeroRecruitSelect.h"
#include "Classes/UI/Scene/UIAssociationl.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/Town/UITown.h"

namespace {

// The steps call the screens' handlers, as a tap would, so that they write their names.
const Sender kByCode = nullptr;

// Only a paid search finds so many.
constexpr int kFewestPaidCandidates = 3;

int CandidateCount() {
  return static_cast<int>(DataManager::Instance().recruitCandidates.size());
}

UIHeroRecruitItem* FirstCandidate() {
  return UIHeroRecruit::CandidateOnScreen(0);
}

// The last candidate after a paid search, or the first if the list is too short to come from one:
// 5 candidates give index 4, and 2 give index 0.
UIHeroRecruitItem* PaidCandidate() {
  const int count = CandidateCount();
  return UIHeroRecruit::CandidateOnScreen(count >= kFewestPaidCandidates ? count - 1 : 0);
}

// From the HUD rather than the association, so that the list outlasts it.
void GoToHeroList() {
  UIAssociationl::CloseIfOpen();
  engine::Events::instance().post(TownEvent::kHudAsked,
                                  static_cast<int>(TownEvent::HudRequest::kHeroes));
}

void LeaveRecruitment() {
  // Both screens are still open by step 8, the hero list since step 0_1 and recruitment since step
  // 1. Closing only the one whose back button is lit would leave the list in front of the player.
  UIHeroRecruit::CloseIfOpen();
  UIHero::CloseIfOpen();
}

}  // namespace

UIGuideRecruitStep0::UIGuideRecruitStep0()
    : Screen(Script{
          .subSteps = {{ControlOf<MainTown>("mBtn02"),
                        Call<MainTown>(&MainTown::OnBtn02, kByCode, Event::UpInside)}},
          .advancesFirst = true,
          .next = ThenStep<UIGuideRecruitStep0_1>(),
      }) {}

UIGuideRecruitStep0_1::UIGuideRecruitStep0_1()
    : Screen(Script{
          .subSteps = {{ControlOf<UIAssociationl>("OnHero"), GoToHeroList}},
          .advancesFirst = true,
          .next = ThenStep<UIGuideRecruitStep1>(),
      }) {}

// The lit button belongs to the hero list, but the method called is the town's, so this step
// depends on both screens.
UIGuideRecruitStep1::UIGuideRecruitStep1()
    : Screen(Script{
          .tag = 1,
          .subSteps = {{ControlOf<UIHero>("OnRecruit"),
                        Call<UITown>(&UITown::OnAddHero, kByCode, Event::UpInside)}},
          .advancesFirst = true,
          .next = ThenStep<UIGuideRecruitStep2>(),
      }) {}

UIGuideRecruitStep2::UIGuideRecruitStep2()
    : Screen(Script{
          .tag = 2,
          .subSteps = {{ControlOf<UIHeroRecruit>("OnCoinRefresh"),
                        Call<UIHeroRecruit>(&UIHeroRecruit::OnCoinRefresh, kByCode,
                                            Event::UpInside)},
                       kPage},
          .advancesFirst = true,
          .next = ThenStep<UIGuideRecruitStep3>(),
      }) {}

// CandidateCount is passed uncalled, so that the count is not fixed while the script is being
// built.
UIGuideRecruitStep3::UIGuideRecruitStep3()
    : Screen(Script{
          .tag = 3,
          .subSteps = {{FirstCandidate, Call<UIHeroRecruitItem>(&UIHeroRecruitItem::OnClick,
                                                                kByCode, Event::UpInside)}},
          .advancesFirst = true,
          .timeline = CandidateCount,
          .next = ThenStep<UIGuideRecruitStep4>(),
      }) {}

UIGuideRecruitStep4::UIGuideRecruitStep4()
    : Screen(Script{
          .tag = 4,
          .subSteps = {{ControlOf<UIHeroRecruitSelect>("OnSelect"),
                        Call<UIHeroRecruitSelect>(&UIHeroRecruitSelect::OnSelect, kByCode,
                                                  Event::UpInside)}},
          .advancesFirst = true,
          .next = ThenStep<UIGuideRecruitStep5>(),
      }) {}

// The handler's name is given separately because SearchForDiamonds is not OnMoneyRefresh itself;
// the argument marks the search as the tutorial's.
UIGuideRecruitStep5::UIGuideRecruitStep5()
    : Screen(Script{
          .tag = 5,
          .subSteps = {{ControlOf<UIHeroRecruit>("mMoneyRefresh"),
                        CallAs<UIHeroRecruit>("OnMoneyRefresh", &UIHeroRecruit::SearchForDiamonds,
                                              UIHeroRecruit::PaidSearch::kTutorials)},
                       kPage},
          .advancesFirst = true,
          .next = ThenStep<UIGuideRecruitStep6>(),
      }) {}

UIGuideRecruitStep6::UIGuideRecruitStep6()
    : Screen(Script{
          .tag = 6,
          .subSteps = {{PaidCandidate, Call<UIHeroRecruitItem>(&UIHeroRecruitItem::OnClick, kByCode,
                                                               Event::UpInside)}},
          .advancesFirst = true,
          .timeline = CandidateCount,
          .next = ThenStep<UIGuideRecruitStep7>(),
      }) {}

// Lights the same button as step 4, now for the candidate tapped in step 6.
UIGuideRecruitStep7::UIGuideRecruitStep7()
    : Screen(Script{
          .tag = 7,
          .subSteps = {{ControlOf<UIHeroRecruitSelect>("OnSelect"),
                        Call<UIHeroRecruitSelect>(&UIHeroRecruitSelect::OnSelect, kByCode,
                                                  Event::UpInside)}},
          .advancesFirst = true,
          .next = ThenStep<UIGuideRecruitStep8>(),
      }) {}

// Goes straight to the mission lesson's first step, which RegisterLessons also gives as that
// lesson's opener, so a new first step has to be named in both places.
UIGuideRecruitStep8::UIGuideRecruitStep8()
    : Screen(Script{
          .tag = 8,
          .subSteps = {{ControlOf<UIHeroRecruit>("OnBack"), LeaveRecruitment}},
          .advancesFirst = true,
          .finishes = TutorialLesson::Recruit,
          .next = ThenStep<UIGuideMissonStep0>(),
      }) {}
