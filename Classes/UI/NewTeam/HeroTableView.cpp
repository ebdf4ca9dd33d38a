/*
 * Lays the adventurers' ids between blanks and lets a MyTableView scroll over the whole row.
 * Indices here count the blanks. The table reports a new index to HeroChanged, which posts that
 * entry's id as an event, while turning goes the other way, by telling the table which cell to put
 * at the left edge.
 */
#include "Classes/UI/NewTeam/HeroTableView.h"

#include <algorithm>

#include "Classes/UI/Common/MyTableView.h"
#include "Classes/UI/NewTeam/TeamEvents.h"
#include "Classes/UI/NewTeam/UITeamHeroCard.h"

HeroTableView* HeroTableView::Load(const std::vector<int>& heroIds, Size cellSize,
                                   BadgeOf badgeOf) {
  auto* view = make<HeroTableView>();
  view->badgeOf_ = std::move(badgeOf);
  if (!heroIds.empty()) {
    // Ids 7 and 8 become -9, -9, 7, 8, -9, -9. An empty list gets no blanks, so the table has no
    // cells at all.
    view->ids_.assign(2 * kBlanks, kBlankId);
    view->ids_.insert(view->ids_.begin() + kBlanks, heroIds.begin(), heroIds.end());
  }
  view->table_ = view->addChild(
      MyTableView::create({.cellSize = cellSize,
                           .count = [view] { return static_cast<int>(view->ids_.size()); },
                           .fill = [view](Node& cell, int index) { view->FillCell(cell, index); }},
                          {cellSize.width * MyTableView::kCellsInView, cellSize.height},
                          [view](int index) { view->HeroChanged(index); }));
  // Comes after ids_ and badgeOf_ are set, since filling a cell reads both.
  view->table_->reloadData();
  return view;
}

void HeroTableView::FillCell(Node& cell, int index) const {
  auto* card = cell.childByTag<UITeamHeroCard>(MyTableView::kCardTag);
  if (!card) {
    card = cell.addChild(UITeamHeroCard::createNode(), 0, MyTableView::kCardTag);
    card->setAnchor({0.5f, 0.5f});
    card->setPosition(card->size().center());
  }
  // Blanks are loaded too before being hidden, so badgeOf_ must accept kBlankId.
  card->Load(ids_[index], badgeOf_(ids_[index]));
  card->setScale(MyTableView::kOuterCardScale);
  card->setVisible(ids_[index] != kBlankId);
}

int HeroTableView::IndexOf(int heroId) const {
  const auto entry = std::ranges::find(ids_, heroId);
  return entry == ids_.end() ? -1 : static_cast<int>(entry - ids_.begin());
}

void HeroTableView::HeroChanged(int index) {
  if (index >= 0 && index < std::ssize(ids_)) {
    engine::Events::instance().post(TeamEvent::kHeroCentred, ids_[index]);
  }
}

void HeroTableView::ShowHero(int heroId) {
  const int index = IndexOf(heroId);
  // The table takes the left cell: the first adventurer, at index 2, is centred by cell 0.
  if (index != -1) table_->HeroChanged(index - kBlanks, false);
}

void HeroTableView::Step(int cards) {
  if (CanStep(cards)) {
    table_->HeroChanged(static_cast<int>(MyTableView::s_nCurIndex) - kBlanks + cards, false);
  }
}

bool HeroTableView::CanStep(int cards) const {
  // The left cell after the turn. From index 2, a step of -1 gives -1 and is refused; at the other
  // end the view must not pass the last blank.
  const int first = static_cast<int>(MyTableView::s_nCurIndex) - kBlanks + cards;
  return first >= 0 && first + MyTableView::kCellsInView <= std::ssize(ids_);
}

void HeroTableView::ShowFrom(int cell) {
  table_->HeroChanged(cell, false);
}

void HeroTableView::UpdateCardState(int heroId) {
  // Does nothing without a cell for the card; FillCell asks for the badge when it next fills one.
  if (Node* cell = table_->cellAt(IndexOf(heroId))) {
    cell->childByTag<UITeamHeroCard>(MyTableView::kCardTag)
        ->UpdateCardState(heroId, badgeOf_(heroId));
  }
}
