#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <ranges>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

using Tally = std::map<int, int>;

// How many of a table's rows give each value. `of` is a column, or a function of the row.
template <class Manager, class Of>
Tally TallyRows(Manager&& table, Of of) {
  Tally tally;
  table.ForEachRow([&](const auto& row) { ++tally[std::invoke(of, row)]; });
  return tally;
}

template <class Manager, class Of>
Tally TallyRows(Of of) {
  Manager table;
  return TallyRows(table, of);
}

template <class Manager>
int RowCount() {
  return TallyRows<Manager>([](const auto&) { return 0; })[0];
}

// The values that a column, or a function of the row, takes in any row.
template <class Manager, class Of>
std::set<int> ValuesOf(Of of) {
  std::set<int> values;
  for (const auto& [value, count] : TallyRows<Manager>(of)) values.insert(value);
  return values;
}

using KeyPair = std::pair<int, int>;

template <class Manager>
const auto* FindRow(const Manager& table, int key) {
  return table.Find(key);
}

template <class Manager>
const auto* FindRow(const Manager& table, const KeyPair& keys) {
  return table.Find(keys.first, keys.second);
}

// The keys of which the table has no row: ids, or pairs for a table keyed by two columns.
template <class Manager, class Keys>
auto MissingRows(const Manager& table, const Keys& keys) {
  std::vector<std::remove_cvref_t<std::ranges::range_value_t<Keys>>> missing;
  std::ranges::copy_if(keys, std::back_inserter(missing),
                       [&](const auto& key) { return FindRow(table, key) == nullptr; });
  return missing;
}

// A copy of the table with the rows of these keys alone.
template <class Manager, class Keys>
Manager RowsOf(const Keys& keys) {
  Manager table;
  const auto listed = [&](const auto& key) {
    return std::ranges::find(keys, key) != std::ranges::end(keys);
  };
  if constexpr (std::is_same_v<std::ranges::range_value_t<Keys>, KeyPair>) {
    for (auto& [outer, group] : table) {
      std::erase_if(group, [&](const auto& entry) { return !listed(KeyPair(outer, entry.first)); });
    }
    std::erase_if(table, [](const auto& entry) { return entry.second.empty(); });
  } else {
    std::erase_if(table, [&](const auto& entry) { return !listed(entry.first); });
  }
  return table;
}

// The outer keys of the groups whose inner keys do not run from 1 without a gap, leaving out the
// inner keys `besides`.
template <class Manager>
std::vector<int> GroupsWithGaps(const Manager& table, std::initializer_list<int> besides = {}) {
  std::vector<int> gapped;
  for (const auto& [outer, group] : table) {
    int expected = 1;
    for (const auto& [inner, row] : group) {
      if (std::ranges::find(besides, inner) != besides.end()) continue;
      if (inner != expected++) {
        gapped.push_back(outer);
        break;
      }
    }
  }
  return gapped;
}
