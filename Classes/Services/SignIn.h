#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Classes/Util/Refusal.h"
#include "Classes/Util/Restartable.h"
#include "Classes/Util/ServiceEvents.h"
#include "engine/base/Events.h"

// The seven-day sign-in. The server counts the days; this asks it, claims the cards and grants
// their rewards, whether or not the screen is open.
//
// A claim is noted in the slot before it is sent, and the note goes with the save that holds its
// reward. So a claim whose answer is lost is paid once the server's state shows that it arrived.
// One request is under way at a time, so an old answer can never offer a card again.
class SignIn {
 public:
  static constexpr int kCards = 7;
  // Posted after every answer; with kClaimFailed when that was a claim's and it did not confirm it.
  static constexpr const char* kChanged = ServiceEvent::kSignInChanged;
  static constexpr int kClaimFailed = -1;

  // Where a slot stands in its cycle.
  struct Progress {
    static Progress Decode(std::int64_t state);
    std::int64_t Encode() const;
    // The last claim was on an earlier local day.
    bool IsDue() const;

    std::int64_t lastClaim = 0;
    int claimed = 0;
  };

  static SignIn& Instance() { return Restartable<SignIn>::Get(); }
  static void Destroy() { Restartable<SignIn>::Destroy(); }

  explicit SignIn(Restartable<SignIn>::Key);
  ~SignIn();

  // Forgets the current slot's progress and asks the server for it.
  void Query();
  // The same, if the slot has a claim that was never answered.
  void SettleOpenClaim();
  // Claims the card. Refused quietly, with nothing sent, unless it is the next one and due, and no
  // request is under way.
  Refusal Claim(int card);

  // Nothing until the server has told both the progress and the time.
  std::optional<Progress> Current() const;

 private:
  void OnState(const engine::EventData& event);
  void OnClaimed(const engine::EventData& event);
  // Takes the server's word for a slot's state, and pays the claim that led to it.
  void Confirm(int slot, std::int64_t state);

  std::vector<engine::ListenerId> listeners_;
  // The slot whose request is under way.
  std::optional<int> asking_;
  std::int64_t sentState_ = 0;
  std::optional<std::int64_t> state_;
  int stateSlot_ = 0;
};
