#pragma once

#include <map>

#include "Classes/UI/Common/Screen.h"

// A group of toggle buttons in a filter panel, each tagged with the value that it lets through. It
// only keeps the player's choices, for the screen that holds it to read when it next builds its
// list.
template <class T>
class OptionFilter : public Screen<T> {
 public:
  // With nothing chosen, everything passes. Asked of the filter on the screen's own bar: the last
  // filter opened anywhere would let one screen's list follow another screen's choices.
  bool Passes(int key) const {
    if (!mAnySelected) return true;
    const auto option = mOptions.find(key);
    return option != mOptions.end() && option->second;
  }

  void OnFilter(Sender sender, Event) {
    if (auto* button = sender.as<Button>()) Set(*button, !mOptions[button->tag()]);
  }

  void Reset(bool on) {
    for (Node* child : mBk->children()) {
      if (auto* button = dynamic_cast<Button*>(child)) Set(*button, on);
    }
  }

  bool mAnySelected = false;
  std::map<int, bool> mOptions;

 private:
  void Bind(Binder& b) override {
    b.Member("mBk", mBk);
    b.LoggedButton("OnFilter", &OptionFilter::OnFilter);
  }

  void Set(Button& button, bool on) {
    mOptions[button.tag()] = on;
    button.setHighlighted(on);
    mAnySelected = false;
    for (const auto& [key, chosen] : mOptions) mAnySelected |= chosen;
  }

  Node* mBk = nullptr;
};

// By the quality digit.
class UINewQualityFilter final : public OptionFilter<UINewQualityFilter> {
  SCREEN(UINewQualityFilter)
};

// By the level of the item's row.
class UINewLevelFilter final : public OptionFilter<UINewLevelFilter> {
  SCREEN(UINewLevelFilter)
};

// By the tenths of its asking price that a consigned item still costs.
class UINewDiscountFilter final : public OptionFilter<UINewDiscountFilter> {
  SCREEN(UINewDiscountFilter)
};

// Whether a piece of equipment passes the quality and the level filter, where there is one.
bool PassesGoodsFilters(const UINewQualityFilter* quality, const UINewLevelFilter* level,
                        int itemId);
