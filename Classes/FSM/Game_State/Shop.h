#pragma once

#include <vector>

#include "Classes/Data/AchievementHelper.h"
#include "Classes/FSM/Location.h"
#include "Classes/View/TownStage.h"

class Hero;
struct shopItemInfo;

// What sets one shop apart.
struct Shop {
  location_type location;
  Stage stage;
  int building;  // Also the key of its keeper, its log and its speech rows.
  int category;  // Of the goods it deals in.
  int firstSlot;
  int lastSlot;
  int salesQuest;
  int nothingFoundLog;
  const char* enterTrace;
  const char* buyTrace;
  const char* consignTrace;
  const char* leaveTrace;
};

// The town's three shops.
inline constexpr Shop kWeaponsShop{
    .location = location_type::WeaponShop,
    .stage = Stage::WeaponShop,
    .building = 5,
    .category = 0,
    .firstSlot = 1,
    .lastSlot = 1,
    .salesQuest = QuestType::kWeaponsSold,
    .nothingFoundLog = 33,
    .enterTrace = "进入武器商店",
    .buyTrace = "购买武器",
    .consignTrace = "寄卖武器",
    .leaveTrace = "离开武器商店",
};

inline constexpr Shop kArmorShop{
    .location = location_type::ArmorShop,
    .stage = Stage::ArmorShop,
    .building = 6,
    .category = 1,
    .firstSlot = 2,
    .lastSlot = 4,
    .salesQuest = QuestType::kArmorSold,
    .nothingFoundLog = 13,
    .enterTrace = "进入防具商店",
    .buyTrace = "购买防具",
    .consignTrace = "寄卖防具",
    .leaveTrace = "离开防具商店",
};

inline constexpr Shop kJewelryShop{
    .location = location_type::JewelryShop,
    .stage = Stage::JewelryShop,
    .building = 7,
    .category = 2,
    .firstSlot = 5,
    .lastSlot = 6,
    .salesQuest = QuestType::kJewelrySold,
    .nothingFoundLog = 28,
    .enterTrace = "进入首饰商店",
    .buyTrace = "购买首饰",
    .consignTrace = "寄卖首饰",
    .leaveTrace = "离开首饰商店",
};

// A piece on the shelves that an adventurer would like.
struct ShopOffer {
  float score = 0.f;  // What it is worth to the adventurer's class.
  int price = 1;
  shopItemInfo* record = nullptr;
};

// The trade between adventurers and the shelves.
class ShopTrade {
 public:
  // For each slot of the shop, buys the best value among the pieces that beat what it wears.
  static void Buy(const Shop& shop, Hero* buyer);
  // Puts the shop's kind of goods from its bag on the shelves.
  static void Consign(const Shop& shop, Hero* seller);

  // Whether the first offer gives less for its price.
  static bool SortFun(const ShopOffer& first, const ShopOffer& second);
  // Both take the equipment key, which is the slot minus one.
  static void DoBuy(const Shop& shop, Hero* buyer, int key, const std::vector<ShopOffer>& offers);
  static void DoBuy(const Shop& shop, Hero* buyer, int key, const ShopOffer& offer);
};

// The purchase rules of one shop.
template <const Shop& shop>
struct ShopSortHelper : ShopTrade {
  template <class Offers>
  static void DoBuy(Hero* buyer, int key, const Offers& offers) {
    ShopTrade::DoBuy(shop, buyer, key, offers);
  }
};
