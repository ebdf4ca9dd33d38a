#pragma once

#include "Classes/UI/Common/Screen.h"

// A drop-down that narrows a list to one quality. It posts the quality as "QualityEvent", or kAny
// when the same one is chosen again.
class UIQualityFilter final : public Screen<UIQualityFilter> {
  SCREEN(UIQualityFilter)
 public:
  static constexpr std::string_view kEvent = "QualityEvent";
  static constexpr int kAny = -1;

  void OnSort(Sender, Event) { mFilterBk->setVisible(!mFilterBk->isVisible()); }
  void QualityState(Sender sender, int quality);
  // Goes back to every quality, without a word to the list.
  void Reset();

 private:
  void Bind(Binder& b) override;
  void Entered() override { mFilterBk->setVisible(false); }
  void UpdateQualityBtn(Button* button);

  Sprite* mFilterBk = nullptr;
  Label* mChoice = nullptr;
  Button* highlighted_ = nullptr;
  int mQuality = kAny;
};
