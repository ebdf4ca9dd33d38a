#include <algorithm>
#include <map>
#include <utility>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Shelves.h"

namespace Shelf {
namespace {

// What a shelf looked like when the kinds were last brought up to date. Tests may replace a
// shelf without telling, so each look compares this too: a shelf that was replaced, grew or
// shrank has moved or resized its list.
struct Shape {
  int seller;
  const ShelfItem* records;
  std::size_t size;
  bool operator==(const Shape&) const = default;
};

struct Index {
  std::map<int, std::vector<Kind>> byCategory;
  // The category of each item, and its place among the kinds of that category.
  std::map<int, std::pair<int, std::size_t>> kindOfItem;
  std::vector<Shape> shape;  // by seller
  bool changed = true;
};

Index& TheIndex() {
  static Index index;
  return index;
}

bool HasShape(const std::map<int, ShelfList>& shelves, const std::vector<Shape>& shape) {
  if (shelves.size() != shape.size()) return false;
  auto expected = shape.begin();
  for (const auto& [seller, shelf] : shelves) {
    if (*expected++ != Shape{seller, shelf.data(), shelf.size()}) return false;
  }
  return true;
}

void Add(Index& index, const ShelfItem& record, int seller, int place) {
  auto found = index.kindOfItem.find(record->itemId);
  if (found == index.kindOfItem.end()) {
    const int category = DataHelper::FilterItems(record->itemId);
    std::vector<Kind>& kinds = index.byCategory[category];
    const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(record->itemId));
    kinds.push_back({.itemId = record->itemId, .row = &row, .listings = {}});
    found = index.kindOfItem.emplace(record->itemId, std::pair{category, kinds.size() - 1}).first;
  }
  const auto [category, kind] = found->second;
  index.byCategory[category][kind].listings.push_back({record, seller, place});
}

void Make(Index& index, const std::map<int, ShelfList>& shelves) {
  index.byCategory.clear();
  index.kindOfItem.clear();
  index.shape.clear();
  for (const auto& [seller, shelf] : shelves) {
    for (int place = 0; place < std::ssize(shelf); ++place) {
      if (shelf[place]) Add(index, shelf[place], seller, place);
    }
    index.shape.push_back({seller, shelf.data(), shelf.size()});
  }
  index.changed = false;
}

}  // namespace

bool Listing::ListedBefore(const Listing& other) const {
  return seller != other.seller ? seller < other.seller : place < other.place;
}

const std::vector<Kind>& KindsOf(int category) {
  Index& index = TheIndex();
  const auto& shelves = DataManager::Instance().shelves;
  if (index.changed || !HasShape(shelves, index.shape)) Make(index, shelves);
  return index.byCategory[category];
}

void Listed(int seller, const ShelfList& shelf) {
  Index& index = TheIndex();
  if (index.changed || shelf.empty()) return;
  // The shelf as it was before: anything else means that it changed unseen.
  auto before = std::ranges::lower_bound(index.shape, seller, {}, &Shape::seller);
  const bool known = before != index.shape.end() && before->seller == seller;
  if (known ? before->size + 1 != shelf.size() : shelf.size() != 1) {
    index.changed = true;
    return;
  }
  if (!known) before = index.shape.insert(before, {seller, nullptr, 0});
  *before = {seller, shelf.data(), shelf.size()};
  if (shelf.back()) Add(index, shelf.back(), seller, static_cast<int>(shelf.size()) - 1);
}

void Changed() {
  TheIndex().changed = true;
}

}  // namespace Shelf
