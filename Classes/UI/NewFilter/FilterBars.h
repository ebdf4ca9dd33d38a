#pragma once

#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Goods/Parts.h"
#include "Classes/UI/NewFilter/OptionFilters.h"
#include "Classes/UI/NewFilter/UIQualityFilter.h"

// A button that opens a panel of option filters. Closing the panel by the button posts the class's
// kApplied as "QualityEvent"; a tap beside the panel only closes it. The screen that holds the bar
// asks it what passes.
template <class T>
class FilterBar : public Screen<T> {
 public:
  bool IsOpen() const { return mPanel->isVisible(); }

  // Whether a piece of equipment passes the bar's quality and level filters.
  bool Passes(int itemId) const { return PassesGoodsFilters(quality_, level_, itemId); }
  // Whether the tenths of its asking price that a consigned item costs pass the discount filter;
  // true for a bar without one.
  bool PassesDiscount(int tenthsOfPrice) const {
    return !discount_ || discount_->Passes(tenthsOfPrice);
  }

  void OnFilter(Sender, Event) {
    SetOpen(!IsOpen());
    if (!IsOpen()) engine::Events::instance().post(UIQualityFilter::kEvent, T::kApplied);
  }

  // Clears every choice.
  void Reset() {
    if (auto* filter = PartOf<UINewQualityFilter>(*this)) filter->Reset(false);
    if (auto* filter = PartOf<UINewLevelFilter>(*this)) filter->Reset(false);
    if (auto* filter = PartOf<UINewDiscountFilter>(*this)) filter->Reset(false);
  }

 private:
  void Bind(Binder& b) override {
    b.Member("mToggle", mToggle);
    b.Member("mPanel", mPanel);
    b.LoggedButton("OnFilter", &FilterBar::OnFilter);
  }

  void Entered() override {
    quality_ = PartOf<UINewQualityFilter>(*this);
    level_ = PartOf<UINewLevelFilter>(*this);
    discount_ = PartOf<UINewDiscountFilter>(*this);
    SetOpen(false);
  }

  void SetOpen(bool open) {
    mPanel->setVisible(open);
    mToggle->title().setCaption(open ? "goods.apply" : "goods.filter");
    if (open) {
      UpdateFrame(mToggle, "qr_1.png", "qr_2.png");
      this->OnTapOutside(mPanel, [this] { SetOpen(false); });
    } else {
      UpdateFrame(mToggle, "UI40000.png", "UI40000_2.png");
      this->clearTouchHandler();
    }
  }

  Button* mToggle = nullptr;
  Node* mPanel = nullptr;
  UINewQualityFilter* quality_ = nullptr;
  UINewLevelFilter* level_ = nullptr;
  UINewDiscountFilter* discount_ = nullptr;
};

// The warehouse's filters: quality and level.
class UINewHouseBagFilter final : public FilterBar<UINewHouseBagFilter> {
  SCREEN(UINewHouseBagFilter)
 public:
  static constexpr int kApplied = 999;
};

// The market's filters: quality, level and discount.
class UINewShopSellFilter final : public FilterBar<UINewShopSellFilter> {
  SCREEN(UINewShopSellFilter)
 public:
  static constexpr int kApplied = UIQualityFilter::kAny;
};
