#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

// The data tables. A record `xConfig` holds one row, and its manager `xConfigMgr` is the ordered
// map of all rows; the manager's constructor, in Rows/, puts them in. There are three ways to read:
//
//   table.Find(key)   the row, or null
//   table.Get(key)    the row, or a row of zeros and empty texts; the table stays as it is
//   table[key]        the same, but an absent row is added for good, and later walks visit it
//
// Rows are never removed, so references to them stay valid. A shown text is a field such as `name`,
// which FillTableTexts fills from `nameHans`, `nameHant` or `nameEn`.

// Lists the columns that a row of literals gives, in order: all but the current-language texts.
#define COLUMNS(...)                                        \
  static constexpr const char* kColumnNames = #__VA_ARGS__; \
  template <class Visit>                                    \
  auto VisitColumns(Visit visit) {                          \
    return visit(__VA_ARGS__);                              \
  }

// An ordered map with lookups that never insert.
template <class Key, class Value>
class RowMap : public std::map<Key, Value, std::less<>> {
 public:
  template <class K>
  const Value* Find(const K& key) const {
    const auto found = this->find(key);
    return found == this->end() ? nullptr : &found->second;
  }

  // Reads without adding: an empty row left by one stray lookup would turn up in every later walk
  // of the table, as a blank entry in a list or a blank random pick.
  template <class K>
  const Value& Get(const K& key) const {
    static const Value absent{};
    const Value* found = Find(key);
    return found ? *found : absent;
  }
};

// The game's one copy of a table, built on first use. A test may construct a copy of its own.
template <class Manager>
class SharedTable {
 public:
  static Manager& Instance() {
    static Manager table;
    return table;
  }
};

// A table keyed by one column.
template <class Manager, class R, auto key>
class Table : public RowMap<std::remove_cvref_t<decltype(std::declval<R>().*key)>, R>,
              public SharedTable<Manager> {
 public:
  using Record = R;

  // Of two rows with one key, the first stays, and the other is counted.
  void Insert(Record row) {
    const auto rowKey = row.*key;
    const std::size_t before = this->size();
    this->try_emplace(this->end(), rowKey, std::move(row));
    if (this->size() == before) ++repeatedRows_;
  }

  // How many rows were dropped for a key that an earlier row held.
  int RepeatedRows() const { return repeatedRows_; }

  template <class Visit>
  void ForEachRow(Visit visit) {
    for (auto& entry : *this) visit(entry.second);
  }

 private:
  int repeatedRows_ = 0;
};

// A table keyed by two columns: a map of groups, each a map of rows. With one key, Find and Get
// give the group.
template <class Manager, class R, int R::*outerKey, int R::*innerKey>
class NestedTable : public RowMap<int, RowMap<int, R>>, public SharedTable<Manager> {
 public:
  using Record = R;
  using Group = RowMap<int, R>;
  using RowMap<int, Group>::Find;
  using RowMap<int, Group>::Get;

  const Record* Find(int outer, int inner) const { return Get(outer).Find(inner); }
  const Record& Get(int outer, int inner) const { return Get(outer).Get(inner); }

  // Of two rows with the same keys, the first stays, and the other is counted.
  void Insert(Record row) {
    Group& group = (*this)[row.*outerKey];
    const int rowKey = row.*innerKey;
    const std::size_t before = group.size();
    group.try_emplace(group.end(), rowKey, std::move(row));
    if (group.size() == before) ++repeatedRows_;
  }

  // How many rows were dropped for keys that an earlier row held.
  int RepeatedRows() const { return repeatedRows_; }

  template <class Visit>
  void ForEachRow(Visit visit) {
    for (auto& group : *this) {
      for (auto& entry : group.second) visit(entry.second);
    }
  }

 private:
  int repeatedRows_ = 0;
};
