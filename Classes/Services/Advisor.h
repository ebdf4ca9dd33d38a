#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Data/AdvisorReports.h"

struct shopItemInfo;

// Watches the town and posts hints to the game state's advisor messages. The rules for events,
// and the kinds of hint, are the reports' (Data/AdvisorReports.h).
class Advisor : public AdvisorReports {
 public:
  using AdvisorReports::CheckCondition;

  // Staggers the rules' first tests; called at each launch. Every town entered starts from them.
  static void InitAllCd();
  // Tests every rule that is due; called once a minute.
  static void CheckCondition();
};

namespace Helper {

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
