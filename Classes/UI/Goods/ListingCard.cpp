/*
 * Draws a listing's picture and name from its record, which must be set beforehand, taking both
 * from the item's row and the colour from its quality.
 */
#include "Classes/UI/Goods/ListingCard.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/Util/Format.h"

void ListingCard::BindCard(Binder& b) {
  b.Member("mGlow", mGlow);
  b.Member("mEquipmentShade0", mEquipmentShade0);
  b.Member("mEquipmentShade1", mEquipmentShade1);
  b.Member("mEquipment", mEquipment);
  b.Member("mName", mName);
  b.Member("mPrice", mPrice);
  b.Member("mSold", mSold);
}

std::string ListingCard::PictureOf(int itemId) {
  // Quality isn't part of the file name, so all qualities of an item share a picture.
  return Helper::Format("%d.png", ItemRowOf(itemId));
}

void ListingCard::ShowPictureAndName() {
  const int row = ItemRowOf(record->itemId);
  const Color color = Hero::QualityColor(ItemQualityOf(record->itemId));
  for (Sprite* sprite : {mEquipmentShade0, mEquipmentShade1, mEquipment}) {
    UpdateFrame(sprite, PictureOf(record->itemId));
  }
  // mEquipment is left out so that the item's picture keeps its own colours while the glow and
  // shades take the quality's.
  for (Sprite* light : {mGlow, mEquipmentShade0, mEquipmentShade1}) light->setColor(color);
  UpdateLableWithColor(mName, itemConfigMgr::Instance().Get(row).name, color);
}
