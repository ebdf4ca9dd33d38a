#pragma once

#include <map>
#include <string>

struct assistantConfig;

// The advisor's rules for events: the town, its adventurers and their missions report what
// happened, and a rule for that event may post its hint to the advisor's messages. The rules that
// watch the town by themselves are the advisor's (Services/Advisor.h).
class AdvisorReports {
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

  // Reports an event. The text takes the place of "XX" in the advisor's line.
  static void CheckCondition(int kind, int index, const std::string& fillText);

  // Sets the rules' countdowns, by rule id, as the launch staggers them; a rule not named is due at
  // once.
  static void StaggerCountdowns(std::map<int, int> countdowns);
  // Puts every rule's countdown back where the launch staggered it, as a town is left or entered:
  // the rests that one town's hints began are not the next town's.
  static void RestartCountdowns();
};

namespace Helper {

// Posts a rule's hint if its chance comes up, and then rests every rule of its kind.
void ResetCd(const assistantConfig& rule, const std::string& fillText);
void ResetCd(int kind, int index, const std::string& fillText);

}  // namespace Helper
