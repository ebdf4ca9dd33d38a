/*
 * Looks up the item behind a formula to fill the card's labels and figures, and in a separate step
 * moves the card's background sideways to stand next to the tapped box.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage1ItemInfo.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIEquInfo.h"

void UIPokekdexPage1ItemInfo::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.Member("mName", mName);
  b.Member("mLevel", mLevel);
  b.Member("mTarget", mTarget);
  b.Member("mType", mType);
  b.Member("mPostion", mPostion);
  b.Member("mAtt", mAtt);
  b.Member("mAttM", mAttM);
  b.Member("mDef", mDef);
  b.Member("mDefM", mDefM);
  b.Member("mRestor", mRestor);
  b.Member("mHp", mHp);
  b.Member("mIntro", mIntro);
}

void UIPokekdexPage1ItemInfo::ShowInfo(int formulaId) {
  const itemConfig* item = itemConfigMgr::Instance().Find(ItemRowOf(formulaId));
  // An id without an item row leaves the labels as they were.
  if (!item) return;
  UpdateLableWithColor(mName, item->name, Hero::QualityColor(ItemQualityOf(formulaId)));
  UpdateLable(mLevel, "Lv.%d", item->level);
  mTarget->setText(item->category);
  mPostion->setText(item->slotName);
  mType->setText(item->className);
  mIntro->setText("        " + item->desc);

  UIEquInfo::Stats::Of(formulaId).Show(mHp, mRestor, mAtt, mDef, mAttM, mDefM);
}

void UIPokekdexPage1ItemInfo::PlaceBeside(const Rect& box) {
  const float width = mBg->size().width;
  // The x set below is the background's centre, half a width off the box's edge. On a stage 1000
  // wide with a card of 300, a box ending at 600 fits (900) and puts the centre at 750; a box from
  // 700 to 800 does not (1100), so the centre goes to 550.
  const bool fitsRight = box.right() + width <= engine::kStageSize.width;
  mBg->setX(fitsRight ? box.right() + width / 2 : box.left() - width / 2);
}
