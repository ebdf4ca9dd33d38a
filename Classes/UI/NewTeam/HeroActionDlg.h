#pragma once

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/Screen.h"

// Asks the player to pay for recalling, waking or reviving the adventurer, whichever it needs, or
// says that the town cannot afford it. `answered` runs after a Yes.
void OfferHeroAction(const Hero& hero, Node* parent, std::function<void()> answered);

// The question asked, kept so that Yes pays for nothing else.
struct HeroAction {
  void Perform() const;

  int heroId = -1;
  HeroStatus status = HeroStatus::Free;
  std::function<void()> answered;
};

// What the three dialogs share.
template <class T>
class HeroActionDlg : public Dialog<T> {
 public:
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the check misses the move in a template.
  static void Ask(std::string_view question, const Hero& hero, Node* parent, HeroAction action) {
    HeroActionDlg* dialog = T::Open(parent);
    dialog->mNeedDiamond->setText(question);
    dialog->mPortrait->setPicture(hero.GetTxSFileName());
    dialog->action_ = std::move(action);
  }

  void OnYes(Sender, Event) {
    action_.Perform();
    this->Close();
  }
  void OnNo(Sender, Event) { this->Close(); }

 private:
  void Bind(Binder& b) override {
    b.Member("mNeedDiamond", mNeedDiamond);
    b.Member("mPortrait", mPortrait);
    b.Button("OnYes", &HeroActionDlg::OnYes);
    b.Button("OnNo", &HeroActionDlg::OnNo);
  }

  Label* mNeedDiamond = nullptr;
  Sprite* mPortrait = nullptr;
  HeroAction action_;
};

class UIHeroRecallDlg final : public HeroActionDlg<UIHeroRecallDlg> {
  SCREEN(UIHeroRecallDlg)
};

class UIHeroRestDlg final : public HeroActionDlg<UIHeroRestDlg> {
  SCREEN(UIHeroRestDlg)
};

class UIHeroReviveDlg final : public HeroActionDlg<UIHeroReviveDlg> {
  SCREEN(UIHeroReviveDlg)
};
