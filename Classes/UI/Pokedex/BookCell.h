#pragma once

#include <functional>
#include <utility>

#include "Classes/UI/Common/Screen.h"

// A portrait in the grid of one of the book's pages. The page hands it what a tap does, and keeps
// which cell is selected.
template <class T>
class BookCell : public Screen<T> {
 public:
  static constexpr int kColumns = 4;

  void SetOnTap(std::function<void()> tap) { tap_ = std::move(tap); }
  void ShowSelected(bool selected) { mSelectSprite->setVisible(selected); }

  void OnInfo(Sender, Event) {
    if (tap_) tap_();
  }

 protected:
  void Bind(Binder& b) override {
    b.Member("mBtn", mBtn);
    b.Member("mSelectSprite", mSelectSprite);
    b.LoggedButton("OnInfo", &BookCell::OnInfo);
  }

  Button* mBtn = nullptr;
  Node* mSelectSprite = nullptr;

 private:
  std::function<void()> tap_;
};
