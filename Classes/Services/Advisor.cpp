/*
 * Tests the advisor's rules against the state of the town and hands those that hold to
 * Helper::ResetCd. InitAllCd spreads the first tests over time, and CheckCondition then counts
 * each rule down and asks Holds once it is due. Holds picks the test by the rule's kind and may
 * fill in a name for the hint. The tests only read the town, its shelves and its adventurers; the
 * countdowns are kept in the rule table itself.
 */
#include "Classes/Services/Advisor.h"

#include <algorithm>
#include <cstdint>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Shelves.h"
#include "Classes/FSM/EntityManager.h"
#include "engine/base/Random.h"

using engine::Random;

namespace {

// What each call of CheckCondition takes off the countdowns, in seconds, so it has to match how
// often that is called.
constexpr int kCheckPeriod = 60;
constexpr int kBulkCount = 50;
constexpr int kBargainPercent = 50;
constexpr float kVaultNearlyFull = 0.8f;
constexpr int kIdleResearchPoints = 300;
// The indexes of Advisor::kGoldCap.
constexpr int kNearCap = 1;

// The town's own equipment of one slot type.
struct Stock {
  explicit Stock(int type) {
    const DataManager& town = DataManager::Instance();
    // An entry with a count of 0 is left out, since it would make the page look stocked to tests
    // that only ask whether it is empty.
    for (const auto& [id, count] : town.worldBag) {
      if (count > 0 && DataHelper::FilterItems2(id) == type) page[id] = count;
    }
    const auto own = town.shelves.find(kTownSeller);
    if (own == town.shelves.end()) return;
    // As in the shelf lists: only a record that an adventurer has bought is off the shelf.
    for (const ShelfItem& item : own->second) {
      if (item && item->listTime >= 0 && DataHelper::FilterItems2(item->itemId) == type) {
        shelf.push_back(item);
      }
    }
  }

  std::map<int, int> page;
  ShelfList shelf;
};

// Whether the rule has something to say now, and about what. Rules for events never have.
bool Holds(const assistantConfig& rule, std::string& fillText) {
  switch (rule.kind) {
    case Advisor::kNothingInStock: {
      // An empty stock is worth a hint only once the shop that deals in this type has been built.
      if (DataManager::Instance().GetBuildingLev(ShopOfCategory(CategoryOfSlot(rule.index))) <= 0)
        return false;
      const Stock stock(rule.index);
      return Helper::ItemCondition1(stock.page, stock.shelf);
    }
    case Advisor::kStockNotListed: {
      const Stock stock(rule.index);
      return Helper::ItemCondition2(stock.page, stock.shelf);
    }
    // Rules number the slots from 1 and equipment is keyed from 0, so index 1 asks about slot 0.
    case Advisor::kHeroUnequipped: return Helper::ItemCondition3(rule.index - 1, fillText);
    case Advisor::kMaterials: {
      if (rule.index != Advisor::kCarriedInBulk) return false;
      const materialConfig* material =
          DataHelper::FindMaterial(Helper::ItemCondition41(kBulkCount));
      if (material) fillText = material->name;
      return material != nullptr;
    }
    case Advisor::kMarketBargain: return Helper::ItemCondition8(rule.index, kBargainPercent);
    case Advisor::kGoldCap: {
      const bool full = Helper::ItemCondition9(1.f);
      // The two rules never hold together: with a cap of 1000 gold, the near one holds from 800 to
      // 999 and the other from 1000.
      return rule.index == kNearCap ? !full && Helper::ItemCondition9(kVaultNearlyFull) : full;
    }
    case Advisor::kResearchPoints: return Helper::ItemCondition10(kIdleResearchPoints);
    default: return false;
  }
}

}  // namespace

void Advisor::InitAllCd() {
  std::map<int, int> staggered;
  // Every rule is drawn, where those still counting down were skipped: a second launch in one
  // process drew fewer than a first, and its town took another course from the same seed.
  for (const auto& [id, rule] : assistantConfigMgr::Instance()) {
    // A share from 0 to 1 in tenths: a roll of 5 on a cooldown of 300 gives 150.
    const float share = static_cast<float>(Random::rules().range(0, 10)) / 10.f;
    staggered[id] = static_cast<int>(share * static_cast<float>(rule.cooldownTime));
  }
  StaggerCountdowns(std::move(staggered));
}

void Advisor::CheckCondition() {
  for (auto& [id, rule] : assistantConfigMgr::Instance()) {
    rule.countdown -= kCheckPeriod;
    std::string fillText;
    // A countdown of 150 goes to 90, 30 and -30, so the rule is first tested on the third call. A
    // due rule that does not hold is not reset and is tested again on each call until it does.
    if (rule.countdown < 1 && Holds(rule, fillText)) Helper::ResetCd(rule, fillText);
  }
}

namespace Helper {

bool ItemCondition1(const std::map<int, int>& page, const ShelfList& shelf) {
  return page.empty() && shelf.empty();
}

bool ItemCondition2(const std::map<int, int>& page, const ShelfList& shelf) {
  return !page.empty() && shelf.empty();
}

// Leaves heroText as it was when everybody wears something in the slot, or when there is nobody.
bool ItemCondition3(int slot, std::string& heroText) {
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (hero->equipment.contains(slot)) continue;
    heroText = hero->AdvisorText();
    return true;
  }
  return false;
}

// The bags are added up before the comparison, so 30 in one and 25 in another meet a minimum of
// 50. With several matches the lowest id wins, as the map is ordered by id.
int ItemCondition41(int minimum) {
  std::map<int, int> carried;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    DataManager::MapMerge(hero->bag, carried, false);
  }
  for (const auto& [id, count] : carried) {
    if (DataHelper::IsMaterial(id) && count >= minimum) return id;
  }
  return -1;
}

bool ItemCondition8(int type, int dropPercent) {
  const auto isBargain = [=](const ShelfItem& item) {
    return item->IsOnSale() && DataHelper::FilterItems2(item->itemId) == type &&
           Shelf::Markdown(*item) >= dropPercent;
  };
  return std::ranges::any_of(DataManager::Instance().shelves, [&](const auto& shelf) {
    // The town's own shelf is passed over, because a bargain is something the town could buy from
    // others.
    return shelf.first != kTownSeller && std::ranges::any_of(shelf.second, isBargain);
  });
}

bool ItemCondition9(float share) {
  const DataManager& town = DataManager::Instance();
  return town.IsEnoughCoin(static_cast<int>(static_cast<float>(town.MaxCoin()) * share));
}

bool ItemCondition10(int points) {
  const auto [green, blue, purple] = DataManager::Instance().researchPoints;
  // Widening the first number makes the whole sum 64 bits wide, so three large int values cannot
  // overflow it.
  return std::int64_t{green} + blue + purple >= points;
}

}  // namespace Helper
