#pragma once

#include <array>

#include "Classes/UI/Battle/UIBattleBossBuffer.h"
#include "Classes/UI/Battle/UIBattleHeroBuffer.h"
#include "Classes/View/BattleView.h"

class UIAddBloodEffect;

// The HUD over the battle scene: bars, buffs, food, and the numbers and loot that fly. It shares
// one layer with the scene, and closes that layer.
class UIBattle final : public FullScreen<UIBattle> {
  SCREEN(UIBattle)
 public:
  static constexpr int kGroups = 3;

  // Shows or hides the fight panel. It comes up without buffs.
  void ShowHp(bool shown);
  // A sliding bar waits until the blow is seen to land. An unknown group is passed over.
  void UpdateHeroHpBar(int group, float ratio, bool slide);
  void UpdateBossHpBar(float ratio, bool slide);
  void ResetHpBar(bool heroes);
  void ArrangeHeroBars(int groupCount);
  void UpdateFood(int food);

  void ShowText(const BattleView::Hit& hit);
  void ShowDrop(const DropList& drops);
  void ShowAddBloolEffect(int group, int amount);

  void OnBack(Sender, Event);
  // Closes the battle view: the HUD and the scene under it.
  void CloseView();
  void OnBag(Sender, Event);
  void OnShow(Sender, Event);
  // Slides the tray of food and skills out of the window, or back in.
  void ToggleTray();
  void OnShowCb();
  void OnHideCb();

  std::array<UIBattleHeroBuffer*, kGroups> mHeroBuffer{};
  UIBattleBossBuffer* mBossBuffer = nullptr;
  Sprite* mBossName = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void FlyLoot(const Reward& drop);

  Node* mBloodBg = nullptr;
  // The plates of the lines, front first.
  std::array<Sprite*, kGroups> mGroup{};
  std::array<Sprite*, kGroups> mBar{};
  std::array<UIAddBloodEffect*, kGroups> mAddBloodEffect{};
  Sprite* mBarBoss = nullptr;
  Label* nFoodNum = nullptr;
  Sprite* mFoodWarning = nullptr;
  Button* mSkillBtn = nullptr;
};
