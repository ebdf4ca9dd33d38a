/*
 * Carries out what a battle asks to be shown, keeping no state of its own. The single static
 * object is installed as the BattleView and looks up the scene or the HUD in its ViewSeat at the
 * time of each call, so it holds no pointer that could outlive a screen. Most overrides
 * dereference that seat, so the caller must know from IsSceneOpen or IsHudOpen that it is filled.
 * Delayed effects run as actions of the scene and are dropped with it.
 */
#include "Classes/UI/Battle/ScreenBattleView.h"

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Battle/UIBattle.h"
#include "Classes/UI/Battle/UIBattleSence.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/UIBattleLoading.h"
#include "Classes/UI/Common/UIFail.h"
#include "Classes/UI/Common/UISkillName.h"
#include "Classes/UI/Common/UIWin.h"
#include "Classes/UI/Common/ViewSeat.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMissonFail.h"
#include "Classes/UI/Misson/UIMissonWin.h"
#include "Classes/UI/Town/MainTown.h"
#include "engine/audio/Audio.h"

namespace {

using SceneSeat = ViewSeat<UIBattleSence>;
using HudSeat = ViewSeat<UIBattle>;

// The rules call the scene and the HUD only while they are open, so these always find one.
UIBattleSence& Scene() {
  return *SceneSeat::Held();
}

// The HUD has a seat apart from the scene's, so IsSceneOpen says nothing about it.
UIBattle& Hud() {
  return *HudSeat::Held();
}

}  // namespace

void ScreenBattleView::Install() {
  // Lives until the program ends, so the pointer handed over stays valid, and a second call
  // installs the same object.
  static ScreenBattleView view;
  BattleView::Install(&view);
}

void ScreenBattleView::ShowFallen(Team& side) {
  if (UIBattleSence* scene = SceneSeat::Held()) scene->UpdateAniShowState(side);
}

// Goes through the HUD, which removes the layer it shares with the scene.
void ScreenBattleView::CloseView() {
  if (UIBattle* hud = HudSeat::Held()) hud->CloseView();
}

bool ScreenBattleView::IsSceneOpen() const {
  return SceneSeat::Held() != nullptr;
}

// Picks a tune at random on every call, so repeating the same value can still change the music.
void ScreenBattleView::BgScrolling(bool walking) {
  Scene().BgScrolling(walking);
}

// The figure is filed under the entity's address, which is how PlayAni finds it later; an entity
// without a figure is passed over there.
void ScreenBattleView::LoadArmature(Hero& hero, engine::Vec2 position, bool hidden) {
  Scene().LoadArmature(hero, position, hidden);
}

void ScreenBattleView::LoadArmature(Monster& monster, engine::Vec2 position, bool hidden) {
  Scene().LoadArmature(monster, position, hidden);
}

void ScreenBattleView::ClearMonsterRes() {
  Scene().ClearMonsterRes();
}

void ScreenBattleView::PlayAni(EntityBase& entity, const Animation& animation) {
  Scene().PlayAni(entity, animation);
}

void ScreenBattleView::PlayAni(Team& team, const Animation& animation) {
  Scene().PlayAni(team, animation);
}

void ScreenBattleView::ShowSkillName(EntityBase& entity, const std::string& name,
                                     bool /*mirrored*/) {
  UISkillName::ShowOver(Scene().FigureOf(entity), name);
}

void ScreenBattleView::ShowRevived(Hero& hero) {
  MyArmature* figure = Scene().FigureOf(hero);
  if (!figure) return;
  // Leaves the visible flag alone: a hidden figure stays hidden until an animation shows it.
  figure->setOpacity(255);
  if (Node* marker = figure->childByTag(MyArmature::kMarkerTag)) marker->setVisible(true);
}

void ScreenBattleView::ShowFloorLoading(const std::string& picture) {
  UIBattleLoading::Open(picture);
}

void ScreenBattleView::PlaySoundAfter(float delay, const std::string& sound) {
  // The name is copied into the action, which runs long after the caller's string may be gone.
  Scene().After(delay, [sound] { engine::Audio::instance().playEffect(sound); });
}

void ScreenBattleView::ShowVictoryAfter(float delay, bool withBanner) {
  Scene().After(delay, [withBanner] {
    if (withBanner) UIWin::Open();
    // Looked up when the delay ends, as the HUD may have closed by then.
    if (UIBattle* hud = HudSeat::Held()) hud->ShowHp(false);
  });
}

void ScreenBattleView::ShowDefeatAfter(float delay) {
  Scene().After(delay, [] { UIFail::Open(); });
}

bool ScreenBattleView::IsHudOpen() const {
  return HudSeat::Held() != nullptr;
}

void ScreenBattleView::ShowHp(bool shown) {
  Hud().ShowHp(shown);
}

void ScreenBattleView::ShowText(const Hit& hit) {
  Hud().ShowText(hit);
}

void ScreenBattleView::ShowDrop(const DropList& drops) {
  Hud().ShowDrop(drops);
}

void ScreenBattleView::UpdateFood(int food) {
  Hud().UpdateFood(food);
}

void ScreenBattleView::UpdateHeroHpBar(int group, float ratio, bool slide) {
  Hud().UpdateHeroHpBar(group, ratio, slide);
}

void ScreenBattleView::UpdateBossHpBar(float ratio, bool slide) {
  Hud().UpdateBossHpBar(ratio, slide);
}

void ScreenBattleView::ShowAddBloolEffect(int group, int amount) {
  Hud().ShowAddBloolEffect(group, amount);
}

void ScreenBattleView::ShowHeroBuffs(int group, const std::vector<int>& buffIds) {
  // Throws for a group outside 0 to 2, where UpdateHeroHpBar passes over one.
  Hud().mHeroBuffer.at(group)->ShowBuffer(buffIds);
}

void ScreenBattleView::ShowMonsterBuffs(const std::vector<int>& buffIds) {
  Hud().mBossBuffer->ShowBuffer(buffIds);
}

void ScreenBattleView::ShowArmyName(const std::string& picture) {
  Hud().mBossName->setPicture(picture);
}

void ScreenBattleView::ArrangeHeroBars(int groupCount) {
  Hud().ArrangeHeroBars(groupCount);
}

void ScreenBattleView::ShowMissionWon(int missionId, const DropList& boxContents) {
  // With no running scene the result is dropped, not kept for later.
  if (RunningScene()) UIMissonWin::Show(missionId, boxContents);
}

void ScreenBattleView::ShowMissionFailed(int missionId) {
  if (RunningScene()) UIMissonFail::Show(missionId);
}

void ScreenBattleView::ShowNewMaterialTip() {
  MainTown::ShowNews(true);
}

void ScreenBattleView::UpdateFubenState() {
  engine::Events::instance().post(MapEvent::kDungeonsOpened);
}
