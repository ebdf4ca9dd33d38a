#pragma once

#include "Classes/UI/Hero/AttrLabels.h"
#include "Classes/UI/Hero/HeroPage.h"

class Hero;

// The hero list's fourth page: the selected adventurer at its rank and at the next, and what the
// step takes.
class UIHeroUpdate final : public HeroPage<UIHeroUpdate> {
  SCREEN(UIHeroUpdate)
 public:
  void UpdateInfo();

  void OnUpdate(Sender, Event);
  // The emblem's tooltip.
  void OnBtn0(Sender, Event);

 private:
  enum Side { kNow, kNext };

  void Bind(Binder& b) override;
  void Entered() override { UpdateInfo(); }
  void ShowSide(Side side, Hero& hero);
  void ShowNeeds(const Hero& hero);

  Label* mName = nullptr;
  Label* mLevel = nullptr;
  std::array<Sprite*, 2> mIcon{};
  std::array<Sprite*, 2> mQuality{};
  std::array<Sprite*, 2> mTitile{};
  std::array<AttrLabels, 2> attributes_;
  Node* mStep = nullptr;
  Node* mTopBg = nullptr;
  Label* mNeedLevel = nullptr;
  Sprite* mBar = nullptr;
  Label* mBarNum = nullptr;
  Button* mMIcon0 = nullptr;
  Label* mMIconNum0 = nullptr;
  Button* mStudy = nullptr;
  int emblemId_ = 0;
};
