#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Classes/UI/Common/Screen.h"
#include "Classes/View/BattleView.h"

class MyArmature;

// The picture of the followed battle: a landscape that slides past while the team travels, and the
// figures of both sides. It decides nothing; the battle tells it what to show.
class UIBattleSence final : public Screen<UIBattleSence> {
  SCREEN(UIBattleSence)
 public:
  using Animation = BattleView::Animation;
  using Screen::createNode;

  // 1 to 7 are the regions' dungeons; 199 to 799 their roads, negated on the way home. Null for
  // any other id.
  static UIBattleSence* createNode(int sceneId);
  // The layout of that landscape; empty for an id that names none.
  static std::string LayoutOf(int sceneId);

  // Sets the landscape moving or holds it, and starts a tune to match.
  void BgScrolling(bool walking);

  MyArmature* LoadArmature(Hero& hero, Vec2 position, bool hidden);
  MyArmature* LoadArmature(Monster& monster, Vec2 position, bool hidden);
  void ClearMonsterRes();
  // Null for a fighter without a figure.
  MyArmature* FigureOf(const EntityBase& entity) const;

  MyArmature* PlayAni(EntityBase& entity, const Animation& animation);
  // Monsters that are shown this way slide in from the upper right.
  void PlayAni(Team& team, const Animation& animation);
  // Hides the figures of the side's beaten groups, whose members the battle brings to 0 hit
  // points as they are hidden (Team::ZeroFallenGroups).
  void UpdateAniShowState(Team& team);

  // Dropped if the scene closes first.
  void After(float seconds, std::function<void()> action);

 private:
  static constexpr int kLayerCount = 6;

  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void StartStrips();
  void update(float dt) override;
  MyArmature* PlaceFigure(EntityBase& entity, Hero* hero, const std::string& skeleton, float scale,
                          Vec2 position, bool hidden);
  MyArmature* Play(const EntityBase& entity, const Animation& animation, float offset);

  int sceneId_ = 0;
  // The keys of removed monsters stay, and point at nothing: compare them, never follow them.
  std::map<const EntityBase*, MyArmature*> figures_;
  std::array<Node*, kLayerCount> layers_{};  // by StripLayer
  // The layers slower than a pixel a frame, shown in steps together, and the time since the last.
  std::vector<Node*> slowLayers_;
  float sinceSlowStep_ = 0.f;
  Node* mBack = nullptr;
  Node* mHeroNode = nullptr;
};
