#pragma once

#include "Classes/UI/Common/Screen.h"

// The slider on which the player chooses a price, from nothing up to twice the standard one.
class UISetPrice final : public Dialog<UISetPrice> {
  SCREEN(UISetPrice)
 public:
  using PriceHandler = std::function<void(int price)>;

  static constexpr const char* kLayout = "UISetPrice.ccbi";
  // For several goods at once, which all get the markup chosen for the first.
  static constexpr const char* kSeveralLayout = "UISetPrice2.ccbi";

  // Opens the dialog on `parent`, unless one is open, which gives null. The handler runs on OK,
  // while the dialog is still open.
  static UISetPrice* Ask(Node* parent, int base, int current, PriceHandler onOk,
                         const char* layout = kLayout);

  void SetPrice(int base, int current);

  int ChosenPrice() const { return chosenPrice_; }

  void valueChanged(Sender, Event);
  // Hands the price chosen to whoever asked, and closes.
  void Accept();
  void OnOk(Sender, Event) { Accept(); }
  void OnCancel(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Loaded() override;

  Label* mOldPrice = nullptr;
  Label* mPrice = nullptr;
  Sprite* mState = nullptr;
  Label* mPercent = nullptr;
  Slider* mPriceSlider = nullptr;
  // What 100% stands for: two thirds of the standard price.
  int mRefPrice = 0;
  int chosenPrice_ = 0;
  PriceHandler onOk_;
};
