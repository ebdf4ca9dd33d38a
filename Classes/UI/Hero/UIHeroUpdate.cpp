/*
 * Sets the shown adventurer at its present rank beside the next one, lists what the step takes,
 * and takes it. UpdateInfo draws the present side first, and the next side and the needs only
 * below the top rank. OnUpdate leaves the checking to HeroCare::Advance, then redraws and
 * announces the change.
 */
#include "Classes/UI/Hero/UIHeroUpdate.h"

#include <fmt/format.h>

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/FSM/HeroPreview.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/DoubleTap.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Hero/HeroEvents.h"

namespace {

constexpr std::string_view kJustAdvanced = "JustAdvanced";

}  // namespace

void UIHeroUpdate::Bind(Binder& b) {
  b.Member("mName", mName);
  b.Member("mLevel", mLevel);
  b.Members("mIcon", mIcon);
  b.Members("mQuality", mQuality);
  b.Members("mTitile", mTitile);
  attributes_[kNow].Bind(b, "0");
  attributes_[kNext].Bind(b, "1");
  b.Member("mStep", mStep);
  b.Member("mTopBg", mTopBg);
  b.Member("mNeedLevel", mNeedLevel);
  b.Member("mBar", mBar);
  b.Member("mBarNum", mBarNum);
  b.Member("mMIcon0", mMIcon0);
  b.Member("mMIconNum0", mMIconNum0);
  b.Member("mStudy", mStudy);
  b.LoggedButton("OnUpdate", &UIHeroUpdate::OnUpdate);
  b.Button("OnBtn0", &UIHeroUpdate::OnBtn0);
}

void UIHeroUpdate::UpdateInfo() {
  Hero* hero = Shown();
  if (!hero) return;
  const bool canRise = hero->quality < HeroCare::kTopQuality;
  mStudy->setEnabled(canRise);
  mStep->setVisible(canRise);
  mTopBg->setVisible(!canRise);
  mName->setText(hero->GetName());
  UpdateLable(mLevel, "Lv.%d", hero->level);
  ShowSide(kNow, *hero);
  // At the top rank there is no next side, and going on would ask for a quality above kTopQuality.
  if (!canRise) return;
  ShowSide(kNext, *hero);
  ShowNeeds(*hero);
}

void UIHeroUpdate::ShowSide(Side side, Hero& hero) {
  // The side serves as array index and as rank offset: kNow adds 0 and kNext adds 1, so quality 3
  // gives 3 and 4. The values of Side must stay as they are.
  const int quality = hero.quality + side;
  UpdateFrame(mIcon[side], hero.GetTxSFileName());
  UpdateFrame(mQuality[side], HeroDisplay::QualityFrame(quality));
  UpdateFrame(mTitile[side], HeroDisplay::RankRibbon(quality));
  attributes_[side].Show(HeroPreview::AtQuality(hero, quality));
}

void UIHeroUpdate::ShowNeeds(const Hero& hero) {
  // The row of the present quality describes the step up from it. Its nextQuality is both the
  // number shown and the one the building check is given.
  const qualityConfig& step = qualityConfigMgr::Instance().Get(hero.quality);
  const bool built =
      DataManager::Instance().IsBuildingExist(BuildingId::kAssociation, step.nextQuality);
  UpdateLableWithColor(mNeedLevel, std::to_string(step.nextQuality),
                       built ? kPlainColor : kBadColor);

  // The cast makes this a float division: 30 of 120 gives 0.25. Surplus reputation is passed on as
  // a ratio above 1, so 150 of 120 gives 1.25.
  UpdateBar(mBar, static_cast<float>(hero.reputation) / step.reputation);
  UpdateLableWithColor(mBarNum, fmt::format("{}/{}", hero.reputation, step.reputation),
                       hero.reputation >= step.reputation ? kPlainColor : kBadColor);

  // Kept for OnBtn0, which explains the emblem drawn last.
  emblemId_ = step.costItem1;
  UpdateFrame(mMIcon0, fmt::format("{}.png", emblemId_));
  UpdateItemLable(mMIconNum0, emblemId_, step.costCount1);
}

void UIHeroUpdate::OnUpdate(Sender, Event) {
  Hero* hero = Shown();
  if (!hero) return;
  // Mends a quick double tap taking two steps: its second touch took the next one, just shown.
  if (isScheduled(kJustAdvanced)) return;
  // The needs are checked against the stock itself, not the colours of the last redraw: an
  // emblem spent elsewhere since then would otherwise be taken without being there.
  const Refusal why = HeroCare::Advance(*hero);
  // At the top rank there is no step to take, and nothing to say.
  if (why == Refusal::Quietly()) return;
  // A refusal with a reason redraws too, so colours and counts that had gone stale are put right
  // before the reason appears.
  UpdateInfo();
  engine::Events::instance().post(HeroEvents::kChanged, hero->ID());
  if (why) return UITextTip::Show(why);
  // Set only after a step was taken, so a refused tap does not hold up the next one.
  scheduleOnce(kJustAdvanced, kDoubleTapInterval, [] {});
  UITextTip::ShowTip(TextCode::AdvanceDone);
}

void UIHeroUpdate::OnBtn0(Sender, Event) {
  // The id is 0 until ShowNeeds has run, for instance when the first adventurer shown is already
  // at the top rank.
  if (emblemId_ > 0) Helper::ShowGoodsInfo(Over(), emblemId_);
}
