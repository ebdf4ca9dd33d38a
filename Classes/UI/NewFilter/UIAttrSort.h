#pragma once

#include "Classes/UI/Common/Screen.h"

// The sort menu of a goods list. It posts the chosen SortKey as "SortEvent". Put it late in its
// layout, so that the drop-down lies above the list.
class UIAttrSort final : public Screen<UIAttrSort> {
  SCREEN(UIAttrSort)
 public:
  static constexpr std::string_view kEvent = "SortEvent";

  void OnSort(Sender, Event) { mSortBk->setVisible(!mSortBk->isVisible()); }
  void UpdateBtnState(int key);

 private:
  void Bind(Binder& b) override;
  void Entered() override { mSortBk->setVisible(false); }

  Sprite* mSortBk = nullptr;
  Button* mSortBtn = nullptr;
  Label* mSortName = nullptr;
};
