#pragma once

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// What the three dialogs share.
template <class T>
class HeroActionDlg : public Dialog<T> {
 public:
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the check misses the move in a template.
  static void Ask(std::string_view question, const Hero& hero, Node* parent, YesAction yes) {
    HeroActionDlg* dialog = T::Open(parent);
    dialog->mNeedDiamond->setText(question);
    dialog->mPortrait->setPicture(hero.GetTxSFileName());
    dialog->yes_ = std::move(yes);
  }

  // Does what was asked, and closes.
  void Agree() {
    yes_.Run();
    this->Close();
  }
  void OnYes(Sender, Event) {
    if (!JustOpened()) Agree();
  }
  void OnNo(Sender, Event) {
    if (!JustOpened()) this->Close();
  }

 private:
  void Entered() override { HoldOpeningTouch(*this); }
  // Mends a double tap on the asking button answering the question unread: Yes lay under its end.
  bool JustOpened() const { return HoldsOpeningTouch(*this); }

  void Bind(Binder& b) override {
    b.Member("mNeedDiamond", mNeedDiamond);
    b.Member("mPortrait", mPortrait);
    b.LoggedButton("OnYes", &HeroActionDlg::OnYes);
    b.LoggedButton("OnNo", &HeroActionDlg::OnNo);
  }

  Label* mNeedDiamond = nullptr;
  Sprite* mPortrait = nullptr;
  YesAction yes_;
};
