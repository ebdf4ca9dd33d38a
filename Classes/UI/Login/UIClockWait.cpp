/*
 * Holds back a step of the game until the clock is set. WhenClockIsSet runs it at once or parks it
 * in s_then, and the repeated look takes it from there.
 */
#include "Classes/UI/Login/UIClockWait.h"

#include <utility>

#include "Classes/Util/Calendar.h"
#include "Classes/Util/Format.h"
#include "Classes/Util/TimeHelper.h"
#include "engine/scene/Director.h"
#include "engine/text/Captions.h"

namespace {

// Often enough that the game goes on as soon as the clock is set, and costs nothing meanwhile.
constexpr float kLookSeconds = 1.f;
constexpr std::string_view kLook = "clock";

}  // namespace

void UIClockWait::WhenClockIsSet(std::function<void()> then) {
  if (Helper::ClockIsSet()) return then();
  // With the screen already up, a later call replaces the parked step, and only the newest one
  // runs.
  s_then = std::move(then);
  if (!Self()) engine::Director::instance().replaceScene(createScene());
}

void UIClockWait::Bind(Binder& b) {
  b.Member("mText", mText);
}

void UIClockWait::Entered() {
  ShowClock();
  schedule(kLook, kLookSeconds, [this](float) {
    if (!Helper::ClockIsSet()) return ShowClock();
    unschedule(kLook);
    // Emptied before the call, so a step that waits for the clock again can park a new one without
    // losing it.
    if (auto then = std::exchange(s_then, {})) then();
  });
}

void UIClockWait::ShowClock() {
  mText->setText(Helper::Format(engine::caption("clock.wrong"),
                                Helper::ToTimeString(engine::Clock::seconds())));
}
