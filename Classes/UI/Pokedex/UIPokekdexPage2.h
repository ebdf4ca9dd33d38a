#pragma once

#include <map>

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Pokedex/UIPokekdexPage2Item.h"

// The book's page of monsters. One that no team has defeated stays a mystery.
class UIPokekdexPage2 final : public Screen<UIPokekdexPage2> {
  SCREEN(UIPokekdexPage2)
 public:
  bool IsExist(int bookId) const;
  void Load();
  // An id below 1 is a monster not yet met.
  void DoSelect(int bookId);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mCount = nullptr;
  ScrollView* mContainer = nullptr;
  Label* mName = nullptr;
  Node* mAniContainer = nullptr;
  Label* mIntro = nullptr;
  Label* mText0 = nullptr;
  Label* mText1 = nullptr;
  // Book ids by their place in the order.
  std::map<int, int> entries_;
  engine::Weak<UIPokekdexPage2Item> selected_;
};
