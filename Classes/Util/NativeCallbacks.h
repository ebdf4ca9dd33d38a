#pragma once

#include <string>

// How the device's services report back to the game. Call these on the main thread.
namespace Native {

// The channel's login has ended; 1 means logged in (ServiceEvent::kChannelLoggedIn).
void DoLoginCb(int ok);

// The player wants to leave. Posts ServiceEvent::kExitWanted with the value.
void Exit(int value);

// Starts the real-name check of this person (ServiceEvent::kRealNameWanted).
void RealNameCheck(const std::string& name, const std::string& idNumber);

// Whom the real-name check is about: the person last given to RealNameCheck. Never log, show or
// store these.
struct Person {
  std::string name;
  std::string idNumber;
};
const Person& PersonToCheck();

// A payment has ended. Channels that pay without a server order pass the pack id as the code
// (ServiceEvent::kPackPaid); the others pass "success", "fail" or a receipt as the info
// (ServiceEvent::kOrderPaid).
void PayResult(int code, const std::string& info);

// What a channel attaches to an order that it places itself.
std::string OrderData(int packId);

// A channel has placed and collected an order itself; a pack id of ServerRequests::kNoPack means
// that it failed.
void ChannelOrder(int packId, const std::string& orderId);

// Posts ServiceEvent::kPayLimitAnswered with 1, or with nothing when paying is not allowed.
void PayLimitResult(int allowed);

// An advertisement has ended; 1 means that it was watched to the end (ServiceEvent::kAdWatched).
void nativeShowAdComplete(int result);

}  // namespace Native
