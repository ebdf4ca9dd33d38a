#pragma once

#include "Classes/Town/TownLoop.h"
#include "Classes/UI/Common/Screen.h"

// The report's summary: the time away, and the experience and gold that it brought.
class UIProfit1 final : public Dialog<UIProfit1> {
  SCREEN(UIProfit1)
 public:
  void Show(const OfflineReport& report);
  // Goes on to the goods or the log, whichever has something to show.
  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mLv = nullptr;
  Label* mLeftTime = nullptr;
  Label* mText31 = nullptr;
  Label* mText32 = nullptr;
  Sprite* mBar0 = nullptr;
  Sprite* mBar1 = nullptr;
  OfflineReport report_;
};
