/*
 * Runs a reward that ripens over a period, for each screen type whose kTerms give the period,
 * start, grant and event names. A tick each second measures the device's clock against the stored
 * start until the period is over, then the button is shown. The button itself pays nothing: it
 * asks for the server's time, and the reply comes back as an event that makes the claim.
 */
#include "Classes/UI/Town/TimedReward.h"

#include <algorithm>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/TimeHelper.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"

template <class T>
void TimedReward<T>::Bind(Binder& b) {
  b.Member("mTimeBar", mTimeBar);
  b.Member("mTime", mTime);
  b.Member("mBtn", mBtn);
  b.Member("mReward", mReward);
  b.LoggedButton("OntBtn", &TimedReward::OntBtn);
  b.LoggedCallback("OnBack", &TimedReward::OnBack);
}

template <class T>
void TimedReward<T>::Entered() {
  OnBack();
  this->listen(T::kTerms.replyEvent, [this](const EventData& event) { OnServerTime(event); });
}

template <class T>
void TimedReward<T>::OnBack() {
  this->playTimeline("ShowTime");
  if (UpdateState()) return;
  // The tick removes itself once UpdateState returns true; left running, it would start the
  // ShowBtn timeline again every second.
  this->schedule(T::kTerms.tickName, 1.f, [this] {
    if (UpdateState()) this->unschedule(T::kTerms.tickName);
  });
}

template <class T>
bool TimedReward<T>::UpdateState() {
  const int period = Tuning::Int(T::kTerms.period);
  const std::int64_t start = DataManager::Instance().*T::kTerms.start;
  // The visitors at the fountain move its start back before 1970, so the clock far ahead could
  // be more than 64 bits away from it.
  const auto elapsed = static_cast<int>(
      std::clamp<std::int64_t>(Helper::SecondsBetween(start, engine::Clock::seconds()), 0, period));
  // With a period of 600 and 150 seconds gone, the bar gets 0.25 and the label 450. A start ahead
  // of the clock counts as 0 gone.
  UpdateBar(mTimeBar, static_cast<float>(elapsed) / static_cast<float>(period));
  UpdateTime(mTime, period - elapsed);
  if (elapsed < period) return false;
  this->playTimeline("ShowBtn");
  return true;
}

template <class T>
void TimedReward<T>::OntBtn(Sender, Event) {
  Helper::TimeHelper::GetServerTime(T::kTerms.replyEvent);
}

template <class T>
void TimedReward<T>::OnServerTime(const EventData& event) {
  if (!event.hasText) return UITextTip::ShowTip(TextCode::NoNetwork);
  // Read in 64 bits: read as an int, a time past January 2038 was taken for no answer.
  const std::optional<std::int64_t> now = ServerReply(event).Int64("timestamp");
  if (!now) return;

  const TownActions::TimedReward reward{T::kTerms.start, T::kTerms.grant,
                                        Tuning::Int(T::kTerms.period)};
  int paid = 0;
  // A refusal is shown as a tip and ends here, so the reward timeline and the sound follow a paid
  // claim only.
  if (const Refusal why = TownActions::ClaimTimedReward(reward, *now, paid)) {
    return UITextTip::Show(why);
  }
  UpdateLable(mReward, "+%d", paid);
  this->playTimeline("ShowReward");
  engine::Audio::instance().playEffect("huoDeJiangLi.mp3");
}

// The template's methods are defined here and not in the header, so each screen type needs its
// instantiation to link.
template class TimedReward<UIPlazaReward>;
template class TimedReward<UITownReward>;
