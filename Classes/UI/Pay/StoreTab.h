#pragma once

#include <array>

// The premium store's pages.
namespace StoreTab {
enum : int { kDiamonds = 1, kGold, kBundles, kFeatured, kFishCoins, kRunes };
// The tab of each menu button, from mBtn0 on.
inline constexpr std::array<int, 6> kOfButton{kFeatured, kGold,      kDiamonds,
                                              kBundles,  kFishCoins, kRunes};
}  // namespace StoreTab
