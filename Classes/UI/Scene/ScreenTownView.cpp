/*
 * Carries out the town rules' requests on screen, in one of three ways. Interiors and the
 * expedition map are created and added to the town layer under a shared tag and depth; battle,
 * tracing and recall requests go to static calls of their screens; and the rest are mostly posted
 * as events for whoever listens. Nothing about what is open is stored here: each call asks the
 * screens themselves, so a close request for something that is not open simply passes.
 */
#include "Classes/UI/Scene/ScreenTownView.h"

#include "Classes/Data/Arithmetic.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Battle/ScreenBattleView.h"
#include "Classes/UI/Battle/UIBattle.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/NewTeam/UIBoxDrop.h"
#include "Classes/UI/Offline/UIOfflineStep3.h"
#include "Classes/UI/Offline/UIOfflineStep4.h"
#include "Classes/UI/Profit/AfterReport.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/GuildHalls.h"
#include "Classes/UI/Scene/Shops.h"
#include "Classes/UI/Scene/UIAssociationl.h"
#include "Classes/UI/Scene/UIChurch.h"
#include "Classes/UI/Scene/UIHotel.h"
#include "Classes/UI/Scene/UIPlaza.h"
#include "Classes/UI/Scene/UIRoad.h"
#include "Classes/UI/Scene/UITracing.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/TownEvents.h"

namespace {

// The town map has no inside and gives null, so callers pass a stage that is a building or the
// road. Leaving out a default lets a compiler that checks enum switches point out a Stage without
// a case.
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

// Pressing a room's entrance decodes the figures of whoever is inside with the room's layout, and
// those of its keepers: made as the room opened, a keeper's picture held the frame after it back,
// and the room showed without its keeper for a frame or two.
template <class Room>
bool DecodeFiguresWithLayout(Stage stage, std::span<const Interior::Keeper> keepers = {}) {
  // A function is registered rather than a finished list, so who is inside is looked up when it is
  // called. It copies the span but not the keepers behind it, so their array must outlive the
  // registration, as the static one of the shops does.
  return engine::registerLayoutPictures(Room::UsualLayout(), [stage, keepers] {
    std::vector<std::string> pictures = Interior::PicturesInside(stage);
    for (std::string& picture : Interior::PicturesOf(keepers)) {
      // Keeps each keeper's picture from being listed twice: with a and b inside and keepers b and
      // c, the result is a, b, c.
      if (std::ranges::find(pictures, picture) == pictures.end()) pictures.push_back(picture);
    }
    return pictures;
  });
}

// Initialising this constant is what runs the registrations, before any town is opened. The &&
// chain stops at the first one that returns false, and the rooms after it then stay unregistered.
const bool kFiguresDecodedWithRooms =
    DecodeFiguresWithLayout<UIAssociationl>(Stage::Association, UIAssociationl::kKeepers) &&
    DecodeFiguresWithLayout<UIHotel>(Stage::Hotel, UIHotel::kKeepers) &&
    DecodeFiguresWithLayout<UIPlaza>(Stage::Plaza) &&
    DecodeFiguresWithLayout<UIShopWeapon>(Stage::WeaponShop,
                                          ShopInterior::KeepersOf(ShopCategory::kWeapon)) &&
    DecodeFiguresWithLayout<UIShopArmor>(Stage::ArmorShop,
                                         ShopInterior::KeepersOf(ShopCategory::kArmour)) &&
    DecodeFiguresWithLayout<UIShopJewelry>(Stage::JewelryShop,
                                           ShopInterior::KeepersOf(ShopCategory::kJewellery)) &&
    DecodeFiguresWithLayout<UISceneBuild09>(Stage::HonourHall) &&
    DecodeFiguresWithLayout<UISceneBuild11>(Stage::MagicGuild) &&
    DecodeFiguresWithLayout<UISceneBuild13>(Stage::Monastery) &&
    DecodeFiguresWithLayout<UISceneBuild15>(Stage::SkillGuild);

}  // namespace

void ScreenTownView::Install() {
  // Static because its address is handed on: the view has to outlive this call. Calling Install
  // again passes the same object.
  static ScreenTownView view;
  TownView::Install(&view);
}

bool ScreenTownView::IsHudOpen() const {
  return TownLayer() != nullptr;
}

// Needs the town layer, whose presence IsHudOpen reports. The hero matters only to the church; for
// other rooms, or an id that finds nobody, the room just opens.
void ScreenTownView::OpenInterior(Stage stage, int heroId) {
  Interior* interior =
      TownLayer()->addChild(MakeInterior(stage), kFollowedPlaceTag, kFollowedPlaceTag);
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (auto* church = dynamic_cast<UIChurch*>(interior); church && hero) {
    church->ShowTime(ClampToInt(hero->churchTime));
  }
}

void ScreenTownView::CloseInterior(Stage stage) {
  if (Interior* interior = Interior::At(stage)) interior->Close();
}

bool ScreenTownView::IsBattleViewOpen() const {
  return UIBattle::Self() != nullptr;
}

void ScreenTownView::OpenBattleView(int floorCode) {
  engine::Events::instance().post(TownEvent::kBattleViewAsked, floorCode);
}

void ScreenTownView::CloseBattleView() {
  // The battle view goes first and in every case; the map follows only if the expedition overlay
  // is up, so a map the player opened without it stays.
  ScreenBattleView::CloseView();
  // A team that is home from an expedition is no longer watched on the map either.
  if (UIOfflineStep4::Self()) UIMisson::CloseIfOpen();
}

void ScreenTownView::ShowFallen(Team& side) {
  ScreenBattleView::ShowFallen(side);
}

void ScreenTownView::OpenExpeditionView(const std::optional<Expedition>& expedition) {
  // A map that is already open is closed first, so the new one, stripped of its own controls, does
  // not stack on it.
  UIMisson::CloseIfOpen();
  UIMisson* map =
      TownLayer()->addChild(UIMisson::createNode(), kFollowedPlaceTag, kFollowedPlaceTag);
  map->HideUi();
  UIOfflineStep4* overlay = UIOfflineStep4::Open(map);
  // Without an expedition the overlay still opens, but is given no id or end time.
  if (expedition) overlay->UpdateInfo(expedition->id, expedition->endTime);
}

void ScreenTownView::ShowTracedPlace(const std::string& place) {
  UITracing::ShowPlace(place);
}

void ScreenTownView::ConfirmExpeditionRecall(int heroId) {
  UIOfflineStep3::Ask(heroId);
}

void ScreenTownView::ShowCoin(int building) {
  engine::Events::instance().post(TownEvent::kCoinEarned, building);
}

void ScreenTownView::RefreshMissionMap() {
  engine::Events::instance().post(MapEvent::kMissionsChanged);
}

void ScreenTownView::PurgeUnusedPictures() {
  engine::TextureCache::instance().purgeUnused();
}

void ScreenTownView::UpdateHeroCount() {
  engine::Events::instance().post(TownEvent::kHeroCountChanged);
}

// The lambda holds its own copy of the rewards, since it may run after the caller's vector is
// gone.
void ScreenTownView::ShowLoot(const std::vector<Reward>& rewards) {
  // Mends the goods of a gift code answered while the town was closed opening over the catch-up
  // of the time away: they are shown once the report on it has been read.
  ShowAfterReport([rewards] { UIBoxDrop::Show(rewards); });
}

void ScreenTownView::ShowAdvice(const std::string& portrait) {
  engine::Events::instance().post(TownEvent::kAdviceWaiting, portrait);
}
