/*
 * Shows one skin up close and can have its pictures readied before it opens. ButtonPictures serves
 * both the readying and UpdateDate, so what is uploaded early is what the button then shows. Name
 * and picture are drawn once on entering, while the button is redrawn whenever kSkins is posted.
 */
#include "Classes/UI/TownSkin/UITownSkinItem2.h"

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/Skins.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/render/Texture.h"

UITownSkinItem2* UITownSkinItem2::createNode(int skin) {
  UITownSkinItem2* look = createNode();
  // Set before the caller adds the node to a parent, since Entered reads it.
  look->skin_ = skin;
  return look;
}

namespace {

// The button's pictures, as UpdateDate shows them for the skin.
std::vector<std::string> ButtonPictures(int skin) {
  // Two pictures for a skin not owned, three for an owned one, so index 2 may be read only once
  // ownership is settled.
  if (!Skins::IsOwned(skin)) return {"ui_zhuangban_scgm_1.png", "ui_zhuangban_scgm_2.png"};
  return {"ui_zhuangban_sy_1.png", "ui_zhuangban_sy_2.png", "kit_btn_grey.png"};
}

}  // namespace

std::vector<std::string> UITownSkinItem2::PicturesOf(int skin) {
  std::vector<std::string> pictures = engine::layoutPictures(UsualLayout());
  if (Skins::Exists(skin)) pictures.push_back(Skins::Picture(skin, "2"));
  for (std::string& picture : ButtonPictures(skin)) pictures.push_back(std::move(picture));
  return pictures;
}

void UITownSkinItem2::ReadyAhead(int skin) {
  engine::TextureCache::instance().uploadAhead(PicturesOf(skin));
}

void UITownSkinItem2::Bind(Binder& b) {
  b.Member("mTitle", mTitle);
  b.Member("mTownSkin", mTownSkin);
  b.Member("mIntroText", mIntroText);
  b.Member("mBt0", mBt0);
  b.Button("OnUse", &UITownSkinItem2::OnUse);
  b.Button("OnCancel", &UITownSkinItem2::OnCancel);
}

void UITownSkinItem2::Entered() {
  if (Skins::Exists(skin_)) {
    mTitle->setText(Skins::Name(skin_));
    UpdateFrame(mTownSkin, Skins::Picture(skin_, "2"));
  }
  // Skins count from 0 but the table's rows from 1: skin 2 reads row 3.
  mIntroText->setText(skinConfigMgr::Instance().Get(skin_ + 1).intro);
  UpdateDate();
  listen(StateEvent::kSkins, [this](const EventData&) { UpdateDate(); });
}

void UITownSkinItem2::UpdateDate() {
  const std::vector<std::string> pictures = ButtonPictures(skin_);
  UpdateFrame(mBt0, pictures[0], pictures[1]);
  if (!Skins::IsOwned(skin_)) {
    mBt0->title().setCaption("skin.buy");
    return;
  }
  const bool inUse = Skins::IsInUse(skin_);
  mBt0->setPicture(pictures[2], Button::State::Disabled);
  mBt0->title().setCaption(inUse ? "skin.using" : "skin.use");
  mBt0->setEnabled(!inUse);
}

void UITownSkinItem2::OnUse(Sender, Event) {
  if (!Skins::IsOwned(skin_)) {
    // The look stays open, so a purchase that posts kSkins turns this button from buying to using.
    UIBigShop::OpenAt(StoreTab::kBundles);
    return;
  }
  // A result that tests false means the skin was taken into use, and only then is the choice of
  // skins told to redraw its cards. The look closes either way.
  if (!TownActions::UseSkin(skin_)) engine::Events::instance().post(TownEvent::kSkinChanged, skin_);
  Close();
}
