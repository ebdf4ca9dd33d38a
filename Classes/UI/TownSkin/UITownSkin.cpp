#include "Classes/UI/TownSkin/UITownSkin.h"

#include "Classes/Data/Skins.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/TownSkin/UITownSkinItem2.h"

void UITownSkinItem1::Bind(Binder& b) {
  b.Member("mBtn", mBtn);
  b.Member("mName", mName);
  b.Member("mUsing", mUsing);
  b.Member("mLock", mLock);
  b.Button("OnSkin", &UITownSkinItem1::OnSkin);
}

void UITownSkinItem1::UpdateData(int skin) {
  mUsing->setVisible(Skins::IsInUse(skin));
  mLock->setVisible(!Skins::IsOwned(skin));
  if (!Skins::Exists(skin)) return;
  UpdateFrame(mBtn, Skins::Picture(skin, "1"), Skins::Picture(skin, "1_2"));
  mName->setText(Skins::Name(skin));
}

void UITownSkinItem1::OnSkin(Sender, Event) {
  if (!UITownSkinItem2::Self()) parent()->addChild(UITownSkinItem2::createNode(tag()));
}

void UITownSkin::Entered() {
  UpdateData();
  listen(TownEvent::kSkinChanged, [this](const EventData&) { UpdateData(); });
  // Skins bought from the store are told while a card is open.
  listen(StateEvent::kSkins, [this](const EventData&) {
    if (UITownSkinItem2::Self()) UpdateData();
  });
}

void UITownSkin::UpdateData() {
  for (Node* child : children()) {
    if (auto* card = dynamic_cast<UITownSkinItem1*>(child)) card->UpdateData(card->tag());
  }
}
