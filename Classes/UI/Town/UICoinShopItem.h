#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"

struct goldbuyConfig;

// One offer of the coin shop.
class UICoinShopItem final : public Screen<UICoinShopItem> {
  SCREEN(UICoinShopItem)
 public:
  // Shows a tip where the shop wants it.
  using Tell = std::function<void(std::string_view)>;

  void UpdateInfo(const goldbuyConfig& offer, Tell tell);
  void OnBuy(Sender, Event);

 private:
  enum Line { kTitle, kGold, kPrice, kBonus, kLineCount };

  void Bind(Binder& b) override;

  Sprite* mIcon = nullptr;
  std::array<Label*, kLineCount> mText{};
  // The tag on an offer that beats the smallest one's rate.
  Sprite* mState = nullptr;
  const goldbuyConfig* offer_ = nullptr;
  Quote price_;
  Tell tell_;
};
