#pragma once

#include "Classes/UI/Common/Screen.h"

// One piece of the tip bar's news in full. Any touch goes on to the next.
class UITipBoard final : public Dialog<UITipBoard> {
  SCREEN(UITipBoard)
 public:
  // An empty sentence leaves the layout's own.
  void Tell(const std::string& picture, const std::string& sentence);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void ShowNextNotice();

  Sprite* mIcon = nullptr;
  Label* mText = nullptr;
};
