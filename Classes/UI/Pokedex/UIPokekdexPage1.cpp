/*
 * Collects the formulas that are not emblems on entry, sorted by their book index, and shows them
 * 18 at a time in six fixed rows of three cells. Both arrows go through TurnTo, which ignores a
 * page out of range. Load then redraws the arrows and the rows from page_ alone.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage1.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"

void UIPokekdexPage1::Bind(Binder& b) {
  b.Member("mCount", mCount);
  b.Member("mLeft", mLeft);
  b.Member("mRight", mRight);
  b.Members("mRow", mRow);
  b.LoggedButton("OnLeft", &UIPokekdexPage1::OnLeft);
  b.LoggedButton("OnRight", &UIPokekdexPage1::OnRight);
}

void UIPokekdexPage1::Entered() {
  constexpr int kEmblemKind = 2;
  std::map<int, int> byIndex;
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    if (formula.type != kEmblemKind) byIndex[formula.index] = id;
  }
  for (const auto& [index, id] : byIndex) formulas_.push_back(id);
  UpdateLable(mCount, static_cast<int>(DataManager::Instance().formulas.size()),
              static_cast<int>(formulas_.size()));
  Load();
}

void UIPokekdexPage1::TurnTo(int page) {
  if (page < 0 || page >= PageCount()) return;
  page_ = page;
  Load();
}

void UIPokekdexPage1::Load() {
  mLeft->setEnabled(page_ > 0);
  mRight->setEnabled(page_ + 1 < PageCount());

  const auto at = [this](int place) {
    return place < std::ssize(formulas_) ? formulas_[place] : -1;
  };
  // On page 1 this starts at 18, so the top row takes formulas_[18] to [20] under the numbers 19
  // to 21. Places past the end come as -1, which hides their cells.
  int first = page_ * kPerPage;
  for (UIPokekdexPage1Item* row : mRow) {
    row->UpdateInfo(first + 1, at(first), at(first + 1), at(first + 2));
    first += UIPokekdexPage1Item::kCells;
  }
}
