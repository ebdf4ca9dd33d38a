#pragma once

// A pack's payKind.
namespace PaidWith {
enum : int { kMoney = 1, kDiamonds = 2, kFishCoins = 3 };
}
