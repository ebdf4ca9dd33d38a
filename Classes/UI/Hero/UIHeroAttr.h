#pragma once

#include <string>
#include <vector>

#include "Classes/Data/Quote.h"
#include "Classes/UI/Hero/AttrLabels.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Hero/HeroPage.h"

class Hero;

// The hero list's first page: who the selected adventurer is, what it wears and how strong it is.
class UIHeroAttr final : public HeroPage<UIHeroAttr> {
  SCREEN(UIHeroAttr)
 public:
  static constexpr int kSlots = HeroDisplay::kSlots;
  static constexpr int kNoSlot = HeroDisplay::kNoSlot;

  // The pictures that the page shows for the adventurer, besides its layout's own.
  static std::vector<std::string> PicturesOf(const Hero& hero);

  void UpdateInfo();
  void UpdateInfo(std::string_view name) { mName->setText(name); }
  // Marks the slot that the gift screen is listing for.
  void UpdateSelectState(int slotIndex);
  void ShowEquInfo(int slotIndex);

  void OnDel(Sender, Event);
  void OnHire(Sender, Event);
  void OnTrace(Sender, Event);
  void OnGuanZhuYes(Sender, Event);
  void OnSignName(Sender, Event);

 private:
  // Employs the adventurer for the price agreed, or says why not.
  void Hire(int heroId, const Quote& agreed);
  void Bind(Binder& b) override;
  void Entered() override;

  void ShowIdentity(Hero& hero);
  void ShowEquipment(Hero& hero);
  void ShowBars(const Hero& hero);
  void ShowFavourite(const Hero& hero);
  void ShowWhereabouts();

  Label* mName = nullptr;
  Label* mLevel = nullptr;
  Label* mZhiYe = nullptr;
  Sprite* mHeroQuality = nullptr;
  Label* mZhanDouLi = nullptr;
  Label* mPosition = nullptr;
  AttrLabels base_;
  AttrLabels bonus_;
  std::array<Sprite*, kSlots> mFrame{};
  std::array<Sprite*, kSlots> mIcon{};
  std::array<Label*, kSlots> mLv{};
  std::array<Sprite*, kSlots> mJia{};
  Sprite* mExpBar = nullptr;
  Label* mExpBarNum = nullptr;
  Sprite* mExpBar1 = nullptr;
  Label* mExpBarNum1 = nullptr;
  Button* mFollow = nullptr;
  Button* mHire = nullptr;
  Button* mGuanZhuYes = nullptr;
  Button* mSignName = nullptr;
};
