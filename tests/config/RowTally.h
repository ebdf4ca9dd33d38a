#pragma once

#include <functional>
#include <map>

using Tally = std::map<int, int>;

// How many of a table's rows give each value. `of` is a column, or a function of the row.
template <class Manager, class Of>
Tally TallyRows(Of of) {
  Tally tally;
  Manager().ForEachRow([&](const auto& row) { ++tally[std::invoke(of, row)]; });
  return tally;
}

template <class Manager>
int RowCount() {
  return TallyRows<Manager>([](const auto&) { return 0; })[0];
}
