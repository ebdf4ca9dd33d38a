#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using Tally = std::map<int, int>;

// How many of a table's rows give each value. `of` is a column, or a function of the row.
template <class Manager, class Of>
Tally TallyRows(Manager& table, Of of) {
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

// The keys of which the table has no row.
template <class Manager, class Keys>
std::vector<int> MissingRows(const Manager& table, const Keys& keys) {
  std::vector<int> missing;
  std::ranges::copy_if(keys, std::back_inserter(missing),
                       [&](int key) { return table.Find(key) == nullptr; });
  return missing;
}

// A copy of the table with the rows of these keys alone.
template <class Manager, class Keys>
Manager RowsOf(const Keys& keys) {
  Manager table;
  std::erase_if(table, [&](const auto& entry) {
    return std::ranges::find(keys, entry.first) == std::ranges::end(keys);
  });
  return table;
}
