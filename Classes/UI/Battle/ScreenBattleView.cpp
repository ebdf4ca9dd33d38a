#include "Classes/UI/Battle/ScreenBattleView.h"

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Battle/UIBattle.h"
#include "Classes/UI/Battle/UIBattleSence.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/UIBattleLoading.h"
#include "Classes/UI/Common/UIFail.h"
#include "Classes/UI/Common/UISkillName.h"
#include "Classes/UI/Common/UIWin.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Misson/UIMissonFail.h"
#include "Classes/UI/Misson/UIMissonWin.h"
#include "Classes/UI/Town/MainTown.h"
#include "engine/audio/Audio.h"

void ScreenBattleView::Install() {
  static ScreenBattleView view;
  BattleView::Install(&view);
}

bool ScreenBattleView::IsSceneOpen() const {
  return UIBattleSence::Self() != nullptr;
}

void ScreenBattleView::BgScrolling(bool walking) {
  UIBattleSence::Self()->BgScrolling(walking);
}

void ScreenBattleView::LoadArmature(Hero& hero, engine::Vec2 position, bool hidden) {
  UIBattleSence::Self()->LoadArmature(hero, position, hidden);
}

void ScreenBattleView::LoadArmature(Monster& monster, engine::Vec2 position, bool hidden) {
  UIBattleSence::Self()->LoadArmature(monster, position, hidden);
}

void ScreenBattleView::ClearMonsterRes() {
  UIBattleSence::Self()->ClearMonsterRes();
}

void ScreenBattleView::PlayAni(EntityBase& entity, const Animation& animation) {
  UIBattleSence::Self()->PlayAni(entity, animation);
}

void ScreenBattleView::PlayAni(Team& team, const Animation& animation) {
  UIBattleSence::Self()->PlayAni(team, animation);
}

void ScreenBattleView::ShowSkillName(EntityBase& entity, const std::string& name,
                                     bool /*mirrored*/) {
  UISkillName::ShowOver(UIBattleSence::Self()->FigureOf(entity), name);
}

void ScreenBattleView::ShowRevived(Hero& hero) {
  MyArmature* figure = UIBattleSence::Self()->FigureOf(hero);
  if (!figure) return;
  figure->setOpacity(255);
  if (Node* marker = figure->childByTag(MyArmature::kMarkerTag)) marker->setVisible(true);
}

void ScreenBattleView::ShowFloorLoading(const std::string& picture) {
  RunningScene()->addChild(UIBattleLoading::createNode(picture));
}

void ScreenBattleView::PlaySoundAfter(float delay, const std::string& sound) {
  UIBattleSence::Self()->After(delay, [sound] { engine::Audio::instance().playEffect(sound); });
}

void ScreenBattleView::ShowVictoryAfter(float delay, bool withBanner) {
  UIBattleSence::Self()->After(delay, [withBanner] {
    if (withBanner) UIWin::Open();
    if (UIBattle* hud = UIBattle::Self()) hud->ShowHp(false);
  });
}

void ScreenBattleView::ShowDefeatAfter(float delay) {
  UIBattleSence::Self()->After(delay, [] { UIFail::Open(); });
}

bool ScreenBattleView::IsHudOpen() const {
  return UIBattle::Self() != nullptr;
}

void ScreenBattleView::ShowHp(bool shown) {
  UIBattle::Self()->ShowHp(shown);
}

void ScreenBattleView::ShowText(const Hit& hit) {
  UIBattle::Self()->ShowText(hit);
}

void ScreenBattleView::ShowDrop(const DropList& drops) {
  UIBattle::Self()->ShowDrop(drops);
}

void ScreenBattleView::UpdateFood(int food) {
  UIBattle::Self()->UpdateFood(food);
}

void ScreenBattleView::UpdateHeroHpBar(int group, float ratio, bool slide) {
  UIBattle::Self()->UpdateHeroHpBar(group, ratio, slide);
}

void ScreenBattleView::UpdateBossHpBar(float ratio, bool slide) {
  UIBattle::Self()->UpdateBossHpBar(ratio, slide);
}

void ScreenBattleView::ShowAddBloolEffect(int group, int amount) {
  UIBattle::Self()->ShowAddBloolEffect(group, amount);
}

void ScreenBattleView::ShowHeroBuffs(int group, const std::vector<int>& buffIds) {
  UIBattle::Self()->mHeroBuffer.at(group)->ShowBuffer(buffIds);
}

void ScreenBattleView::ShowMonsterBuffs(const std::vector<int>& buffIds) {
  UIBattle::Self()->mBossBuffer->ShowBuffer(buffIds);
}

void ScreenBattleView::ShowArmyName(const std::string& picture) {
  UIBattle::Self()->mBossName->setPicture(picture);
}

void ScreenBattleView::ArrangeHeroBars(int groupCount) {
  UIBattle::Self()->ArrangeHeroBars(groupCount);
}

void ScreenBattleView::ShowMissionWon(int missionId, const DropList& boxContents) {
  if (RunningScene()) UIMissonWin::Show(missionId, boxContents);
}

void ScreenBattleView::ShowMissionFailed(int missionId) {
  if (RunningScene()) UIMissonFail::Show(missionId);
}

void ScreenBattleView::ShowNewMaterialTip() {
  MainTown::ShowNews(true);
}

void ScreenBattleView::UpdateFubenState() {
  if (UIMisson* map = UIMisson::Self()) map->UpdateFubenState();
}
