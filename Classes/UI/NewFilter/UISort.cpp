/*
 * Binds the menu so that choosing an option just stores its key.
 */
#include "Classes/UI/NewFilter/UISort.h"

void UISort::Bind(Binder& b) {
  b.Member("mSortBk", mSortBk);
  b.Member("mSortBtn", mSortBtn);
  b.LoggedButton("OnSort", &UISort::OnSort);
  SortMenu::BindOptions(b, [this](int key) { key_ = key; });
}
