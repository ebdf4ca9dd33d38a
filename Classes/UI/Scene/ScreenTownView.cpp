#include "Classes/UI/Scene/ScreenTownView.h"

#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/NewTeam/UIBoxDrop.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Assistant/UIAssistant.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/GuildHalls.h"
#include "Classes/UI/Scene/Shops.h"
#include "Classes/UI/Scene/UIAssociationl.h"
#include "Classes/UI/Scene/UIChurch.h"
#include "Classes/UI/Scene/UIHotel.h"
#include "Classes/UI/Scene/UIPlaza.h"
#include "Classes/UI/Scene/UIRoad.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/UITown.h"

namespace {

Interior* MakeInterior(Stage stage) {
  switch (stage) {
    case Stage::Road: return UIRoad::createNode();
    case Stage::Association: return UIAssociationl::createNode();
    case Stage::Hotel: return UIHotel::createNode();
    case Stage::Plaza: return UIPlaza::createNode();
    case Stage::Church: return UIChurch::createNode();
    case Stage::WeaponShop: return UIShopWeapon::createNode();
    case Stage::ArmorShop: return UIShopArmor::createNode();
    case Stage::JewelryShop: return UIShopJewelry::createNode();
    case Stage::HonourHall: return UISceneBuild09::createNode();
    case Stage::MagicGuild: return UISceneBuild11::createNode();
    case Stage::Monastery: return UISceneBuild13::createNode();
    case Stage::SkillGuild: return UISceneBuild15::createNode();
    case Stage::TownMap: break;
  }
  return nullptr;
}

}  // namespace

void ScreenTownView::Install() {
  static ScreenTownView view;
  TownView::Install(&view);
}

bool ScreenTownView::IsHudOpen() const {
  return TownLayer() != nullptr;
}

void ScreenTownView::OpenInterior(Stage stage, int heroId) {
  TownLayer()->addChild(MakeInterior(stage), kFollowedPlaceTag, kFollowedPlaceTag);
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (hero && stage == Stage::Church && UIChurch::Self()) {
    UIChurch::Self()->ShowTime(static_cast<int>(hero->churchTime));
  }
}

void ScreenTownView::CloseInterior(Stage stage) {
  if (Interior* interior = Interior::At(stage)) interior->Close();
}

bool ScreenTownView::IsBattleViewOpen() const {
  // TODO(UIBattle): return UIBattle::Self() != nullptr;
  return false;
}

void ScreenTownView::OpenBattleView(int floorCode) {
  if (UITown::Self()) UITown::Self()->OnSetting(Sender(floorCode), Event::Code);
}

void ScreenTownView::CloseBattleView() {
  // TODO(UIBattle): if (UIBattle::Self()) UIBattle::Self()->OnBack(nullptr, Event::Code);
}

void ScreenTownView::ShowFallen(Team& /*side*/) {
  // TODO(UIBattleSence): if (UIBattleSence::Self())
  // UIBattleSence::Self()->UpdateAniShowState(side);
}

void ScreenTownView::OpenExpeditionView(const std::optional<Expedition>& /*expedition*/) {
  // TODO(UIOfflineStep4): add UIMisson ("UIMisson2.ccbi") holding the overlay to TownLayer() with
  // kFollowedPlaceTag, give the overlay "ui_gj_gjd_<id>.png" and UpdateInfo(endTime), then
  // HideUi().
}

void ScreenTownView::ShowTracedPlace(const std::string& /*place*/) {
  // TODO(UITracing): if (UITracing::Self()) UITracing::Self()->mText->setText(place);
}

void ScreenTownView::ConfirmExpeditionRecall(int /*heroId*/) {
  // TODO(UIOfflineStep3): open it on the running scene for this adventurer.
}

void ScreenTownView::ShowCoin(int building) {
  if (MainTown* map = MainTown::Self()) map->ShowCoin(building);
}

void ScreenTownView::RefreshMissionMap() {
  if (UIMisson* map = UIMisson::Self()) map->LoadTask(DataManager::Instance().missionList, false);
}

void ScreenTownView::PurgeUnusedPictures() {
  engine::TextureCache::instance().purgeUnused();
}

void ScreenTownView::UpdateHeroCount() {
  if (UITown* hud = UITown::Self()) hud->UpdateHeroCount();
}

void ScreenTownView::ShowLoot(const std::vector<Reward>& rewards) {
  UIBoxDrop::Show(rewards);
}

void ScreenTownView::ShowAdvice(const std::string& portrait) {
  if (UITown* hud = UITown::Self()) hud->ShowAdvice(portrait);
  if (UIAssistant* advice = UIAssistant::Self()) advice->LoadItems();
}

void ScreenTownView::RefreshStore() {
  // TODO(UIBigShop): reload its current tab if it is open.
}
