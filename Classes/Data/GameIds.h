#pragma once

// The numbers by which the tables and the save know the things of the town. They are plain ints
// because they are stored, and compared with table columns.

namespace BuildingId {
enum : int {
  kTownHall = 1,
  kAssociation = 2,
  kPlaza = 3,
  kHotel = 4,
  kWeaponShop = 5,
  kArmourShop = 6,
  kJewelleryShop = 7,
  kWorkshop = 8,
  kHallOfHonour = 9,
  kMagicAssociation = 11,
  kAbbey = 13,
  kSkillUnion = 15,
};
}

// Every building's log has the building's id as its index. These are the others.
namespace LogIndex {
enum : int { kChurch = 0, kTown = 1, kShopScreen = 99 };
}

// Which shop deals in a thing.
namespace ShopCategory {
enum : int { kNone = -1, kWeapon = 0, kArmour = 1, kJewellery = 2, kMaterial = 9 };
}

// Where a piece of equipment is worn.
namespace ItemSlot {
enum : int { kWeapon = 1, kHead, kChest, kFeet, kNecklace, kRing, kMaterial = 9 };
}

// Besides these, a mission's state is the index of the team that is on it.
namespace MissionState {
enum : int { kNotListed = -100, kOffered = -1, kWon = 100 };
}

// What a town class grants.
namespace TownClassReward {
enum : int {
  kBuilding = 1,
  kGoldCap = 2,
  kAdventurerCap = 3,
  kTimeRetrieval = 4,
  kTimeRetrievalPercent = 5,
  // Summed rewards keep each opened building under a key of its own, from here up.
  kFirstBuildingKey = 10000,
};
}

// The settings of a manufacture job, kept in its list beside the materials committed to it.
namespace JobCode {
enum : int { kGold = -888, kChance = -881, kQuality = -882 };
}

// An empty team slot or mission slot.
inline constexpr int kEmptySlot = -1;
// The seller of the town's own goods.
inline constexpr int kTownSeller = 0;
// A dungeon layer's code is its region times this, plus its floor.
inline constexpr int kLayersPerRegion = 100;

// An equipment or formula id is an item row followed by a quality digit.
constexpr int ItemRowOf(int itemId) {
  return itemId / 10;
}
constexpr int ItemQualityOf(int itemId) {
  return itemId % 10;
}
constexpr int MakeItemId(int row, int quality) {
  return row * 10 + quality;
}

// The shop that deals in weapons, armour or jewellery.
constexpr int ShopOfCategory(int category) {
  return BuildingId::kWeaponShop + category;
}

// The ShopCategory of an ItemSlot that is worn.
constexpr int CategoryOfSlot(int slot) {
  if (slot < ItemSlot::kWeapon || slot > ItemSlot::kRing) return ShopCategory::kNone;
  if (slot == ItemSlot::kWeapon) return ShopCategory::kWeapon;
  return slot < ItemSlot::kNecklace ? ShopCategory::kArmour : ShopCategory::kJewellery;
}
