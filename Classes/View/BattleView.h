#pragma once

#include <string>
#include <vector>

#include "Classes/Config/RewardKind.h"
#include "engine/base/Forever.h"
#include "engine/base/Geometry.h"

class EntityBase;
class Hero;
class Monster;
class Team;

// All that the battle rules ask of the screen. This class itself shows nothing, so battles run the
// same with no screen; the game installs a subclass that forwards to the screens named below.
//
// The rules decide what is shown and when, and play the sounds that are not delayed. They never
// wait for the screen. Calls to the scene come only while IsSceneOpen(), and calls to the HUD only
// while IsHudOpen(), and both only for the followed battle.
//
// Monsters and teams are deleted between waves: never keep one for a delayed call.
class BattleView {
 public:
  struct Animation {
    const char* name;
    bool visible = true;
    bool loop = false;
    float delay = 0.f;
  };

  // One blow against one group. Amounts below 1 did not get through.
  struct Hit {
    bool onHeroes;
    int physical;
    int magic;
    int group;
    int deepestGroup;
  };

  virtual ~BattleView() = default;

  static BattleView& Instance() { return installed_ ? *installed_ : engine::forever<BattleView>(); }
  // The view is not owned. Pass null to go back to showing nothing.
  static void Install(BattleView* view) { installed_ = view; }

  // The scene: UIBattleSence's operations of the same names, unless told otherwise.

  virtual bool IsSceneOpen() const { return false; }
  virtual void BgScrolling(bool /*walking*/) {}
  virtual void LoadArmature(Hero&, engine::Vec2 /*position*/, bool /*hidden*/) {}
  virtual void LoadArmature(Monster&, engine::Vec2 /*position*/, bool /*hidden*/) {}
  virtual void ClearMonsterRes() {}
  // One unit's animation starts from its beginning; a team's members each start at an offset that
  // the scene draws.
  virtual void PlayAni(EntityBase&, const Animation&) {}
  virtual void PlayAni(Team&, const Animation&) {}
  // Hangs a UISkillName banner with that text on the unit's figure, if it has one.
  virtual void ShowSkillName(EntityBase&, const std::string& /*name*/, bool /*mirrored*/) {}
  // Makes the figure opaque again and, for the followed adventurer, shows its follow marker.
  virtual void ShowRevived(Hero&) {}
  // Adds UIBattleLoading with that picture to the running scene.
  virtual void ShowFloorLoading(const std::string& /*picture*/) {}

  // These three wait as actions of the scene, so that closing it cancels them.

  virtual void PlaySoundAfter(float /*delay*/, const std::string& /*sound*/) {}
  // Adds UIWin to the running scene if withBanner, and hides the HUD's fight panel.
  virtual void ShowVictoryAfter(float /*delay*/, bool /*withBanner*/) {}
  // Adds UIFail to the running scene.
  virtual void ShowDefeatAfter(float /*delay*/) {}

  // The HUD: UIBattle's operations of the same names, unless told otherwise.

  virtual bool IsHudOpen() const { return false; }
  virtual void ShowHp(bool /*shown*/) {}
  virtual void ShowText(const Hit&) {}
  virtual void ShowDrop(const DropList&) {}
  virtual void UpdateFood(int /*food*/) {}
  // The ratio of an empty group is 0.
  virtual void UpdateHeroHpBar(int /*group*/, float /*ratio*/, bool /*slide*/) {}
  virtual void UpdateBossHpBar(float /*ratio*/, bool /*slide*/) {}
  virtual void ShowAddBloolEffect(int /*group*/, int /*amount*/) {}
  // ShowBuffer on that group's mHeroBuffer, and on mBossBuffer.
  virtual void ShowHeroBuffs(int /*group*/, const std::vector<int>& /*buffIds*/) {}
  virtual void ShowMonsterBuffs(const std::vector<int>& /*buffIds*/) {}
  // Shows that picture on mBossName.
  virtual void ShowArmyName(const std::string& /*picture*/) {}
  // Shows one bar for each occupied group. May come twice for one HUD.
  virtual void ArrangeHeroBars(int /*groupCount*/) {}

  // These come for any battle, watched or not, and also while time away is replayed. The screen
  // that each names may be closed.

  // Adds UIMissonWin to the running scene. The list is what came out of the mission's treasure
  // boxes, with the fixed rewards at amount 0; it is empty for a mission without boxes.
  virtual void ShowMissionWon(int /*missionId*/, const DropList& /*boxContents*/) {}
  // Adds UIMissonFail to the running scene.
  virtual void ShowMissionFailed(int /*missionId*/) {}
  // UIMisson::UpdateFubenState: a dungeon has been opened.
  virtual void UpdateFubenState() {}
  // While MainTown is open, UITipBar::ShowTip on its parent with the town's event list and
  // replay on: a material has dropped for the first time.
  virtual void ShowNewMaterialTip() {}

 private:
  static inline BattleView* installed_ = nullptr;
};
