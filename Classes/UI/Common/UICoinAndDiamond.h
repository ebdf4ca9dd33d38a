#pragma once

#include "Classes/UI/Common/Screen.h"

// The town's balances along the top of a screen, each a way into the store, and the screen's back
// button. It must be a direct child of its screen. Its layout's `mode` chooses a Variant.
class UICoinAndDiamond final : public Screen<UICoinAndDiamond> {
  SCREEN(UICoinAndDiamond)
 public:
  enum class Variant {
    // The back button, gold and diamonds.
    kPlain,
    // Over the town: no back button, and the balances keep to the window's corner.
    kHud,
    kWithRunes,
    // Runes and fish coins too.
    kEveryCurrency,
    kWithoutBack,
  };

  // Also cuts the gold down to what the vault holds.
  void UpdateInfo();

  void OnBack(Sender, Event);
  void OnAddCoin(Sender, Event);
  void OnAddMoney(Sender, Event);
  void OnAddRune(Sender, Event);
  void OnAddFish(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Node* mPurses = nullptr;
  Node* mBarBg = nullptr;
  Panel* mCoinBar = nullptr;
  Label* mCoin = nullptr;
  Label* mMoney = nullptr;
  Label* mRune = nullptr;
  Label* mFish = nullptr;

  Variant variant_ = Variant::kPlain;
};
