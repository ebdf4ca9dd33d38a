#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/RushShares.h"
#include "Classes/Data/Records.h"

struct materialConfig;

// The formulas over the tables and the game state. None keeps any state.
class DataHelper {
 public:
  // Item or material id to count.
  using Bag = std::map<int, int>;

  // --- Level curves and caps.

  // The town's level at a total of experience: the town's own DataManager::WorldLevelByExp.
  static int WorldLevelByExp(float exp);
  static int HeroLevelByExp(float exp);
  // The total at which an adventurer reaches the level.
  static int HeroTotalExpByLev(int level);
  // Talent points earned, and spent on a map of talents to their levels.
  static int HeroSkillPointByExp(float exp);
  static int HeroSkillPointUsed(const std::map<int, int>& talents);
  // How many adventurers the town may hold. Leaves the bonus in the slot's "extra" for the slot
  // list.
  static int MaxPeople();
  static int GetTeamCount(int hallLevel);
  static int GetOpenTeamCount();
  static int FatigueMax();
  // The diamonds that finish at once a timer of the kind with so many seconds left: its share
  // (kRushShares) of the full price. Every rush in the game is priced here.
  static int RushPrice(Rush rush, int seconds);
  // The full price of finishing a timer at once, whatever it times (the name is an old one), or
  // a share of it in percent: "World.TimeToToken" diamonds a minute, a begun minute at the least,
  // and charged in full.
  static int FastBuilding(int seconds, int percent = 100);
  // The price of a paid recruitment refresh, and the seconds between free ones (the town's own
  // DataManager::RecruitTime).
  static int GiftNeedMoney();
  static int RecruitTime();

  // --- Recruits and talents. Every list is appended to.

  // Draws the candidates of a free refresh (mode 0) or a paid one. Returns 1.
  static int AdventurersAppearQualityRate(int mode, std::vector<peopleInfo>& out);
  // Draws different values from the pool until `out` holds `count`. Returns 1, or -1 with nothing
  // drawn when the pool is too small.
  static int RandSeq(const std::vector<int>& pool, int count, std::vector<int>& out);
  // The first level of every talent that can be learned.
  static void GiftSkillList(std::vector<int>& out);
  // The personality talents, in one list or by group.
  static void GiftTianFuList(std::vector<int>& out);
  static void GiftTianFuList(std::map<int, std::vector<int>>& out);
  // Appends the talents that only special adventurers have, by id.
  static void GiftTianFuSpList(std::vector<int>& out);
  // One personality talent of each group, so that nobody gets two that contradict each other,
  // and up to three of those for one adventurer.
  static std::vector<int> DrawPersonalityPool();
  static std::vector<int> DrawPersonality(const std::vector<int>& pool);

  // --- Kinds of item. The list filters leave out what is sold or used up.

  static bool IsMaterial(int id) { return id >= 100 && id <= 999; }
  static const materialConfig* FindMaterial(int id);
  // Whether the id is a known material other than gold, or known equipment of a real quality.
  static bool BelongsInBag(int id);
  // The ShopCategory of an id.
  static int FilterItems(int id);
  // The ItemSlot of an id: -1 for an unknown material, 0 for an unknown item.
  static int FilterItems2(int id);
  static void FilterItems(const ShelfList& in, ShelfList& weapons, ShelfList& armour,
                          ShelfList& jewellery, bool clear);
  static void FilterItems2(const ShelfList& in, ShelfList& weapons, ShelfList& heads,
                           ShelfList& chests, ShelfList& feet, ShelfList& necklaces,
                           ShelfList& rings, bool clear);
  static void FilterItems(const Bag& in, Bag& weapons, Bag& armour, Bag& jewellery, Bag& materials,
                          bool clear);
  static void FilterItems2(const Bag& in, Bag& weapons, Bag& heads, Bag& chests, Bag& feet,
                           Bag& necklaces, Bag& rings, Bag& materials, bool clear);

  // A place for each piece of every kind in the bag, in its order, `most` at most in all: the
  // largest counts are cut alike, down to what leaves the others all their pieces.
  static std::vector<int> Pieces(const Bag& bag, int most);

  // --- The goods.

  // What a piece of equipment is worth, by its row and quality. 0 for a material.
  static int StandardPrice(int itemId);

  // The local time in a strftime format.
  static std::string getCurrentTime(const char* format);
};
