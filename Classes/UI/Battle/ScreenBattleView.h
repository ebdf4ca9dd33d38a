#pragma once

#include "Classes/View/BattleView.h"

// Shows on the real screens what the battles ask for: on the scene and the HUD of the followed
// battle that sit in their ViewSeat, and never on one that has gone.
class ScreenBattleView final : public BattleView {
 public:
  static void Install();

  // What the town asks of the same screens. Both do nothing while the screen is not there.
  // Hides the fallen of a side that has just been put on stage.
  static void ShowFallen(Team& side);
  // Closes the HUD and the scene under it.
  static void CloseView();

  bool IsSceneOpen() const override;
  void BgScrolling(bool walking) override;
  void LoadArmature(Hero& hero, engine::Vec2 position, bool hidden) override;
  void LoadArmature(Monster& monster, engine::Vec2 position, bool hidden) override;
  void ClearMonsterRes() override;
  void PlayAni(EntityBase& entity, const Animation& animation) override;
  void PlayAni(Team& team, const Animation& animation) override;
  void ShowSkillName(EntityBase& entity, const std::string& name, bool mirrored) override;
  void ShowRevived(Hero& hero) override;
  void ShowFloorLoading(const std::string& picture) override;
  void PlaySoundAfter(float delay, const std::string& sound) override;
  void ShowVictoryAfter(float delay, bool withBanner) override;
  void ShowDefeatAfter(float delay) override;

  bool IsHudOpen() const override;
  void ShowHp(bool shown) override;
  void ShowText(const Hit& hit) override;
  void ShowDrop(const DropList& drops) override;
  void UpdateFood(int food) override;
  void UpdateHeroHpBar(int group, float ratio, bool slide) override;
  void UpdateBossHpBar(float ratio, bool slide) override;
  void ShowAddBloolEffect(int group, int amount) override;
  void ShowHeroBuffs(int group, const std::vector<int>& buffIds) override;
  void ShowMonsterBuffs(const std::vector<int>& buffIds) override;
  void ShowArmyName(const std::string& picture) override;
  void ArrangeHeroBars(int groupCount) override;

  void ShowMissionWon(int missionId, const DropList& boxContents) override;
  void ShowMissionFailed(int missionId) override;
  void UpdateFubenState() override;
  void ShowNewMaterialTip() override;
};
