/*
 * Turns a press on a tab button into a kTabChosen event with the button's index, and highlights
 * the buttons whose entry in StoreTab::kOfButton equals the tab passed to DoSelected.
 */
#include "Classes/UI/Pay/UIBigShopMenu.h"

#include "Classes/UI/Pay/StoreEvents.h"

void UIBigShopMenu::Bind(Binder& b) {
  b.Members("mBtn", mBtn);
  for (std::size_t i = 0; i < mBtn.size(); ++i) {
    b.LoggedButton("OnBtn" + std::to_string(i), [i](Sender, Event) {
      engine::Events::instance().post(StoreEvent::kTabChosen, static_cast<int>(i));
    });
  }
}

void UIBigShopMenu::DoSelected(int tab) {
  for (std::size_t i = 0; i < mBtn.size(); ++i) {
    mBtn[i]->setHighlighted(StoreTab::kOfButton[i] == tab);
  }
}
