#pragma once

#include "server/Call.h"

// One function for each path. Each returns the reply's "data" or throws a Refusal.
namespace server {

inline constexpr int kSlotCount = 3;
inline constexpr int kHour = 60 * 60;
inline constexpr int kDay = 24 * kHour;

// The states whose meaning the server needs to know. Sign-ins take one state for each slot.
inline constexpr int kFirstSignInState = 2;
inline constexpr int kFishCoinState = 5;

// Accounts.cpp
Object getTime(Call& call);
Object getVersion(Call& call);
Object registerDevice(Call& call);
Object readState(Call& call);
Object writeState(Call& call);
bool isLoggedIn(Call& call, std::int64_t user);

// Coins.cpp
Object changeCoins(Call& call);

// Orders.cpp
Object placeOrder(Call& call);
Object confirmOrder(Call& call);
Object listOrders(Call& call);
Object checkReceipt(Call& call);
Object recordPurchase(Call& call);

// Awards.cpp
Object redeemCode(Call& call);
std::string issueCode(Store& store, int giftId);

// Archives.cpp
Object uploadArchive(Call& call);
Object downloadArchives(Call& call);
// What the answer of downloadArchives will come to at most, from the sizes stored alone.
std::size_t downloadBytes(Call& call);

// Transfers.cpp
Object exportArchives(Call& call);
Object importArchives(Call& call);

// RealName.cpp
Object checkRealName(Call& call);
Object queryRealName(Call& call);
Object reportPlay(Call& call);

}  // namespace server
