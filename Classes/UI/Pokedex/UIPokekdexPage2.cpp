/*
 * Builds the grid of monsters from the config and shows the details of the one tapped. Entered
 * collects one entry for each book id, sorted by book order, and Load makes a cell of each. A tap
 * moves the highlight to the new cell and passes that cell's tag to DoSelect, which swaps the
 * figure and the texts.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage2.h"

#include "Classes/Config/BattleTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Pokedex/UIPokekdexPage2Item.h"
#include "engine/widgets/ScrollView.h"

namespace {

// A monster is shown at its own size, and only one taller than this is brought down to it.
constexpr float kTallest = 350.f;

void ShowOnStage(Node& figure) {
  // The box is taken before the scale is set, as both results are worked out from the unscaled
  // size. A figure 700 high gets a scale of 0.5; if its middle lies at x = 40, it moves to -20.
  const Rect box = figure.boundingBox();
  const float scale = box.size.height > kTallest ? kTallest / box.size.height : 1.f;
  figure.setScale(scale);
  // Stand the figure on the middle of the stage, whichever way its drawing leans.
  figure.setX(-box.center().x * scale);
}

}  // namespace

void UIPokekdexPage2::Bind(Binder& b) {
  b.Member("mCount", mCount);
  b.Member("mContainer", mContainer);
  b.Member("mName", mName);
  b.Member("mAniContainer", mAniContainer);
  b.Member("mIntro", mIntro);
  b.Member("mText0", mText0);
  b.Member("mText1", mText1);
}

void UIPokekdexPage2::Entered() {
  for (const auto& [id, monster] : monsterConfigMgr::Instance()) {
    // Several monster rows can share a book id, and the first one reached gives the entry its
    // order. A row with book id 0 stays out of the book.
    if (monster.bookId != 0 && !IsExist(monster.bookId)) {
      entries_.emplace(monster.bookOrder, monster.bookId);
    }
  }
  Load();
}

bool UIPokekdexPage2::IsExist(int bookId) const {
  return std::ranges::any_of(entries_, [&](const auto& entry) { return entry.second == bookId; });
}

void UIPokekdexPage2::Load() {
  std::vector<Node*> cells;
  for (const auto& [order, bookId] : entries_) {
    UIPokekdexPage2Item* cell = UIPokekdexPage2Item::createNode();
    cell->Show(bookId);
    // A monster not yet met is shown as one.
    cell->SetOnTap([this, cell] {
      // Before the first tap there is no selected cell to put out. Tapping the same cell again
      // turns its highlight off and straight on, so it stays lit.
      if (selected_.running()) selected_.get()->ShowSelected(false);
      selected_ = cell;
      cell->ShowSelected(true);
      DoSelect(cell->tag());
    });
    cells.push_back(cell);
  }
  mContainer->setItems(cells, UIPokekdexPage2Item::kColumns, {});
  UpdateLable(mCount, static_cast<int>(DataManager::Instance().monstersMet.size()),
              static_cast<int>(cells.size()));
}

void UIPokekdexPage2::DoSelect(int bookId) {
  // The old figure goes first in either case, since an unknown monster leaves the stage empty.
  mAniContainer->removeAllChildren();
  if (bookId < 1) {
    for (Label* label : {mName, mIntro, mText0, mText1}) label->setText("???");
    return;
  }

  const monstermenuConfig& entry = monstermenuConfigMgr::Instance().Get(bookId);
  mName->setText(entry.name);
  mIntro->setText(entry.desc);
  mText0->setText(entry.habitat);
  mText1->setText(entry.attackStyle);

  // The book id is also used as the id of the monster row whose model is drawn.
  const std::string model = std::to_string(monsterConfigMgr::Instance().Get(bookId).modelId);
  ShowOnStage(*MyArmature::create(nullptr, mAniContainer, 0, 0, {}, model, 1.f, "stand", true));
}
