#pragma once

#include "Classes/Data/Trade.h"
#include "Classes/UI/NewFilter/SortMenu.h"

// A sort menu that only remembers the chosen SortKey. The goods lists use UIAttrSort, which also
// posts it.
class UISort final : public Screen<UISort> {
  SCREEN(UISort)
 public:
  int Key() const { return key_; }

  void OnSort(Sender, Event) { mSortBk->setVisible(!mSortBk->isVisible()); }

 private:
  void Bind(Binder& b) override;

  Sprite* mSortBk = nullptr;
  Button* mSortBtn = nullptr;
  int key_ = SortKey::kLevel;
};
