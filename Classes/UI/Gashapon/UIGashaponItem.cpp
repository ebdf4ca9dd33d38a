/*
 * Draws one prize as either a standing hero figure or a goods icon, with a caption. UpdateInfo
 * picks the route by the prize's kind; both hero routes end in ShowFigure, while goods are looked
 * up in the material table. The last number it takes is a count for goods but a record's index for
 * a drawn hero.
 */
#include "Classes/UI/Gashapon/UIGashaponItem.h"

#include <fmt/format.h>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Records.h"
#include "Classes/FSM/Hero.h"
#include "Classes/Services/GashaponHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/OpeningTouch.h"

void UIGashaponItem::Bind(Binder& b) {
  b.Member("mGlow", mGlow);
  b.Member("mFeet", mFeet);
  b.Member("mIcon", mIcon);
  b.Member("mText", mText);
}

void UIGashaponItem::Entered() {
  // UIGashapon's touch handler checks this hold, and keeps the prize up while it lasts.
  HoldOpeningTouch(*this);
}

void UIGashaponItem::UpdateInfo(int id, int kind, int amount) {
  switch (kind) {
    case RewardKind::SpecialHero: return ShowSpecialHero(id);
    case RewardKind::Hero: return ShowDrawnHero(id, amount);
    default: return ShowGoods(id, amount);
  }
}

void UIGashaponItem::ShowSpecialHero(int id) {
  const spheroConfig& hero = spheroConfigMgr::Instance().Get(id);
  ShowFigure(fmt::format("sphero{:02}", id), 0, hero.quality, hero.name);
}

void UIGashaponItem::ShowDrawnHero(int classId, int recordIndex) {
  // A negative index means no record; then, as when none is found, level, look, gender and quality
  // fall back to 0.
  const peopleInfo* drawn =
      recordIndex < 0 ? nullptr : GashaponHelper::Instance().GetPeopleInfo(recordIndex);
  const int level = drawn ? DataHelper::HeroLevelByExp(static_cast<float>(drawn->exp)) : 0;
  // Class 3 with gender 1 gives hero031.
  ShowFigure(fmt::format("hero{:02}{}", classId, drawn ? drawn->gender : 0),
             drawn ? drawn->variant : 0, drawn ? drawn->quality : 0,
             fmt::format("Lv.{}{}", level, heroConfigMgr::Instance().Get(classId).name));
}

void UIGashaponItem::ShowGoods(int id, int amount) {
  const materialConfig* material = DataHelper::FindMaterial(id);
  if (!material) return;
  UpdateFrame(mIcon, fmt::format("{}.png", id));
  constexpr int kPlain = 0;
  UpdateLableWithColor(mText, fmt::format("{}x{}", material->name, amount),
                       Hero::QualityColor(kPlain));
}

void UIGashaponItem::ShowFigure(const std::string& skeleton, int look, int quality,
                                std::string_view name) {
  constexpr float kFigureScale = 0.35f;
  MyArmature::create(nullptr, mFeet, 0, 0, {}, skeleton, kFigureScale, "stand", true)->Dress(look);
  UpdateLableWithColor(mText, name, Hero::QualityColor(quality));
  // Glow pictures count from 0, so quality 1 takes yf_guang0.png; quality 0 leaves the glow as it
  // was.
  if (quality > 0) UpdateFrame(mGlow, fmt::format("yf_guang{}.png", quality - 1));
}
