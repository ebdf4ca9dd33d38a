/*
 * Shows a visitor's figure with either a countdown or a gift button. The button and a fully
 * watched advertisement both post the same gift event; its listener claims the gift, then redraws
 * and restarts the countdown.
 */
#include "Classes/UI/Ad/UIAdmobStep1.h"

#include "Classes/Services/AdVisitor.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/TimeHelper.h"

namespace {

constexpr std::string_view kGiftEvent = "adMsg";
constexpr std::string_view kCountdown = "ad2";
constexpr int kVisitorTag = 123;
constexpr float kVisitorScale = 0.09f;
constexpr Vec2 kVisitorPlace{30, 0};

}  // namespace

void UIAdmobStep1::Bind(Binder& b) {
  b.Member("mNpc", mNpc);
  b.Member("mTime", mTime);
  b.Member("mAdmob", mAdmob);
  b.Button("OnAdmob", &UIAdmobStep1::OnAdmob);
}

void UIAdmobStep1::Entered() {
  UpdateNpcStateTimer();
  listen(ServiceEvent::kAdWatched, [this](const EventData&) { OnAdWatched(); });
  listen(kGiftEvent, [this](const EventData&) {
    AdVisitor::Claim();
    UpdateNpcStateTimer();
  });
}

int UIAdmobStep1::UpdateNpcState() {
  // Stays 0 without a network, so UpdateNpcStateTimer stops the countdown of a hidden visitor.
  int wait = 0;
  if (!Helper::TimeHelper::Instance().IsHasNetwork()) {
    setVisible(false);
    return wait;
  }
  const bool due = Helper::CheckingAdShow(wait) != AdVisitor::kUnavailable;
  setVisible(!AdVisitor::IsDoneForToday());
  mTime->setVisible(!due);
  mAdmob->setVisible(due);

  // Every refresh creates a new figure, so the old one goes first or figures would pile up in
  // mNpc.
  mNpc->removeAllChildren();
  MyArmature::create(nullptr, mNpc, 0, kVisitorTag, kVisitorPlace, AdVisitor::Figure(),
                     kVisitorScale, "stand", true)
      ->Dress(0);
  return wait;
}

void UIAdmobStep1::UpdateNpcStateTimer() {
  countdown_ = UpdateNpcState();
  if (countdown_ <= 0) return unschedule(kCountdown);
  UpdateTime(mTime, countdown_);
  schedule(
      kCountdown, 1.f, [this] { Tick(); }, countdown_);
}

void UIAdmobStep1::Tick() {
  UpdateTime(mTime, --countdown_);
  if (countdown_ > 0) return;
  // Runs when the count goes from 1 to 0, and before the refresh, which has to see the changed
  // claim time.
  AdVisitor::BackdateLastClaim();
  UpdateNpcState();
}

void UIAdmobStep1::OnAdmob(Sender, Event) {
  engine::Events::instance().post(kGiftEvent);
}

void UIAdmobStep1::OnAdWatched() {
  scheduleOnce("ShowAdComplete", 0.5f, [] { engine::Events::instance().post(kGiftEvent); });
}
