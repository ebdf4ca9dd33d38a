#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Trade.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Goods/ListingGrid.h"
#include "Classes/UI/Goods/Parts.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"

// A screen that lists shelf records one category at a time: the town's shelves, or the market.
template <class T, class Row, int kRowsPerColumn>
class ListingScreen : public Dialog<T> {
 public:
  using Table = ListingTableViewLayer<T, Row, kRowsPerColumn>;

  // Opens on the step's tab, at the step's depth and with its tag among the parent's children.
  static T* Open(Node* parent, UIEquipLabel::Step step) {
    T* screen = T::createNode();
    static_cast<ListingScreen&>(*screen).step_ = step;
    return parent->addChild(screen, step, step);
  }

  // For a press on a button that opens the screen on the step's tab, or the pointer coming over
  // one: has the pictures of its layout, of its rows and of the goods in the columns it shows first
  // decoded and uploaded ahead. The rows are made by its code, which its layout cannot name.
  static void ReadyAhead(UIEquipLabel::Step step) {
    std::vector<std::string> pictures = engine::layoutPictures(T::UsualLayout());
    const std::vector<std::string> row = engine::layoutPictures(Row::UsualLayout());
    pictures.insert(pictures.end(), row.begin(), row.end());
    const ShelfList first = Listing(T::Offered(), UIEquipLabel::FirstSlotOf(step), kFirstSortKey);
    constexpr std::size_t kShownFirst = Table::kColumnsInView * kRowsPerColumn;
    for (std::size_t at = 0; at < std::min(first.size(), kShownFirst); ++at) {
      pictures.push_back(Row::PictureOf(first[at]->itemId));
    }
    engine::TextureCache::instance().uploadAhead(pictures);
  }

  // The screen as it would open on the step, not open: its first tab lit and listed, its texts
  // drawn ahead (drawTextsAhead). Made as the pointer comes over a button that opens it, and opened
  // as it is by that button's tap (OpenMadeAhead), whose frame built it and drew its texts, 3-8 ms.
  static T* MakeAhead(UIEquipLabel::Step step) {
    T* screen = T::createNode();
    auto& listing = static_cast<ListingScreen&>(*screen);
    listing.step_ = step;
    const int first = UIEquipLabel::FirstSlotOf(step);
    if (auto* tabs = PartOf<UIEquipLabel>(*screen)) tabs->Highlight(first);
    listing.LoadItems(first, kFirstSortKey);
    listing.listedAhead_ = true;
    engine::drawTextsAhead(*screen);
    return screen;
  }
  // Opens the one made ahead if there is one, else one made now, as Open does.
  static T* OpenMadeAhead(Node* parent, UIEquipLabel::Step step, T* ahead) {
    if (!ahead || static_cast<ListingScreen&>(*ahead).step_ != step) return Open(parent, step);
    return parent->addChild(ahead, step, step);
  }

  // Lists the goods of a category as they are now. Materials leave the list as it is.
  void LoadItems(int category, int sortKey) {
    mCategory = category;
    mSortKey = sortKey;
    if (CategoryOfSlot(category) == ShopCategory::kNone) return;
    mShownGoods = Listing(GoodsOnOffer(), category, sortKey);
    mSelectedGoods = nullptr;
    if (Table* old = table_.get()) old->removeFromParent();
    table_ =
        Table::Place(*mContainer, static_cast<T&>(*this), static_cast<int>(mShownGoods.size()));
    Listed();
  }
  void LoadItems() { LoadItems(mCategory, mSortKey); }

  // Lists them again after one has gone, and stays at the same place in the list.
  void ReloadInPlace() {
    if (Table* table = table_.get()) table->View()->AutoMove(true);
    LoadItems();
    if (Table* table = table_.get()) table->View()->AutoMove(false);
  }

  bool IsSelected(const ShelfItem& item) const { return item && item == mSelectedGoods; }
  // Makes it the only selected record.
  void AddSelect(ShelfItem item) {
    mSelectedGoods = std::move(item);
    if (Table* table = table_.get()) table->UpdateAll();
  }

  void OnBack(Sender, Event) { this->Close(); }

  ShelfList mShownGoods;

 protected:
  // What may be listed, of every category.
  virtual ShelfList GoodsOnOffer() const = 0;
  // A new list is on show.
  virtual void Listed() {}

  void Bind(Binder& b) override {
    b.Member("mContainer", mContainer);
    b.Button("OnBack", &ListingScreen::OnBack);
  }

  // The first tab is listed as the screen opens: the window may draw it before the scene steps
  // again, and a tab pressed a step on left the list empty for a picture.
  void Entered() override {
    this->listen(UIEquipLabel::kEvent,
                 [this](const EventData& event) { LoadItems(event.number, mSortKey); });
    // A list made ahead that still holds what would be listed now only has its rows' prices and
    // times brought up to date; one that no longer does is listed again, as any opening is.
    const bool listedAhead = std::exchange(listedAhead_, false);
    if (listedAhead && mCategory == UIEquipLabel::FirstSlotOf(step_) && mSortKey == kFirstSortKey &&
        mShownGoods == Listing(GoodsOnOffer(), mCategory, mSortKey)) {
      if (Table* table = table_.get()) table->UpdateAll();
      Listed();
      return;
    }
    if (auto* tabs = PartOf<UIEquipLabel>(*this)) tabs->ShowMenuNow(step_);
  }

  static constexpr int kFirstSortKey = SortKey::kLevel;
  int mCategory = ItemSlot::kWeapon;
  int mSortKey = kFirstSortKey;

 private:
  // The goods of a category, in the order of the sort key.
  static ShelfList Listing(ShelfList goods, int category, int sortKey) {
    std::erase_if(goods, [category](const ShelfItem& item) {
      return DataHelper::FilterItems2(item->itemId) != category;
    });
    Trade::Sort(goods, sortKey);
    return goods;
  }

  Node* mContainer = nullptr;
  engine::Weak<Table> table_;
  ShelfItem mSelectedGoods;
  UIEquipLabel::Step step_ = UIEquipLabel::kWeapons;
  // Made ahead and not yet entered.
  bool listedAhead_ = false;
};
