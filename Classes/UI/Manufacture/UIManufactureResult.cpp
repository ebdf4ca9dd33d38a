/*
 * Fills the result pop-up from an item id: the id's row gives the name and base stats, its quality
 * gives the name's colour and the factor on the stats. Bind has to tie the labels before Show
 * writes to them, and closing is announced through CraftEvents.
 */
#include "Classes/UI/Manufacture/UIManufactureResult.h"

#include <cmath>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Manufacture/CraftEvents.h"
#include "engine/audio/Audio.h"
#include "engine/base/Events.h"

void UIManufactureResult::Bind(Binder& b) {
  ResultPopup::Bind(b);
  b.Member("mAtk", mAtk);
  b.Member("mAtkM", mAtkM);
  b.Member("mDef", mDef);
  b.Member("mDefM", mDefM);
  b.Member("mHp", mHp);
  b.Member("mRestor", mRestor);
  b.Members("mPoint", mPoint);
}

void UIManufactureResult::Entered() {
  CloseOnFirstTouch();
  engine::Audio::instance().playEffect("daoJuHeCheng.mp3");
}

void UIManufactureResult::Show(int itemId, const Research::Points& points) {
  const itemConfig& item = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  ShowFramedProduct(mQuality, mIcon, itemId);
  UpdateLableWithColor(mText, item.name, Hero::QualityColor(ItemQualityOf(itemId)));

  const float factor = Tuning::Series("Material.QualityPointE"_tuning, ItemQualityOf(itemId));
  // The stat loses its fraction before scaling, and the product loses its own after: at a factor
  // of 1.5, 10.9 counts as 10 and shows 15, where scaling first would give 16.
  const auto showStat = [factor](Label* label, float stat) {
    UpdateAttrLable(label, static_cast<int>(std::trunc(stat) * factor));
  };
  showStat(mAtk, item.attack);
  showStat(mAtkM, item.magicAttack);
  showStat(mDef, item.defence);
  showStat(mDefM, item.magicDefence);
  showStat(mHp, item.hp);
  showStat(mRestor, item.restore);
  for (int grade = 0; grade < Research::kGrades; ++grade) UpdateLable(mPoint[grade], points[grade]);
}

void UIManufactureResult::OnClose() {
  // Posted ahead of Close, so the news goes out before the screen starts to close.
  engine::Events::instance().post(CraftEvents::kResultClosed);
  Close();
}
