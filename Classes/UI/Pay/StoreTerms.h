#pragma once

// A pack's payKind.
namespace PaidWith {
enum : int { kMoney = 1, kDiamonds = 2, kFishCoins = 3 };
}

// The store's messages in the coded UI table.
namespace StoreText {
enum : int {
  kDiamondsEarned = 2008,
  kPurchased = 2057,
  kNoNetwork = 2058,
  kLackOfDiamonds = 2059,
  kWrongCodeLength = 2105,
  kVaultFull = 2157,
  kLackOfFishCoins = 2167,
};
}
