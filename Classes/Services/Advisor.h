#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class Hero;
struct assistantConfig;
struct shopItemInfo;

// Watches the town and posts hints to the game state's advisor messages.
class Advisor {
 public:
  // What a hint is about. Where equipment is meant, a rule's index is the slot type.
  enum Kind : int {
    kNothingInStock = 1,
    kStockNotListed = 2,
    kHeroUnequipped = 3,
    kMaterials = 4,
    kDungeonOpened = 5,
    kExplorationFailed = 6,
    kWorkshopBuilt = 7,
    kMarketBargain = 8,
    kGoldCap = 9,
    kResearchPoints = 10,
  };
  // The indexes of kMaterials.
  static constexpr int kCarriedInBulk = 1;
  static constexpr int kOrderComplete = 2;

  // Staggers the rules' first tests; called once, at launch.
  static void InitAllCd();
  // Tests every rule that is due; called once a minute.
  static void CheckCondition();
  // Reports an event. The text takes the place of "XX" in the advisor's line.
  static void CheckCondition(int kind, int index, const std::string& fillText);

  // How the advisor names an adventurer: level, class and name.
  static std::string HeroText(const Hero& hero);
};

namespace Helper {

// Posts a rule's hint if its chance comes up, and then rests every rule of its kind.
void ResetCd(const assistantConfig& rule, const std::string& fillText);
void ResetCd(int kind, int index, const std::string& fillText);

// Of one type of equipment: none in the warehouse and none on the shelf; some, but none listed.
bool ItemCondition1(const std::map<int, int>& page,
                    const std::vector<std::shared_ptr<shopItemInfo>>& shelf);
bool ItemCondition2(const std::map<int, int>& page,
                    const std::vector<std::shared_ptr<shopItemInfo>>& shelf);
// Whether somebody wears nothing in a slot (0 to 5); names the first such adventurer.
bool ItemCondition3(int slot, std::string& heroText);
// The first material of which the adventurers together carry that many, or -1.
int ItemCondition41(int minimum);
// Whether a consigned item of that type has lost that much of its price.
bool ItemCondition8(int type, int dropPercent);
// Whether the town's gold has reached that share of its cap.
bool ItemCondition9(float share);
// Whether the town holds that many research points in all.
bool ItemCondition10(int points);

}  // namespace Helper
