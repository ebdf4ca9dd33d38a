/*
 * Shows a countdown with the followed hero's picture, and opens the list of those who wait.
 * ShowTime keeps itself going: each call draws one second and books the call for the next.
 */
#include "Classes/UI/Scene/UIChurch.h"

#include "Classes/Config/GameIds.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/UIChurchList.h"

UIChurch::UIChurch() : Screen(Plan{.stage = Stage::Church, .log = LogIndex::kChurch}) {}

void UIChurch::Bind(Binder& b) {
  Interior::Bind(b);
  b.Member("mReviveTime", mReviveTime);
  b.Member("mReviveHero", mReviveHero);
  b.Button("OnBtn0", &UIChurch::OnBtn0);
  b.Button("OnBtn1", &Interior::OnLog);
}

// Called with 2 it shows 2, a second later 1, and then 0 hides both nodes and drops the timer.
void UIChurch::ShowTime(int seconds) {
  mReviveTime->setVisible(seconds > 0);
  mReviveHero->setVisible(seconds > 0);
  if (seconds <= 0) {
    unschedule("mReviveTime");
    return;
  }
  UpdateTime(mReviveTime, seconds);
  if (const Hero* hero = FollowedHero()) UpdateFrame(mReviveHero, hero->GetDeadFileName());
  scheduleOnce("mReviveTime", 1, [this, seconds] { ShowTime(seconds - 1); });
}

void UIChurch::OnBtn0(Sender, Event) {
  ShowContent<UIChurchList>();
}
