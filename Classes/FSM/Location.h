#pragma once

#include <string>

// Where an adventurer is. The numbers are stored in saves.
enum class location_type : int {
  GateOut = 0,   // Leaving by the city gate.
  GateBack = 1,  // Back at the gate; new and reset adventurers start here.
  Association = 2,
  ArmorShop = 3,
  WeaponShop = 4,
  JewelryShop = 5,
  Hotel = 6,  // As the goal of a walk, and just in from the street.
  HotelEntering = 7,
  HotelEating = 8,
  HotelResting = 9,
  HotelLeaving = 10,
  Plaza = 11,
  Street = 12,
  Wilds = 13,    // The road out.
  WayBack = 14,  // The road home.
  Dungeon = 15,
  Church = 16,
  Workshop = 17,  // Has a name and a node, but nobody goes there.
  HonourHall = 18,
  MagicGuild = 19,
  Monastery = 20,
  SkillGuild = 21,
};

constexpr bool IsInHotel(location_type location) {
  return location >= location_type::Hotel && location <= location_type::HotelLeaving;
}
constexpr bool IsInShop(location_type location) {
  return location >= location_type::ArmorShop && location <= location_type::JewelryShop;
}
constexpr bool IsInGuildHall(location_type location) {
  return location >= location_type::HonourHall && location <= location_type::SkillGuild;
}
// On one of the three fighting legs of a trip.
constexpr bool IsOutOfTown(location_type location) {
  return location >= location_type::Wilds && location <= location_type::Dungeon;
}

// The place's name in the current language.
std::string GetNameOfLocation(location_type location);

namespace Helper {

// Writes the id of the building that stands at the location; leaves it alone where none does.
void CalValue(location_type location, int& building);

}  // namespace Helper
