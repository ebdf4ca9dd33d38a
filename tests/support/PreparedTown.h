#pragma once

#include <optional>
#include <string_view>

// How far along a prepared town is.
struct TownPlan {
  // Class 2, with every shop and 30 adventurers.
  static TownPlan Mid();
  // The top class at the town's top level, its residents there too, as full as play can make it:
  // 205 adventurers (180 for the hall, 25 for the association's resident), 7 teams out (5 and 2)
  // and 2,000 goods on the shelves.
  static TownPlan Late();
  // "mid" or "late".
  static std::optional<TownPlan> Named(std::string_view name);

  int townClass;
  int townLevel;
  // A resident's level never passes the town's.
  int residentLevel;
  int buildingLevel;
  int regions;
  int gold;
  int heroes;
  int lowestHeroLevel;
  int highestHeroLevel;
  int teamsOut;  // Of five each. One for each dungeon but the first, the rest on expeditions.
  int goods;
};

// Replaces the current slot by a town that is past the tutorial, grown through the game's own
// rules and lived in for a while. The town is left loaded and saved. The same seed of the rules'
// random source gives the same town.
void PrepareTown(const TownPlan& plan);
