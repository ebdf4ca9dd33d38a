/*
 * Draws one adventurer's cell and turns a tap on it into an event. UpdateItemInfo takes its
 * pictures from PicturesOf and remembers the ID that OnClick posts, while UpdateCurAttr separately
 * writes the value of the current sort.
 */
#include "Classes/UI/Hero/UIHeroItem_.h"

#include <fmt/format.h>

#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Hero/HeroEvents.h"
#include "Classes/UI/Hero/HeroSort.h"

UIHeroItem_::State UIHeroItem_::StateOf(const Hero& hero) {
  // The team is tested first, so an adventurer that is both in a team and resting shows kInTeam.
  if (hero.HasTeam()) return kInTeam;
  switch (hero.HeroState()) {
    case HeroStatus::Resting: return kResting;
    case HeroStatus::InChurch: return kInChurch;
    default: return kFree;
  }
}

void UIHeroItem_::Bind(Binder& b) {
  b.Member("mBtn", mBtn);
  b.Member("mQuality", mQuality);
  b.Member("mHead", mHead);
  b.Member("mStateSp", mStateSp);
  b.Member("mZhiYe", mZhiYe);
  b.Member("mSelect", mSelect);
  b.Member("mGuanZhu", mGuanZhu);
  b.Member("mCurAttr", mCurAttr);
  b.Button("OnClick", &UIHeroItem_::OnClick);
}

std::vector<std::string> UIHeroItem_::PicturesOf(const Hero* hero) {
  if (!hero) return {};
  // UpdateItemInfo reads these by index, so the order is fixed. The state's number goes into the
  // file name: a free adventurer gives mxz_s4.png, and renumbering State would change the badge.
  return {HeroDisplay::QualityFrame(hero->quality), hero->GetTxSFileName(),
          fmt::format("mxz_zy{}.png", hero->classId),
          fmt::format("mxz_s{}.png", static_cast<int>(StateOf(*hero)))};
}

void UIHeroItem_::UpdateItemInfo(const Hero* hero) {
  mBtn->setVisible(hero != nullptr);
  // PicturesOf returns an empty list for null, so the indexing below depends on this return.
  if (!hero) return;
  heroId_ = hero->ID();
  const std::vector<std::string> pictures = PicturesOf(hero);
  UpdateFrame(mQuality, pictures[0]);
  UpdateFrame(mHead, pictures[1]);
  UpdateFrame(mZhiYe, pictures[2]);
  UpdateFrame(mStateSp, pictures[3]);
  mGuanZhu->setVisible(hero->favourite > 0);
}

// A kind that no sort has writes nothing.
void UIHeroItem_::UpdateCurAttr(int sortKind, const Hero* hero) {
  if (!hero || sortKind < 0 || sortKind >= std::ssize(kHeroSorts)) return;
  const HeroSort& sort = kHeroSorts[static_cast<std::size_t>(sortKind)];
  UpdateLable(mCurAttr, sort.cellFormat, sort.value(*hero));
}

void UIHeroItem_::OnClick(Sender, Event) {
  engine::LogHandler("Click");
  engine::Events::instance().post(HeroEvents::kCellChosen, heroId_);
}
