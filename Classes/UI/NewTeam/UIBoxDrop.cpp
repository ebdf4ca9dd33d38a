/*
 * Drops rewards without an amount, builds a cell for each of the rest and opens them as a strip
 * that closes on a press outside. Show fills the pop-up before adding it to the parent.
 */
#include "Classes/UI/NewTeam/UIBoxDrop.h"

#include <algorithm>

#include "Classes/UI/NewTeam/UIBoxDropItem.h"
#include "engine/widgets/ScrollView.h"

UIBoxDrop* UIBoxDrop::Show(std::vector<Reward> rewards, Node* parent) {
  std::erase_if(rewards, [](const Reward& reward) { return reward.amount <= 0; });
  if (rewards.empty() || !parent) return nullptr;
  UIBoxDrop* popUp = createNode();
  popUp->ShowItems(rewards);
  return parent->addChild(popUp);
}

void UIBoxDrop::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
}

void UIBoxDrop::Entered() {
  CloseOnPressOutside(mContainer->parent());
}

void UIBoxDrop::ShowItems(const std::vector<Reward>& rewards) {
  std::vector<Node*> cells;
  float width = 0.f;
  for (const Reward& reward : rewards) {
    UIBoxDropItem* cell = UIBoxDropItem::createNode();
    cell->Show(reward);
    // Three cells of 100 shrink a strip of 500 to 300, while seven leave it at 500.
    width += cell->size().width;
    cells.push_back(cell);
  }
  // A short strip shrinks about its middle, so that a lone reward is not left in a corner.
  mContainer->setSize({std::min(width, mContainer->size().width), mContainer->size().height});
  mContainer->setItems(cells, 1, {0, 0});
}
