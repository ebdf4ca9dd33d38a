/*
 * Ties the buildings' numbers to their pictures, buttons and handlers, and opens the rooms behind
 * the doors. A tap goes from its handler to OpenDoor, which logs it, and on to Enter. A pointer
 * resting on a door calls MakeRoomAhead instead, which leaves a finished room in roomAhead_. Enter
 * takes that room out and uses it if it is of the kind asked for, so the two switches have to
 * agree on the type of each room they share.
 */
#include <fmt/format.h>

#include <utility>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Building/UIBuild11Effect.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UIPlazaEffect.h"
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
#include "engine/layout/LayoutLibrary.h"
#include "engine/text/Label.h"

namespace {

struct BuildingDoor {
  int building;
  void (MainTown::*open)(Sender, Event);
};

// Bind makes a site for each entry, and OpenDoor opens only the numbers listed here. A building
// left out has no site, so the loops over sites_ pass it by.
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
  b.Member("mBuild11Effect", mBuild11Effect);
  b.Member("mPlazaEffect", mPlazaEffect);
  b.Button("OnSkin", &MainTown::OnSkin);
  for (const auto& [building, open] : kBuildingDoors) {
    // The subscript creates the entry. A std::map does not move its entries as others are added,
    // so the addresses of these members stay good.
    Site& site = sites_[building];
    // Building 3 is bound as mBuild03, mBtn03, mText3 and OnBtn03: the caption's number alone is
    // not padded.
    b.Member(fmt::format("mBuild{:02}", building), site.picture);
    b.Member(fmt::format("mBtn{:02}", building), site.button);
    // The church's level stays null, which is why UpdateBuilding does not draw its site and
    // ShowCoin tests for a level.
    if (building != kChurch) b.Member(fmt::format("mText{}", building), site.level);
    b.Button(fmt::format("OnBtn{:02}", building), open);
  }
}

// A door writes its handler's name itself, since the tutorial opens doors as well as the taps.
void MainTown::OpenDoor(int building) {
  for (const auto& [door, open] : kBuildingDoors) {
    if (door != building) continue;
    // The table's own function is not called here: the handlers call OpenDoor themselves, and the
    // two would go round without end.
    engine::LogHandler(fmt::format("OnBtn{:02}", building));
    return Enter(building);
  }
}

std::string MainTown::ScreenBehindDoor(int building) {
  const engine::Element* layout = engine::LayoutLibrary::instance().layout(UsualLayout());
  if (!layout) return {};
  const std::string handler = fmt::format("OnBtn{:02}", building);
  // Searches depth first. The lambda is handed to itself as `self`, since it has no name to call
  // itself by.
  const auto find = [&](const engine::Element& element, const auto& self) -> std::string {
    const auto& attributes = element.attributes;
    if (const auto on = attributes.find("on"); on != attributes.end() && on->second == handler) {
      const auto opens = attributes.find("opens");
      // An element with the handler but without "opens" gives an empty string, which the loop
      // below takes for not found, so the search goes on with the next sibling.
      return opens == attributes.end() ? std::string() : opens->second;
    }
    for (const engine::Element& child : element.children) {
      if (std::string found = self(child, self); !found.empty()) return found;
    }
    return {};
  };
  return find(*layout, find);
}

bool MainTown::RequireBuilding(int building, int textCode) {
  if (DataManager::Instance().IsBuildingExist(building, 1)) return true;
  // On the map itself the message would scroll out of sight.
  UITextTip::ShowTip(parent(), Helper::TextFromCode(textCode));
  return false;
}

void MainTown::MakeRoomAhead(int building) {
  using namespace BuildingId;
  // Its first frame drew every text it showed, the names of those inside too: 16 in the weapon
  // shop, 2-4 ms of the tap's frame.
  Interior* room = nullptr;
  // The same test as in RequireBuilding, so no room is made for a shop whose door would only show
  // a message.
  const bool built = DataManager::Instance().IsBuildingExist(building, 1);
  // The town hall and the workshop have no case, as Enter opens them without a room made ahead.
  switch (building) {
    case kChurch: room = UIChurch::createNode(); break;
    case kAssociation: room = UIAssociationl::createNode(); break;
    case kPlaza: room = UIPlaza::createNode(); break;
    case kHotel: room = UIHotel::createNode(); break;
    case kWeaponShop: room = built ? UIShopWeapon::createNode() : nullptr; break;
    case kArmourShop: room = built ? UIShopArmor::createNode() : nullptr; break;
    case kJewelleryShop: room = built ? UIShopJewelry::createNode() : nullptr; break;
    case kHallOfHonour: room = UISceneBuild09::createNode(); break;
    case kMagicAssociation: room = UISceneBuild11::createNode(); break;
    case kAbbey: room = UISceneBuild13::createNode(); break;
    case kSkillUnion: room = UISceneBuild15::createNode(); break;
    default: break;
  }
  // Replaces the room of the door pointed at before. For a building without a case, or a shop not
  // yet built, it just empties the reference.
  roomAhead_ = room;
  if (!room) return;
  room->MakeAhead();
  engine::drawTextsAhead(*room);
}

namespace {

// The room made ahead for the pointer opens, its layout built and its texts drawn, when it is
// the one asked for; otherwise a room is made now.
template <class Room>
Room* OpenRoom(Node* town, const engine::Ref<Node>& ahead) {
  // The cast gives null for an empty reference and for another kind of room: with the hotel made
  // ahead, a tap on the plaza makes a new plaza. A room that already has a parent is not added a
  // second time.
  if (auto* made = dynamic_cast<Room*>(ahead.get()); made && !made->parent()) {
    return town->addChild(made);
  }
  return Room::Open(town);
}

}  // namespace

void MainTown::Enter(int building) {
  using namespace BuildingId;
  // Emptied whichever door opens. The local reference keeps the room alive until this method
  // returns, and lets go of one that was not used.
  const engine::Ref<Node> ahead = std::exchange(roomAhead_, {});
  // Rooms are added beside the map, not to it, so they neither move nor grow with it.
  Node* town = parent();
  switch (building) {
    case kChurch: OpenRoom<UIChurch>(town, ahead)->ShowTime(0); return;
    case kTownHall:
      town->addChild(UISceneBuild08::createNode(UISceneBuild08::Tab::kTownClass));
      return;
    case kAssociation: OpenRoom<UIAssociationl>(town, ahead); return;
    case kPlaza: OpenRoom<UIPlaza>(town, ahead); return;
    case kHotel: OpenRoom<UIHotel>(town, ahead); return;
    case kWeaponShop:
      // Asked again at the tap, since OpenRoom would make a room for a shop that is not there.
      if (RequireBuilding(kWeaponShop, TextCode::BuildWeaponShop)) {
        OpenRoom<UIShopWeapon>(town, ahead);
      }
      return;
    case kArmourShop:
      if (RequireBuilding(kArmourShop, TextCode::BuildArmorShop)) {
        OpenRoom<UIShopArmor>(town, ahead);
      }
      return;
    case kJewelleryShop:
      if (RequireBuilding(kJewelleryShop, TextCode::BuildJewelryShop)) {
        OpenRoom<UIShopJewelry>(town, ahead);
      }
      return;
    case kWorkshop:
      if (RequireBuilding(kWorkshop, TextCode::BuildWorkshop)) UIDevelop::Open(town);
      return;
    case kHallOfHonour: OpenRoom<UISceneBuild09>(town, ahead); return;
    case kMagicAssociation: OpenRoom<UISceneBuild11>(town, ahead); return;
    case kAbbey: OpenRoom<UISceneBuild13>(town, ahead); return;
    case kSkillUnion: OpenRoom<UISceneBuild15>(town, ahead); return;
    default: return;
  }
}

// These handlers must pass on the number in their own name. If OnBtn04 passed 5, the log would say
// OnBtn05 and building 5 would open.
void MainTown::OnBtn00(Sender, Event) {
  OpenDoor(kChurch);
}
void MainTown::OnBtn01(Sender, Event) {
  OpenDoor(BuildingId::kTownHall);
}
void MainTown::OnBtn02(Sender, Event) {
  OpenDoor(BuildingId::kAssociation);
}
void MainTown::OnBtn03(Sender, Event) {
  OpenDoor(BuildingId::kPlaza);
}
void MainTown::OnBtn04(Sender, Event) {
  OpenDoor(BuildingId::kHotel);
}
void MainTown::OnBtn05(Sender, Event) {
  OpenDoor(BuildingId::kWeaponShop);
}
void MainTown::OnBtn06(Sender, Event) {
  OpenDoor(BuildingId::kArmourShop);
}
void MainTown::OnBtn07(Sender, Event) {
  OpenDoor(BuildingId::kJewelleryShop);
}
void MainTown::OnBtn08(Sender, Event) {
  OpenDoor(BuildingId::kWorkshop);
}
void MainTown::OnBtn09(Sender, Event) {
  OpenDoor(BuildingId::kHallOfHonour);
}
void MainTown::OnBtn11(Sender, Event) {
  OpenDoor(BuildingId::kMagicAssociation);
}
void MainTown::OnBtn13(Sender, Event) {
  OpenDoor(BuildingId::kAbbey);
}
void MainTown::OnBtn15(Sender, Event) {
  OpenDoor(BuildingId::kSkillUnion);
}
