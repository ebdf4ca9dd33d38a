/*
 * Sorts shelf entries and bag counts into one output list per class, and picks which pieces of a
 * bag to list when places are short. Two classifiers turn an id into a class: FilterItems2(int)
 * gives an item slot, and FilterItems(int) folds that slot into a shop category. The list
 * overloads hand one of them to Distribute, with a map from class to the caller's list, and the
 * Sort for that container does the routing. An entry whose class has no output is dropped
 * silently, which is how the shelf overloads leave materials out.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"

namespace {

constexpr int kTopQuality = 5;

using Classifier = int (*)(int id);

// Where the entries of each class go.
template <class List>
using Outputs = std::map<int, List*>;

void Sort(const ShelfList& in, Classifier classOf, const Outputs<ShelfList>& outputs) {
  for (const ShelfItem& item : in) {
    // The null test comes first because the second test reads through the item. A negative
    // listTime keeps an entry out of every output.
    if (!item || item->listTime < 0) continue;
    const auto output = outputs.find(classOf(item->itemId));
    if (output != outputs.end()) output->second->push_back(item);
  }
}

void Sort(const DataHelper::Bag& in, Classifier classOf, const Outputs<DataHelper::Bag>& outputs) {
  for (const auto& [id, count] : in) {
    if (count <= 0) continue;
    const auto output = outputs.find(classOf(id));
    // emplace does not add up: without clearing, an id already in the output at 3 stays at 3 when
    // 5 comes in.
    if (output != outputs.end()) output->second->emplace(id, count);
  }
}

template <class List>
void Distribute(const List& in, Classifier classOf, bool clear, const Outputs<List>& outputs) {
  // Clearing comes before the first read of the input, so the input must not be one of the outputs
  // when clear is set.
  if (clear) {
    for (const auto& [itemClass, list] : outputs) list->clear();
  }
  Sort(in, classOf, outputs);
}

}  // namespace

const materialConfig* DataHelper::FindMaterial(int id) {
  return materialConfigMgr::Instance().FindAnyType(id);
}

bool DataHelper::BelongsInBag(int id) {
  // Gold counts as a material by its id, yet it is refused here; other materials need only a row
  // in the table.
  if (IsMaterial(id)) return id != CurrencyId::Gold && FindMaterial(id);
  return itemConfigMgr::Instance().contains(ItemRowOf(id)) && ItemQualityOf(id) <= kTopQuality;
}

int DataHelper::FilterItems2(int id) {
  // A material id without a row gets -1, not the material slot, so it is not sorted among the
  // materials.
  if (IsMaterial(id)) return FindMaterial(id) ? ItemSlot::kMaterial : -1;
  return itemConfigMgr::Instance().Get(ItemRowOf(id)).slot;
}

int DataHelper::FilterItems(int id) {
  const int slot = FilterItems2(id);
  return slot == ItemSlot::kMaterial ? ShopCategory::kMaterial : CategoryOfSlot(slot);
}

void DataHelper::FilterItems(const ShelfList& in, ShelfList& weapons, ShelfList& armour,
                             ShelfList& jewellery, bool clear) {
  Distribute(in, FilterItems, clear,
             {{ShopCategory::kWeapon, &weapons},
              {ShopCategory::kArmour, &armour},
              {ShopCategory::kJewellery, &jewellery}});
}

void DataHelper::FilterItems2(const ShelfList& in, ShelfList& weapons, ShelfList& heads,
                              ShelfList& chests, ShelfList& feet, ShelfList& necklaces,
                              ShelfList& rings, bool clear) {
  Distribute(in, FilterItems2, clear,
             {{ItemSlot::kWeapon, &weapons},
              {ItemSlot::kHead, &heads},
              {ItemSlot::kChest, &chests},
              {ItemSlot::kFeet, &feet},
              {ItemSlot::kNecklace, &necklaces},
              {ItemSlot::kRing, &rings}});
}

void DataHelper::FilterItems(const Bag& in, Bag& weapons, Bag& armour, Bag& jewellery,
                             Bag& materials, bool clear) {
  Distribute(in, FilterItems, clear,
             {{ShopCategory::kWeapon, &weapons},
              {ShopCategory::kArmour, &armour},
              {ShopCategory::kJewellery, &jewellery},
              {ShopCategory::kMaterial, &materials}});
}

void DataHelper::FilterItems2(const Bag& in, Bag& weapons, Bag& heads, Bag& chests, Bag& feet,
                              Bag& necklaces, Bag& rings, Bag& materials, bool clear) {
  Distribute(in, FilterItems2, clear,
             {{ItemSlot::kWeapon, &weapons},
              {ItemSlot::kHead, &heads},
              {ItemSlot::kChest, &chests},
              {ItemSlot::kFeet, &feet},
              {ItemSlot::kNecklace, &necklaces},
              {ItemSlot::kRing, &rings},
              {ItemSlot::kMaterial, &materials}});
}

// Lists each id once per piece, in the bag's order, sharing the places fairly. With counts 1, 8
// and 9 and 10 places, the 1 fits (3 <= 10) and leaves 9; then 8 x 2 > 9, so the share is 9 / 2 =
// 4 and the result holds 1, 4 and 4 pieces.
std::vector<int> DataHelper::Pieces(const Bag& bag, int most) {
  std::vector<std::int64_t> counts;
  for (const auto& [id, count] : bag) counts.push_back(std::max(0, count));
  std::ranges::sort(counts);
  // The most places a kind takes: the smaller counts keep all theirs, the larger share the rest.
  std::int64_t share = std::numeric_limits<int>::max();
  std::int64_t left = most;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const auto kinds = static_cast<std::int64_t>(counts.size() - i);
    // The 64-bit counts keep this product from overflowing an int. When no count trips the test,
    // the share stays at the int maximum and nothing is cut.
    if (counts[i] * kinds > left) {
      // A share of at least 1 keeps every kind listed, even past the limit: five kinds with 3
      // places give five pieces.
      share = std::max<std::int64_t>(1, left / kinds);
      break;
    }
    left -= counts[i];
  }
  std::vector<int> pieces;
  // A damaged count near the int maximum took every place, and left the kinds after it unlisted.
  for (const auto& [id, count] : bag) {
    pieces.insert(pieces.end(), std::clamp<std::int64_t>(count, 0, share), id);
  }
  return pieces;
}
