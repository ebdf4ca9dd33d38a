/*
 * Draws the fight panel and the numbers and loot that fly over the battle. Values arrive already
 * settled: sliding bars, damage numbers and drops wait in OnceLanded until the blow is seen, while
 * food, healing and bars that do not slide change at once. The waiting runs as actions on the HUD
 * or its bars. The HUD takes its ViewSeat on entering and gives it up on leaving, which is how the
 * battle finds it.
 */
#include "Classes/UI/Battle/UIBattle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Battle/UIAddBloodEffect.h"
#include "Classes/UI/Battle/UIBattleBag.h"
#include "Classes/UI/Battle/UIBattleDamge.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/ViewSeat.h"
#include "Classes/UI/Scene/UITracing.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

constexpr int kLowFood = 20;
constexpr float kBarSlideSeconds = 0.5f;

bool IsHeroGroup(int group) {
  return group >= 0 && group < UIBattle::kGroups;
}

// The battle settles a blow at once; its effects are shown when it is seen to land.
engine::Action OnceLanded(engine::Action action) {
  // Each call draws its own delay, so the bar and the number of one blow can come up to 0.3
  // seconds apart.
  return act::sequence({act::delay(engine::Random::display().real(1.5f, 1.8f)), std::move(action)});
}

constexpr int kScatterSteps = 3;

// Shifts the middle by whole steps, at most three either way: 340 with a step of 50 stays between
// 190 and 490.
int Scattered(int middle, int step) {
  return middle + step * engine::Random::display().range(-kScatterSteps, kScatterSteps);
}

// Keeps the row of groups centred on 115. With deepestGroup 2, groups 0, 1 and 2 get 315, 115 and
// -85; the last is still on screen, as the number appears 225 further right.
int DamageNumberX(const BattleView::Hit& hit) {
  constexpr int kOverMonsters = 775;
  constexpr int kOverLoneGroup = 115;
  constexpr int kGroupSpacing = 200;
  if (!hit.onHeroes) return kOverMonsters;
  return kOverLoneGroup + kGroupSpacing / 2 * hit.deepestGroup - kGroupSpacing * hit.group;
}

void MoveBar(Sprite* bar, float ratio, bool slide) {
  if (!bar) return;
  // Otherwise a slide still waiting would later overwrite the newer ratio. If a hit to 0.8 is
  // followed by one to 0.5 before it lands, the bar makes one slide from where it stands to 0.5.
  bar->stopAllActions();
  if (!slide) return UpdateBar(bar, ratio);
  const auto apply = [bar](float fraction) { UpdateBar(bar, fraction); };
  bar->run(OnceLanded(act::tween(kBarSlideSeconds, bar->fraction(), ratio, apply)));
}

// Empty for loot that is not shown.
std::string LootPicture(const Reward& drop) {
  switch (drop.kind) {
    case RewardKind::Gold: return "cz_jb1.png";
    case RewardKind::Diamonds: return "cz_zs.png";
    case RewardKind::Material: return fmt::format("{}.png", drop.id);
    // Equipment is pictured by item id: the whole id, quality digit and all, names no picture.
    case RewardKind::Equipment:
    case RewardKind::Formula: return fmt::format("{}.png", ItemRowOf(drop.id));
    default: return {};
  }
}

}  // namespace

void UIBattle::Bind(Binder& b) {
  b.Member("mBloodBg", mBloodBg);
  b.Members("mGroup", mGroup);
  b.Members("mBar", mBar);
  b.Members("mHeroBuffer", mHeroBuffer);
  b.Members("mAddBloodEffect", mAddBloodEffect);
  b.Member("mBossName", mBossName);
  b.Member("mBarBoss", mBarBoss);
  b.Member("mBossBuffer", mBossBuffer);
  b.Member("nFoodNum", nFoodNum);
  b.Member("mFoodWarning", mFoodWarning);
  b.Member("mSkillBtn", mSkillBtn);
  b.Button("OnBack", &UIBattle::OnBack);
  b.Button("OnBag", &UIBattle::OnBag);
  b.Button("OnShow", &UIBattle::OnShow);
  b.Callback("OnShowCb", &UIBattle::OnShowCb);
  b.Callback("OnHideCb", &UIBattle::OnHideCb);
}

void UIBattle::Entered() {
  ViewSeat<UIBattle>::Take(*this);
  ShowHp(false);
  // Mends buttons that looked live under the follow's overlay, which takes every touch: the bag,
  // the tray's arrow and the way back are drawn disabled there, as they are.
  if (UITracing::Self()) {
    walk([this](Node& node) {
      // Only buttons this HUD owns; those of screens nested in it are left as they are.
      if (auto* button = dynamic_cast<Button*>(&node); button && button->owner() == this) {
        button->setEnabled(false);
      }
      return true;
    });
  }
}

void UIBattle::Leaving() {
  ViewSeat<UIBattle>::GiveUp(*this);
}

void UIBattle::ShowHp(bool shown) {
  mBloodBg->setVisible(shown);
  if (!shown) return;
  // Clears what the last fight left, so buffs must be set after the panel is shown, not before.
  for (UIBattleHeroBuffer* row : mHeroBuffer) row->ShowBuffer({});
  mBossBuffer->ShowBuffer({});
}

void UIBattle::UpdateHeroHpBar(int group, float ratio, bool slide) {
  if (IsHeroGroup(group)) MoveBar(mBar[group], ratio, slide);
}

void UIBattle::UpdateBossHpBar(float ratio, bool slide) {
  MoveBar(mBarBoss, ratio, slide);
}

// Goes through MoveBar to cancel waiting slides too, which would otherwise pull the full bar down
// again.
void UIBattle::ResetHpBar(bool heroes) {
  if (!heroes) return UpdateBossHpBar(1.f, false);
  for (Sprite* bar : mBar) MoveBar(bar, 1.f, false);
}

void UIBattle::ArrangeHeroBars(int groupCount) {
  switch (groupCount) {
    case 1:
      // Hidden, not moved away, so that a second call does not send the front plate after them.
      mGroup[0]->setPosition(mGroup[1]->position());
      mGroup[1]->setVisible(false);
      mGroup[2]->setVisible(false);
      break;
    case 2:
      // The second plate goes 20 points further left than the front one. Three groups keep the
      // layout's own places.
      mGroup[0]->setPosition(mGroup[0]->position() + Vec2(-60, 0));
      mGroup[1]->setPosition(mGroup[1]->position() + Vec2(-80, 0));
      UpdateFrame(mGroup[1], "zd_hhp.png");
      mGroup[2]->setVisible(false);
      break;
    default: break;
  }
}

void UIBattle::UpdateFood(int food) {
  UpdateLable(nFoodNum, food);
  if (mFoodWarning) mFoodWarning->setVisible(food <= kLowFood);
}

void UIBattle::ShowText(const BattleView::Hit& hit) {
  // The hit is copied, since the caller's is only a reference and the numbers come over a second
  // later.
  run(OnceLanded(act::call([this, hit] {
    const auto show = [&](int amount, UIBattleDamge::Font font) {
      // A purely magic blow thus shows one number, not a physical 0 beside it.
      if (amount < 1) return;
      const Vec2 place(DamageNumberX(hit), Scattered(340, 50));
      UIBattleDamge::ShowDamgeNum(this, place, 1, amount, font);
    };
    show(hit.physical, UIBattleDamge::Font::Physical);
    show(hit.magic, UIBattleDamge::Font::Magic);
  })));
}

void UIBattle::ShowDrop(const DropList& drops) {
  if (drops.empty()) return;
  // One delay and one sound serve the whole list, so all its loot appears together.
  run(OnceLanded(act::call([this, drops] {
    engine::Audio::instance().playEffect("huoDeDaoJu.mp3");
    for (const Reward& drop : drops) FlyLoot(drop);
  })));
}

void UIBattle::FlyLoot(const Reward& drop) {
  const std::string picture = LootPicture(drop);
  auto* icon = make<Sprite>();
  if (picture.empty() || !icon->setPicture(picture)) return;
  const Vec2 place(Scattered(1000, 30), 250);
  const Vec2 above = place + Vec2(0, 500);
  addChild(icon)->setPosition(place);
  icon->setScale(0.001f);
  // Takes 1.6 seconds in all. With every curve point at the end place the path is a straight line,
  // quick at first and then slowing: halfway through the flight, seven eighths of the 500 points
  // are done.
  icon->run(act::sequence({
      act::delay(0.5f),
      act::scaleTo(0.3f, 0.8f),
      act::delay(0.3f),
      act::parallel({act::bezierTo(0.5f, above, above, above), act::scaleTo(0.5f, 0.3f)}),
      act::removeSelf(),
  }));
}

void UIBattle::ShowAddBloolEffect(int group, int amount) {
  if (IsHeroGroup(group)) mAddBloodEffect[group]->ShowAddBloolEffect(amount);
}

void UIBattle::OnBack(Sender, Event) {
  engine::Log::debug("OnBack");
  CloseView();
}

void UIBattle::CloseView() {
  // Opened by itself, its parent is the running scene, and removing that would blank the game.
  Node* view = parent() == RunningScene() ? this : parent();
  // This takes the HUD off the stage as well, so no member may be used after it.
  if (view) view->removeFromParent();
}

void UIBattle::OnBag(Sender, Event) {
  engine::Log::debug("OnBag");
  // A second bag stacked over the first would show two banners and need two closes.
  if (!UIBattleBag::Self()) UIBattleBag::Open(this);
}

void UIBattle::OnShow(Sender, Event) {
  engine::Log::debug("OnShow");
  ToggleTray();
}

void UIBattle::ToggleTray() {
  // Goes by the last timeline that ended, not the one playing: a call while "Hide" still runs
  // starts "Hide" again. Before any has ended, "Show" is played.
  playTimeline(timelines().lastCompleted() == "Show" ? "Hide" : "Show");
}

// Reached through the name bound for the layout, not from ToggleTray, so the arrow does not turn
// at the tap itself.
void UIBattle::OnShowCb() {
  engine::Log::debug("OnShowCb");
  UpdateFrame(mSkillBtn, "zd_zuo.png");
}

void UIBattle::OnHideCb() {
  engine::Log::debug("OnHideCb");
  UpdateFrame(mSkillBtn, "zd_you.png");
}
