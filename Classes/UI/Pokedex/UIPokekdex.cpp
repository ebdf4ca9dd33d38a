#include "Classes/UI/Pokedex/UIPokekdex.h"

#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/UI/Pokedex/UIPokekdexPage0.h"
#include "Classes/UI/Pokedex/UIPokekdexPage1.h"
#include "Classes/UI/Pokedex/UIPokekdexPage2.h"
#include "Classes/UI/Pokedex/UIPokekdexPage3_2.h"

void UIPokekdex::Bind(Binder& b) {
  b.Member("mPageContainer", mPageContainer);
  b.Members("mBtn", mBtn);
  b.Button("OnBtn0", &UIPokekdex::OnBtn0);
  b.Button("OnBtn1", &UIPokekdex::OnBtn1);
  b.Button("OnBtn2", &UIPokekdex::OnBtn2);
  b.Button("OnBtn3", &UIPokekdex::OnBtn3);
  b.Button("OnBack", &UIPokekdex::OnBack);
}

void UIPokekdex::Entered() {
  const bool namesTab = tag() > 0 && tag() < std::ssize(mBtn);
  mBtn[namesTab ? tag() : 0]->send(Event::UpInside);
}

void UIPokekdex::SetSelected(Sender tab) {
  for (Button* button : mBtn) button->setHighlighted(button == tab.node());
}

void UIPokekdex::TurnTo(Sender tab) {
  SetSelected(tab);
  mPageContainer->removeAllChildren();
}

void UIPokekdex::OnBtn0(Sender tab, Event) {
  TurnTo(tab);
  UIPokekdexPage0::Open(mPageContainer);
}

void UIPokekdex::OnBtn1(Sender tab, Event) {
  TurnTo(tab);
  UIPokekdexPage1::Open(mPageContainer);
}

void UIPokekdex::OnBtn2(Sender tab, Event) {
  TurnTo(tab);
  UIPokekdexPage2::Open(mPageContainer);
}

void UIPokekdex::OnBtn3(Sender tab, Event) {
  TurnTo(tab);
  if (UIPokekdexPage3_2::Self()) return;
  UIPokekdexPage3_2::Open(mPageContainer)->LoadItems(Npc::kHotel, false);
}
