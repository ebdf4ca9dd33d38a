#include "Classes/Data/Shelves.h"

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "engine/base/Clock.h"

MarkdownRules MarkdownRules::Read() {
  return {
      .protectedSeconds = Tuning::Int("Adventurers.SellProtectTime"),
      .stepSeconds = Tuning::Int("Adventurers.SellTimeP"),
      .stepPercent = Tuning::Int("Adventurers.SellDownP"),
      .lowestPercent = Tuning::Int("Adventurers.SellDownMin"),
  };
}

int Shelf::SecondsUnprotected(const shopItemInfo& item, const MarkdownRules& rules) {
  const double listed = engine::Clock::now() - static_cast<double>(item.listTime);
  return ClampToInt(listed - rules.protectedSeconds);
}

int Shelf::Markdown(const shopItemInfo& item, const MarkdownRules& rules) {
  const int unprotected = std::max(0, SecondsUnprotected(item, rules));
  const int steps = rules.stepSeconds == 0 ? 0 : unprotected / rules.stepSeconds;
  return rules.stepPercent * steps;
}

int Shelf::CurrentPrice(const shopItemInfo& item, const MarkdownRules& rules) {
  if (!item.IsOnSale()) return 0;
  const int askingPrice = std::max(0, item.price);
  if (item.sellerId == kTownSeller) return askingPrice;

  const int percent = std::max(100 - Markdown(item, rules), rules.lowestPercent);
  return ClampToInt(static_cast<float>(percent) / 100.f * static_cast<float>(askingPrice));
}
