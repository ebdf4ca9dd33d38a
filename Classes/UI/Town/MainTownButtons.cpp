#include <fmt/format.h>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Develop/UIDevelop.h"
#include "Classes/UI/Scene/GuildHalls.h"
#include "Classes/UI/Scene/Shops.h"
#include "Classes/UI/Scene/UIAssociationl.h"
#include "Classes/UI/Scene/UIChurch.h"
#include "Classes/UI/Scene/UIHotel.h"
#include "Classes/UI/Scene/UIPlaza.h"
#include "Classes/UI/Scene/UISceneBuild08.h"
#include "Classes/UI/Town/MainTown.h"

namespace {

struct BuildingDoor {
  int building;
  void (MainTown::*open)(Sender, Event);
};

constexpr BuildingDoor kBuildingDoors[] = {
    {0, &MainTown::OnBtn00},  {1, &MainTown::OnBtn01},  {2, &MainTown::OnBtn02},
    {3, &MainTown::OnBtn03},  {4, &MainTown::OnBtn04},  {5, &MainTown::OnBtn05},
    {6, &MainTown::OnBtn06},  {7, &MainTown::OnBtn07},  {8, &MainTown::OnBtn08},
    {9, &MainTown::OnBtn09},  {11, &MainTown::OnBtn11}, {13, &MainTown::OnBtn13},
    {15, &MainTown::OnBtn15},
};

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
  UIChurch::Open(parent())->ShowTime(0);
}

void MainTown::OnBtn01(Sender, Event) {
  parent()->addChild(UISceneBuild08::createNode(0));
}

void MainTown::OnBtn02(Sender, Event) {
  UIAssociationl::Open(parent());
}

void MainTown::OnBtn03(Sender, Event) {
  UIPlaza::Open(parent());
}

void MainTown::OnBtn04(Sender, Event) {
  UIHotel::Open(parent());
}

void MainTown::OnBtn05(Sender, Event) {
  if (!RequireBuilding(BuildingId::kWeaponShop, TextCode::BuildWeaponShop)) return;
  UIShopWeapon::Open(parent());
}

void MainTown::OnBtn06(Sender, Event) {
  if (!RequireBuilding(BuildingId::kArmourShop, TextCode::BuildArmorShop)) return;
  UIShopArmor::Open(parent());
}

void MainTown::OnBtn07(Sender, Event) {
  if (!RequireBuilding(BuildingId::kJewelleryShop, TextCode::BuildJewelryShop)) return;
  UIShopJewelry::Open(parent());
}

void MainTown::OnBtn08(Sender, Event) {
  if (!RequireBuilding(BuildingId::kWorkshop, TextCode::BuildWorkshop)) return;
  UIDevelop::Open(parent());
}

void MainTown::OnBtn09(Sender, Event) {
  UISceneBuild09::Open(parent());
}

void MainTown::OnBtn11(Sender, Event) {
  UISceneBuild11::Open(parent());
}

void MainTown::OnBtn13(Sender, Event) {
  UISceneBuild13::Open(parent());
}

void MainTown::OnBtn15(Sender, Event) {
  UISceneBuild15::Open(parent());
}
