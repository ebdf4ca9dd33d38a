#pragma once

#include "Classes/UI/Common/Screen.h"

// A portrait in the grid of one of the book's pages. Self() is the one that is selected; a tap
// tells the page by posting kChosen, one of BookEvents, with the cell's tag.
template <class T, const char* const& kChosen>
class BookCell : public Screen<T> {
 public:
  static constexpr int kColumns = 4;

  void OnInfo(Sender, Event) {
    if (BookCell* selected = T::Self()) selected->mSelectSprite->setVisible(false);
    this->BecomeSelf();
    mSelectSprite->setVisible(true);
    engine::Events::instance().post(kChosen, this->tag());
  }

 protected:
  void Bind(Binder& b) override {
    b.Member("mBtn", mBtn);
    b.Member("mSelectSprite", mSelectSprite);
    b.Button("OnInfo", &BookCell::OnInfo);
  }

  Button* mBtn = nullptr;
  Node* mSelectSprite = nullptr;
};
