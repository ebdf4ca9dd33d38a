#pragma once

#include <vector>

#include "Classes/Util/Refusal.h"

// What the town pays with.
enum class Currency { kGold, kDiamonds, kHeroCards, kRunes, kFishCoins };

// One amount that a priced action takes from one of the town's balances.
struct Cost {
  Currency currency;
  int amount;
  constexpr bool operator==(const Cost&) const = default;
};

// What one of the mayor's priced actions would take from the town now, or why it cannot be done.
// The rule quotes, the screen shows the quote's numbers, and the action takes the quote the screen
// showed back: it quotes again, refuses quietly when the price has moved since (the screen's next
// refresh shows the new one), and otherwise pays exactly the quoted costs (DataManager::Pay).
//
//   price_ = TownActions::QuoteSpeedUp(building);          // the rule prices it
//   UpdateDiamondLable(mNeedCoin, price_);                 // the screen shows it
//   if (const Refusal why = TownActions::SpeedUp(building, price_)) return UITextTip::Show(why);
//
// A refused quote keeps its costs, so that a screen can still show the price of what the town
// cannot do yet, in red when the balances fall short.
class Quote {
 public:
  // Takes nothing, and nothing stands in the way.
  Quote() = default;
  static Quote Of(Currency currency, int amount) { return Quote().And(currency, amount); }
  static Quote Refused(Refusal why) { return Quote().Refuse(why); }

  // One more cost; an amount of 0 or less takes nothing and is left out.
  Quote& And(Currency currency, int amount);
  // The first reason given stays.
  Quote& Refuse(Refusal why);
  // The balances fall short of the costs: refused for what they lack, unless a reason was given
  // already, and shown in red. DataManager::Checked asks.
  Quote& ShortOf(Refusal lack);

  const std::vector<Cost>& Costs() const { return costs_; }
  // What it takes of the currency; 0 when it takes none.
  int Amount(Currency currency) const;
  // The one amount of a quote that takes a single currency (the first, where it takes several).
  int Amount() const { return costs_.empty() ? 0 : costs_.front().amount; }
  bool IsFree() const { return costs_.empty(); }

  const Refusal& Why() const { return why_; }
  // Whether the balances held the costs when they were checked.
  bool Covered() const { return covered_; }

  bool operator==(const Quote&) const = default;

 private:
  std::vector<Cost> costs_;
  Refusal why_;
  bool covered_ = true;
};

// The action's end of a quote: `now` is the rule's quote at the moment of the action and `shown`
// the one the player agreed to. Refuses quietly when their costs differ (the town changed since),
// and with the quote's own reason when it is refused. DataManager::Pay then takes the costs.
Refusal Confirm(const Quote& now, const Quote& shown);
