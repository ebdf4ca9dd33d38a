#pragma once

#include "Classes/UI/Common/Screen.h"

class UIPokekdexPage3_2Item;

// A resident and the stories that their levels unlock: a page of the book, or a screen of its own.
class UIPokekdexPage3_2 final : public Dialog<UIPokekdexPage3_2> {
  SCREEN(UIPokekdexPage3_2)
 public:
  // A page of the book turns to the other residents; one alone brings its own backdrop.
  enum class Setting { kBookPage, kAlone };
  void LoadItems(int npc, Setting setting);
  void UpdateInfo(int npc);
  // Stacks the cards anew after this one has opened or closed.
  void DoMove(UIPokekdexPage3_2Item* card);

  void OnBack(Sender, Event) { Close(); }
  void OnLeft(Sender, Event) { Step(-1); }
  void OnRight(Sender, Event) { Step(1); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Step(int direction);
  void StackCards();

  Node* mBackdrop = nullptr;
  Label* mName = nullptr;
  Sprite* mIcon = nullptr;
  Button* mLeft = nullptr;
  Button* mRight = nullptr;
  Label* mText1 = nullptr;
  Label* mText2 = nullptr;
  Label* mText3 = nullptr;
  ScrollView* mContainer = nullptr;
  int npc_ = -1;
  std::vector<UIPokekdexPage3_2Item*> cards_;
};
