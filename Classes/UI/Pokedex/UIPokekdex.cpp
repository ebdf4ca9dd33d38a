/*
 * Runs the book's tabs and swaps the page below them. Open stores the wanted tab in the book's tag
 * and Entered reads it back; from then on the opening tab and the four buttons go the same way,
 * through ShowTab, which highlights a button, empties the container and opens the page in it.
 */
#include "Classes/UI/Pokedex/UIPokekdex.h"

#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/UI/Pokedex/UIPokekdexPage0.h"
#include "Classes/UI/Pokedex/UIPokekdexPage1.h"
#include "Classes/UI/Pokedex/UIPokekdexPage2.h"
#include "Classes/UI/Pokedex/UIPokekdexPage3_2.h"

void UIPokekdex::Bind(Binder& b) {
  b.Member("mPageContainer", mPageContainer);
  b.Members("mBtn", mBtn);
  b.LoggedButton("OnBtn0", &UIPokekdex::OnBtn0);
  b.LoggedButton("OnBtn1", &UIPokekdex::OnBtn1);
  b.LoggedButton("OnBtn2", &UIPokekdex::OnBtn2);
  b.LoggedButton("OnBtn3", &UIPokekdex::OnBtn3);
  b.LoggedButton("OnBack", &UIPokekdex::OnBack);
}

UIPokekdex* UIPokekdex::Open(Node* parent, Tab tab) {
  UIPokekdex* book = createNode();
  // Set before addChild, so the tag is in place whenever Entered runs.
  book->setTag(static_cast<int>(tab));
  return parent->addChild(book);
}

// The book's own tag picks the tab it opens on, so a layout whose root carries one opens there
// too; any tag that is no tab's opens the first.
void UIPokekdex::Entered() {
  const int tag = this->tag();
  // kResidents is the last tab and so the upper bound: tags 0 to 3 pass, while -1 and 4 fall back
  // to the heroes. A tab added after it needs this bound moved and mBtn enlarged.
  const bool isTab = tag >= 0 && tag <= static_cast<int>(Tab::kResidents);
  ShowTab(isTab ? static_cast<Tab>(tag) : Tab::kHeroes);
}

void UIPokekdex::SetSelected(Sender tab) {
  // Goes over all the buttons, so the one highlighted before goes dark in the same pass.
  for (Button* button : mBtn) button->setHighlighted(button == tab.node());
}

void UIPokekdex::ShowTab(Tab tab) {
  // The tab's number is the index of its button, so the order of Tab and that of mBtn must stay
  // the same.
  SetSelected(mBtn[static_cast<int>(tab)]);
  mPageContainer->removeAllChildren();
  switch (tab) {
    case Tab::kHeroes: UIPokekdexPage0::Open(mPageContainer); return;
    case Tab::kFormulas: UIPokekdexPage1::Open(mPageContainer); return;
    case Tab::kMonsters: UIPokekdexPage2::Open(mPageContainer); return;
    case Tab::kResidents:
      if (UIPokekdexPage3_2::Self()) return;
      // This page is told from here what to list, whereas UIPokekdexPage0 loads itself on entry.
      UIPokekdexPage3_2::Open(mPageContainer)
          ->LoadItems(Npc::kHotel, UIPokekdexPage3_2::Setting::kBookPage);
      return;
  }
}

void UIPokekdex::OnBtn0(Sender, Event) {
  ShowTab(Tab::kHeroes);
}

void UIPokekdex::OnBtn1(Sender, Event) {
  ShowTab(Tab::kFormulas);
}

void UIPokekdex::OnBtn2(Sender, Event) {
  ShowTab(Tab::kMonsters);
}

void UIPokekdex::OnBtn3(Sender, Event) {
  ShowTab(Tab::kResidents);
}
