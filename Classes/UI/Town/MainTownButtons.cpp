#include <fmt/format.h>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Town/MainTown.h"

namespace {

struct BuildingDoor {
  int building;
  void (MainTown::*open)(Sender, Event);
};

constexpr BuildingDoor kBuildingDoors[] = {{0, &MainTown::OnBtn00}, {1, &MainTown::OnBtn01}, {2, &MainTown::OnBtn02}, {3, &MainTown::OnBtn03}, {4, &MainTown::OnBtn04}, {5, &MainTown::OnBtn05}, {6, &MainTown::OnBtn06}, {7, &MainTown::OnBtn07}, {8, &MainTown::OnBtn08}, {9, &MainTown::OnBtn09}, {11, &MainTown::OnBtn11}, {13, &MainTown::OnBtn13}, {15, &MainTown::OnBtn15},};

}  // namespace

void MainTown::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.Member("mHeroContainer", mHeroContainer);
  b.Member("mBtnContainer", mBtnContainer);
  b.Member("mBuild08_", mBuild08_);
  b.Button("OnSkin", &MainTown::OnSkin);
  for (const auto& [building, open] : kBuildingDoors) {
    Site& site = sites_[building];
    b.Member(fmt::format("mBuild{:02}", building), site.picture);
    b.Member(fmt::format("mBtn{:02}", building), site.button);
    if (building != kChurch) b.Member(fmt::format("mText{}", building), site.level);
    b.Button(fmt::format("OnBtn{:02}", building), open);
  }
}

void MainTown::OpenBuilding(int building, Event event) {
  for (const BuildingDoor& door : kBuildingDoors) {
    if (door.building == building) (this->*door.open)(nullptr, event);
  }
}

bool MainTown::RequireBuilding(int building, int textCode) {
  if (DataManager::Instance().IsBuildingExist(building, 1)) return true;
  // On the map itself the message would scroll out of sight.
  UITextTip::ShowTip(parent(), Helper::TextFromCode(textCode));
  return false;
}

void MainTown::OnBtn00(Sender, Event) {
  // TODO(UIChurch): parent()->addChild(UIChurch::createNode("Church.ccbi"))->ShowTime(0);
}

void MainTown::OnBtn01(Sender, Event) {
  // TODO(UISceneBuild08): parent()->addChild(UISceneBuild08::createNode(0, "UISceneBuild08.ccbi"));
}

void MainTown::OnBtn02(Sender, Event) {
  // TODO(UIAssociationl): parent()->addChild(UIAssociationl::createNode("Associationl.ccbi"));
}

void MainTown::OnBtn03(Sender, Event) {
  // TODO(UIPlaza): parent()->addChild(UIPlaza::createNode("Plaza.ccbi"));
}

void MainTown::OnBtn04(Sender, Event) {
  // TODO(UIHotel): parent()->addChild(UIHotel::createNode("Hotel.ccbi"));
}

void MainTown::OnBtn05(Sender, Event) {
  if (!RequireBuilding(BuildingId::kWeaponShop, TextCode::BuildWeaponShop)) return;
  // TODO(UIShopWeapon): parent()->addChild(UIShopWeapon::createNode("ShopWeapon.ccbi"));
}

void MainTown::OnBtn06(Sender, Event) {
  if (!RequireBuilding(BuildingId::kArmourShop, TextCode::BuildArmorShop)) return;
  // TODO(UIShopArmor): parent()->addChild(UIShopArmor::createNode("ShopArmor.ccbi"));
}

void MainTown::OnBtn07(Sender, Event) {
  if (!RequireBuilding(BuildingId::kJewelleryShop, TextCode::BuildJewelryShop)) return;
  // TODO(UIShopJewelry): parent()->addChild(UIShopJewelry::createNode("ShopJewelry.ccbi"));
}

void MainTown::OnBtn08(Sender, Event) {
  if (!RequireBuilding(BuildingId::kWorkshop, TextCode::BuildWorkshop)) return;
  // TODO(UIDevelop): UIDevelop::Open(parent());
}

void MainTown::OnBtn09(Sender, Event) {
  // TODO(UISceneBuild09): UISceneBuild09::Open(parent());
}

void MainTown::OnBtn11(Sender, Event) {
  // TODO(UISceneBuild11): UISceneBuild11::Open(parent());
}

void MainTown::OnBtn13(Sender, Event) {
  // TODO(UISceneBuild13): UISceneBuild13::Open(parent());
}

void MainTown::OnBtn15(Sender, Event) {
  // TODO(UISceneBuild15): UISceneBuild15::Open(parent());
}

