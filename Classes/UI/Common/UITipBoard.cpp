/*
 * Shows one picture and sentence until a touch or the way out closes it, then runs the callback
 * given to Tell.
 */
#include "Classes/UI/Common/UITipBoard.h"

#include <utility>

#include "Classes/UI/Common/OpeningTouch.h"

void UITipBoard::Bind(Binder& b) {
  b.Member("mIcon", mIcon);
  b.Member("mText", mText);
}

void UITipBoard::Entered() {
  HoldOpeningTouch(*this);
  const auto moveOn = [this](const Touch&) {
    // The touch that opened the board must not close it as well, but it is still taken.
    if (!HoldsOpeningTouch(*this)) MoveOn();
    return true;
  };
  setTouchHandler({.began = moveOn, .modal = true});
  WayOut([this] { MoveOn(); });
}

void UITipBoard::MoveOn() {
  Close();
  if (then_) then_();
}

void UITipBoard::Tell(const std::string& picture, const std::string& sentence,
                      std::function<void()> then) {
  mIcon->setPicture(picture);
  if (!sentence.empty()) mText->setText(sentence);
  then_ = std::move(then);
}
