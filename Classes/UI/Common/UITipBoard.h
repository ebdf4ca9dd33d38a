#pragma once

#include <functional>

#include "Classes/UI/Common/Screen.h"

// One piece of the tip bar's news in full. Any touch goes on to the next.
class UITipBoard final : public Dialog<UITipBoard> {
  SCREEN(UITipBoard)
 public:
  // An empty sentence leaves the layout's own. `then` runs when the touch has closed the board.
  void Tell(const std::string& picture, const std::string& sentence, std::function<void()> then);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void MoveOn();

  Sprite* mIcon = nullptr;
  Label* mText = nullptr;
  std::function<void()> then_;
};
