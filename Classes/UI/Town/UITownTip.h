#pragma once

#include "Classes/UI/Common/Screen.h"

// The HUD's news ticker, which scrolls each new line of the town's log past once.
class UITownTip final : public Screen<UITownTip> {
  SCREEN(UITownTip)
 public:
  // Scrolls a log record past at so many points a second. An empty one hides the strip meanwhile.
  static void ShowTip(const std::string& record, float speed);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void ShowNextLine();

  // Its origin is the strip's left end, where each line starts.
  Node* mTipNode = nullptr;
  Label* mTip = nullptr;
  std::size_t nextLine_ = 0;
};
