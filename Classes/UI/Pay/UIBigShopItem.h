#pragma once

#include <functional>
#include <string>

#include "Classes/UI/Common/Screen.h"

struct tokenshopConfig;

// A pack on the store's counter. Its tag is the pack's id, negated when it is sold out.
class UIBigShopItem final : public Screen<UIBigShopItem> {
  SCREEN(UIBigShopItem)
 public:
  // A press on a pack that is not sold out offers it through `offer`, with its id.
  void Show(const tokenshopConfig& pack, std::function<void(int packId)> offer);
  // The picture that the pack shows on the counter, sold out or not.
  static std::string PictureOf(const tokenshopConfig& pack);

  void OnBuy(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mBg = nullptr;
  Sprite* mExtraReward = nullptr;
  std::function<void(int)> offer_;
};
