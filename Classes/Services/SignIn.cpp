/*
 * Runs the sign-in as a chain of requests and events. Query and Claim set asking_ and send a
 * request; OnState and OnClaimed clear it, hand a state that the server confirmed to Confirm, and
 * post kChanged. Confirm stores the state and pays when it equals the claim noted in the slot. A
 * claim without a good answer, or a change of slot while waiting, leads to a fresh Query, so the
 * reward may come with either kind of answer.
 */
#include "Classes/Services/SignIn.h"

#include <utility>

#include "Classes/Battle/OpenBox.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"

using engine::Events;

namespace {

// The state that the slot's unpaid claim asked the server to keep.
constexpr std::string_view kOpenClaimKey = "signClaim";
constexpr const char* kStateEvent = ServiceEvent::kSignInRead;
constexpr const char* kClaimEvent = ServiceEvent::kSignInClaimed;

}  // namespace

SignIn::Progress SignIn::Progress::Decode(std::int64_t state) {
  return {LastClaimFromEpochOf(state) + Helper::kRewardEpoch, CardsClaimedOf(state)};
}

std::int64_t SignIn::Progress::Encode() const {
  return MakeSignInState(Helper::SecondsBetween(Helper::kRewardEpoch, lastClaim), claimed);
}

// Compares day numbers, not elapsed hours: after a claim at 23:50 the next one is due at 00:10. A
// clock that stands before the last claim gives false.
bool SignIn::Progress::IsDue() const {
  return Helper::GetDays(Helper::TimeHelper::Instance().GetTime()) > Helper::GetDays(lastClaim);
}

SignIn::SignIn(Restartable<SignIn>::Key)
    : listeners_{
          Events::instance().listen(kStateEvent, std::bind_front(&SignIn::OnState, this)),
          Events::instance().listen(kClaimEvent, std::bind_front(&SignIn::OnClaimed, this))} {}

SignIn::~SignIn() {
  for (const engine::ListenerId listener : listeners_) Events::instance().remove(listener);
}

// The state is kept together with its slot, so after a change of slot the old slot's progress is
// not shown as the new one's.
std::optional<SignIn::Progress> SignIn::Current() const {
  const bool known = state_ && stateSlot_ == UserData::s_archiveIndex;
  if (!known || !Helper::TimeHelper::Instance().IsHasNetwork()) return std::nullopt;
  return Progress::Decode(*state_);
}

void SignIn::Query() {
  if (asking_) return;
  state_.reset();
  asking_ = UserData::s_archiveIndex;
  HttpHelper::Instance().QueryState(PlayerState::kSignIn + *asking_, kStateEvent);
}

void SignIn::SettleOpenClaim() {
  if (!UserData::GetStringValue(kOpenClaimKey).empty()) Query();
}

Refusal SignIn::Claim(int card) {
  const std::optional<Progress> progress = Current();
  if (asking_ || !progress || card != progress->claimed || !progress->IsDue()) {
    return Refusal::Quietly();
  }

  // The count wraps: after card 6, (6 + 1) % 7 gives 0, and the cycle starts again.
  const Progress next{Helper::TimeHelper::Instance().GetTime(), (progress->claimed + 1) % kCards};
  sentState_ = next.Encode();
  UserData::SetStringValue(kOpenClaimKey, std::to_string(sentState_));
  UserData::Save();
  asking_ = UserData::s_archiveIndex;
  HttpHelper::Instance().UpdateState(PlayerState::kSignIn + *asking_, sentState_, kClaimEvent);
  return {};
}

void SignIn::OnState(const engine::EventData& event) {
  // An answer that no request is waiting for is dropped.
  if (!asking_) return;
  const int slot = *std::exchange(asking_, std::nullopt);
  if (const auto state = ServerReply(event).State(PlayerState::kSignIn + slot))
    Confirm(slot, *state);
  // The answer was for a slot the player has left, so the current one is asked about now.
  if (slot != UserData::s_archiveIndex) Query();
  Events::instance().post(kChanged);
}

// Mends paying whatever the answer: a refused claim let the same card pay again, and a claim
// answered after its screen had closed was never paid.
void SignIn::OnClaimed(const engine::EventData& event) {
  if (!asking_) return;
  const int slot = *std::exchange(asking_, std::nullopt);
  const bool confirmed = ServerReply(event).IsGood();
  if (confirmed) Confirm(slot, sentState_);
  // It may be only the answer that was lost, and the server can tell.
  if (!confirmed || slot != UserData::s_archiveIndex) Query();
  Events::instance().post(kChanged, confirmed ? 0 : kClaimFailed);
}

void SignIn::Confirm(int slot, std::int64_t state) {
  state_ = state;
  stateSlot_ = slot;
  if (!HttpHelper::Instance().IsTownOpen(slot)) return;
  // The note holds the exact state that was sent, so only the claim that produced this state is
  // paid. Once the note is gone, the same state arriving again pays nothing.
  if (UserData::GetStringValue(kOpenClaimKey) != std::to_string(state)) return;

  DataManager& town = DataManager::Instance();
  // Steps back from the count to the card just claimed; adding kCards keeps the result from going
  // negative. A count of 0 gives (0 + 7 - 1) % 7 = 6, the last card.
  const int card = (Progress::Decode(state).claimed + kCards - 1) % kCards;
  const Reward reward = signConfigMgr::Instance().Get(town.GetCurTownClassLevel()).Rewards()[card];
  UserData::deleteValueForKey(kOpenClaimKey);
  OpenBoxId(reward.kind, reward.id, reward.amount, nullptr, false, true);
  town.Save();
}
