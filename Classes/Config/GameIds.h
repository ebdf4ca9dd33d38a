#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The numbers by which the tables and the save know the things of the town. They are plain ints
// because they are stored, and compared with table columns; the two that pack more than one number
// (a name code, the sign-in state) are 64-bit.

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
// The spId of an ordinary adventurer: no row of the special-adventurer table.
inline constexpr int kOrdinarySpId = -1;
// ---- Codes: the numbers that pack two things into one. Each is read and made here alone.

// A layer code is a region times kLayersPerRegion plus its floor (from 1; kRoadLayerFloor for the
// road between towns). Region 0 floor 0 is no layer.
inline constexpr int kLayersPerRegion = 100;
inline constexpr int kRoadLayerFloor = 99;
constexpr int MakeLayerCode(int region, int floor) {
  return region * kLayersPerRegion + floor;
}
constexpr int RegionOfLayer(int layerCode) {
  return layerCode / kLayersPerRegion;
}
constexpr int FloorOfLayer(int layerCode) {
  return layerCode % kLayersPerRegion;
}
constexpr bool IsRoadLayer(int layerCode) {
  return FloorOfLayer(layerCode) == kRoadLayerFloor;
}

// An expedition's code is minus (its row id times ten plus the duration chosen, 1 to 3).
inline constexpr int kExpeditionChoices = 3;
constexpr int MakeExpeditionCode(int expeditionId, int choice) {
  return -(expeditionId * 10 + choice);
}
constexpr int ExpeditionIdOf(int code) {
  return code / 10 < 0 ? -(code / 10) : code / 10;
}
// 1 to kExpeditionChoices for an expedition's code; anything else for a number that is not one.
constexpr int ExpeditionChoiceOf(int code) {
  return -(code % 10);
}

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

// A battle skill or a talent goes by one key: its id, a multiple of ten, plus its level (0 for
// one not learned). The keys of one skill run from its id up to, not with, the next one's.
inline constexpr int kSkillKeySpan = 10;
constexpr int SkillIdOf(int key) {
  return key / kSkillKeySpan * kSkillKeySpan;
}
constexpr int SkillLevelOf(int key) {
  return key % kSkillKeySpan;
}
constexpr int MakeSkillKey(int skillId, int level) {
  return skillId + level;
}

// An adventurer's name in a log line is its name id times ten plus its gender, the gender negated
// for a special adventurer's (negative) id. It is made in 64 bits: a damaged save's id, times ten,
// would overflow an int into another name.
constexpr std::int64_t MakeNameCode(int nameId, int gender) {
  return std::int64_t{nameId} * 10 + (nameId > 0 ? gender : -gender);
}
constexpr int NameIdOfCode(int nameCode) {
  return nameCode / 10;
}
constexpr int GenderOfCode(int nameCode) {
  return nameCode % 10;
}

// A class's formation preference lists the groups it would stand in as decimal digits, counted from
// 1 at the front, its first choice first: 23 is group 2, else group 3; 1 is group 1 alone.
// kAnyGroupPreference lets it stand anywhere.
inline constexpr int kAnyGroupPreference = 123;
// The group, from 0, of the first choice; -1, which is no group, for a preference of one digit.
constexpr int FirstChoiceGroupOf(int preference) {
  return preference / 10 - 1;
}
// The group, from 0, of the last choice.
constexpr int SecondChoiceGroupOf(int preference) {
  return preference % 10 - 1;
}

// The server keeps a slot's sign-in as one number: the seconds from the reward epoch to its last
// claim, times ten, plus the cards it has claimed in its cycle (0 to 7). A claim at the clock's far
// ends is held at the times that the number holds, where ten times its seconds overflowed.
constexpr std::int64_t MakeSignInState(std::int64_t lastClaimFromEpoch, int claimed) {
  using Limits = std::numeric_limits<std::int64_t>;
  constexpr std::int64_t kFirst = Limits::min() / 10 + 1, kLast = (Limits::max() - 9) / 10;
  return std::clamp(lastClaimFromEpoch, kFirst, kLast) * 10 + claimed;
}
constexpr std::int64_t LastClaimFromEpochOf(std::int64_t signInState) {
  return signInState / 10;
}
constexpr int CardsClaimedOf(std::int64_t signInState) {
  return static_cast<int>(signInState % 10);
}

// A plaza event's id is the plaza's level times a hundred plus the event's number (from 1) among
// those of the level.
constexpr int MakePlazaEventId(int plazaLevel, int number) {
  return plazaLevel * 100 + number;
}

// A guild hall's drilling figure is tagged in its layout with its class times ten plus its gender.
constexpr int ClassOfFigureTag(int tag) {
  return tag / 10;
}
constexpr int GenderOfFigureTag(int tag) {
  return tag % 10;
}

// The class tree: the starting class becomes one of four base classes, and base class c becomes
// c * 10 + 1 or c * 10 + 2. A base class with its two advanced classes is a family.
namespace HeroClass {

inline constexpr int kAdventurer = 1;
inline constexpr int kWarrior = 2;
inline constexpr int kMage = 3;
inline constexpr int kPastor = 4;
inline constexpr int kRobber = 5;
inline constexpr int kBaseClasses[] = {kWarrior, kMage, kPastor, kRobber};

constexpr int FirstAdvanced(int baseClass) {
  return baseClass * 10 + 1;
}
constexpr int SecondAdvanced(int baseClass) {
  return baseClass * 10 + 2;
}

// The base class of the family; 0 for the starting class and for unknown ids.
constexpr int FamilyOf(int classId) {
  for (int base : kBaseClasses) {
    if (classId == base || classId == FirstAdvanced(base) || classId == SecondAdvanced(base)) {
      return base;
    }
  }
  return 0;
}

// The building of the guild hall that teaches the class (9, 11, 13 or 15), or 0.
constexpr int GuildHallOf(int classId) {
  const int family = FamilyOf(classId);
  return family == 0 ? 0 : 5 + 2 * family;
}

}  // namespace HeroClass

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
