#pragma once

#include <iterator>

#include "engine/base/Random.h"

// Draws one entry of a list, each as likely as its weight. Null when the weights sum to nothing.
template <class List, class WeightOf>
const typename List::value_type* DrawByWeight(const List& entries, WeightOf weightOf) {
  int total = 0;
  for (const auto& entry : entries) total += weightOf(entry);
  if (total < 1) return nullptr;

  int roll = engine::Random::rules().range(1, total);
  for (const auto& entry : entries) {
    roll -= weightOf(entry);
    if (roll <= 0) return &entry;
  }
  return nullptr;
}

// Whether a chance in percent comes up.
inline bool RollPercent(int chance) {
  return engine::Random::rules().range(1, 100) <= chance;
}
