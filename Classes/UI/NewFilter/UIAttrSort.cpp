/*
 * Opens and closes the sort drop-down. A choice closes it, shows the key's picture and caption,
 * and then posts the key for the list to sort by.
 */
#include "Classes/UI/NewFilter/UIAttrSort.h"

#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/NewFilter/DropDown.h"
#include "Classes/UI/NewFilter/SortMenu.h"

void UIAttrSort::Bind(Binder& b) {
  b.Member("mSortBk", mSortBk);
  b.Member("mSortBtn", mSortBtn);
  b.Member("mSortName", mSortName);
  b.LoggedButton("OnSort", &UIAttrSort::OnSort);
  SortMenu::BindLoggedOptions(b, [this](int key) { UpdateBtnState(key); });
}

void UIAttrSort::UpdateBtnState(int key) {
  mSortBk->setVisible(false);
  // Mends a double tap on an option buying the market's goods beneath it.
  HoldRestOfDoubleTap(*this, *mSortBk);
  UpdateFrame(mSortBtn, SortMenu::Picture(key));
  mSortName->setCaption(SortMenu::Caption(key));
  // Posted last, when the menu already shows the new key.
  engine::Events::instance().post(kEvent, key);
}
