#include "Classes/UI/TownSkin/UITownSkin.h"

#include <string>
#include <vector>

#include "Classes/Data/Skins.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/TownSkin/UITownSkinItem2.h"

namespace {

// Each card shows its skin's picture, which its layout cannot name: the choice's button reads them
// ahead with the layout's own.
std::vector<std::string> CardPictures() {
  std::vector<std::string> pictures;
  pictures.reserve(Skins::kCount);
  for (int skin = 0; skin < Skins::kCount; ++skin) pictures.push_back(Skins::Picture(skin, "1"));
  return pictures;
}

const bool kCardPicturesReadWithLayout =
    engine::registerLayoutPictures(UITownSkinItem1::UsualLayout(), CardPictures);

}  // namespace

void UITownSkinItem1::Bind(Binder& b) {
  b.Member("mBtn", mBtn);
  b.Member("mName", mName);
  b.Member("mUsing", mUsing);
  b.Member("mLock", mLock);
  b.Button("OnSkin", &UITownSkinItem1::OnSkin);
}

void UITownSkinItem1::Loaded() {
  // The closer look is readied while the finger is down on the card, or from when the pointer
  // comes over it: its large picture would otherwise be decoded as it opens.
  const auto readyAhead = [this] { UITownSkinItem2::ReadyAhead(skin_); };
  mBtn->setOnPress(readyAhead);
  mBtn->setOnHover(readyAhead);
}

void UITownSkinItem1::Show(int skin) {
  skin_ = skin;
  UpdateData();
}

void UITownSkinItem1::UpdateData() {
  mUsing->setVisible(Skins::IsInUse(skin_));
  mLock->setVisible(!Skins::IsOwned(skin_));
  if (!Skins::Exists(skin_)) return;
  UpdateFrame(mBtn, Skins::Picture(skin_, "1"), Skins::Picture(skin_, "1_2"));
  mName->setText(Skins::Name(skin_));
}

void UITownSkinItem1::OnSkin(Sender, Event) {
  if (!UITownSkinItem2::Self()) parent()->addChild(UITownSkinItem2::createNode(skin_));
}

void UITownSkin::Entered() {
  for (Node* child : children()) {
    if (auto* card = dynamic_cast<UITownSkinItem1*>(child)) card->Show(/*skin=*/card->tag());
  }
  listen(TownEvent::kSkinChanged, [this](const EventData&) { UpdateData(); });
  // Skins bought from the store are told while a card is open.
  listen(StateEvent::kSkins, [this](const EventData&) {
    if (UITownSkinItem2::Self()) UpdateData();
  });
}

void UITownSkin::UpdateData() {
  for (Node* child : children()) {
    if (auto* card = dynamic_cast<UITownSkinItem1*>(child)) card->UpdateData();
  }
}
