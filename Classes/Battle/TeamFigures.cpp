/*
 * Places a side's figures on the stage and fills in its bars on the HUD, checking separately
 * whether each of the two is shown. Both sides share one placement routine, which reads the
 * formation and the group pools, so both must be filled in before it runs.
 */
#include <fmt/format.h>

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Team.h"
#include "Classes/FSM/Hero.h"
#include "Classes/View/BattleView.h"

namespace {

constexpr int kStageWidth = 1280;
// Each side is centred on this point, the monsters' in mirror image.
constexpr engine::Vec2 kSideCentre{340, 250};
constexpr int kGroupSpacing = 200;
constexpr int kMemberSpacing = 100;

// How far the index-th of count evenly spaced things lies from their middle.
float Spread(int index, int count, int spacing) {
  // Halving comes last and in floating point, so even counts keep their half steps: at a spacing
  // of 100, three things lie at -100, 0 and 100, two at -50 and 50.
  return static_cast<float>((2 * index - (count - 1)) * spacing) / 2.f;
}

template <class Unit>
void PlaceFigures(const Team& team, Team::Units<Unit> (Team::*membersOf)(int) const) {
  // The formation keeps the occupied groups first.
  const int groupCount = team.GetGroupCount() + 1;
  for (int group = 0; group < groupCount; ++group) {
    const auto units = (team.*membersOf)(group);
    const int count = static_cast<int>(units.size());
    // Subtracting puts the front group nearest the enemy: three groups of adventurers stand at
    // 540, 340 and 140, and the mirrored monsters at 740, 940 and 1140.
    const float x = kSideCentre.x - Spread(group, groupCount, kGroupSpacing);
    for (int i = count - 1; i >= 0; --i) {
      const engine::Vec2 position(team.IsHeroSide() ? x : kStageWidth - x,
                                  kSideCentre.y + Spread(i, count, kMemberSpacing));
      // Whether a figure loads as fallen depends on its group's pool, not on the unit's own hit
      // points.
      BattleView::Instance().LoadArmature(*units[i], position, team.groups[group].hp < 1);
    }
  }
}

}  // namespace

void Team::LoadHeroArmature(bool slideBars) {
  if (!field_->IsShownInScene()) return;
  PlaceFigures(*this, &Team::HeroGroup);
  ShowSupplies(slideBars);
}

void Team::ShowSupplies(bool slideBars) const {
  if (!field_->IsShownOnHud()) return;
  BattleView& view = BattleView::Instance();
  view.UpdateFood(static_cast<int>(food));
  for (int group = 0; group < kGroups; ++group) {
    view.UpdateHeroHpBar(group, HpRatio(group), slideBars);
  }
}

void Team::LoadMonsterArmature(bool slideBar) {
  BattleView& view = BattleView::Instance();
  if (field_->IsShownInScene()) {
    view.ClearMonsterRes();
    PlaceFigures(*this, &Team::MonsterGroup);
    // Once the wave has paid out, its army id is gone and no name is shown.
    if (armyId != kNoArmy && view.IsHudOpen()) view.ShowArmyName(fmt::format("gwm_{}.png", armyId));
  }
  if (field_->IsShownOnHud()) view.UpdateBossHpBar(HpRatio(), slideBar);
}
