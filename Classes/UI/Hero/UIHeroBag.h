#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Hero/HeroPage.h"

// The hero list's second page: what the selected adventurer carries.
class UIHeroBag final : public HeroPage<UIHeroBag> {
  SCREEN(UIHeroBag)
 public:
  void UpdateInfo();

 private:
  void Bind(Binder& b) override;
  void Entered() override { UpdateInfo(); }

  ScrollView* mContainer = nullptr;
  Label* mFood = nullptr;
  Label* mCoin = nullptr;
};
