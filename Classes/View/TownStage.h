#pragma once

// A picture on which adventurers are seen: the town map or one of the twelve interiors.
enum class Stage {
  TownMap,      // MainTown
  Road,         // UIRoad, "Road.ccbi": the street, side on, for the followed adventurer alone
  Association,  // UIAssociationl, "Associationl.ccbi"
  Hotel,        // UIHotel, "Hotel.ccbi"
  Plaza,        // UIPlaza, "Plaza.ccbi"
  Church,       // UIChurch, "Church.ccbi"; nobody walks here
  WeaponShop,   // UIShopWeapon, "ShopWeapon.ccbi"
  ArmorShop,    // UIShopArmor, "ShopArmor.ccbi"
  JewelryShop,  // UIShopJewelry, "ShopJewelry.ccbi"
  HonourHall,   // UISceneBuild09, and so on, each with the layout of its own name
  MagicGuild,   // UISceneBuild11
  Monastery,    // UISceneBuild13
  SkillGuild,   // UISceneBuild15
};

// Picks a row of the speech table: where an adventurer is, and what it does or where it heads.
// The default says nothing.
struct TalkKeys {
  bool IsSilent() const { return place == -1 || action == -1; }

  int place = -1;
  int action = -1;
};
