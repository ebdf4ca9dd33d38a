/*
 * Gives a met monster its own portrait, a border and its id as the tag, while the unmet ones share
 * one picture and carry kNoTag instead.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage2Item.h"

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/Util/Format.h"

void UIPokekdexPage2Item::Bind(Binder& b) {
  BookCell::Bind(b);
  b.Member("mBorder", mBorder);
}

void UIPokekdexPage2Item::Show(int bookId) {
  const bool met = std::ranges::count(DataManager::Instance().monstersMet, bookId) > 0;
  UpdateFrame(mBtn, met ? Helper::Format("tx_%d.png", bookId) : "ui_tj_guaiwu.png");
  mBorder->setVisible(met);
  setTag(met ? bookId : kNoTag);
}
