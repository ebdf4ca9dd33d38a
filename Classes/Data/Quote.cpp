/*
 * Gathers a quote's costs and its first refusal, and compares two quotes by their costs before
 * giving a reason.
 */
#include "Classes/Data/Quote.h"

#include <algorithm>

Quote& Quote::And(Currency currency, int amount) {
  if (amount <= 0) return *this;
  const auto same = std::ranges::find(costs_, currency, &Cost::currency);
  if (same == costs_.end()) {
    costs_.push_back({currency, amount});
  } else {
    // Keeps one entry per currency, which Amount relies on as it stops at the first match: 30 gold
    // and 20 gold become 50.
    same->amount += amount;
  }
  return *this;
}

Quote& Quote::Refuse(Refusal why) {
  if (!why_) why_ = why;
  return *this;
}

Quote& Quote::ShortOf(Refusal lack) {
  covered_ = false;
  return Refuse(lack);
}

int Quote::Amount(Currency currency) const {
  const auto found = std::ranges::find(costs_, currency, &Cost::currency);
  return found == costs_.end() ? 0 : found->amount;
}

Refusal Confirm(const Quote& now, const Quote& shown) {
  // Mends a Yes that paid another price than its question showed: the action was priced afresh.
  if (now.Costs() != shown.Costs()) return Refusal::Quietly();
  return now.Why();
}
