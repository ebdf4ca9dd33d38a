/*
 * Shows one adventurer on a card. Load() builds the figure and the name line, then leaves the
 * badge and the status icon to UpdateCardState(), which can also run alone when only those have
 * changed. The figure carries the adventurer's id as its tag, and the later refresh finds it by
 * that tag. Pictures() names its files through the same helpers that the card draws with, so the
 * two lists stay in step.
 */
#include "Classes/UI/NewTeam/UITeamHeroCard.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/Util/Format.h"
#include "engine/layout/LayoutRoot.h"

namespace {

constexpr Vec2 kMarkAlone{128, 334};
constexpr Vec2 kBadgeBeside{92, 334};
constexpr Vec2 kIconBeside{163, 334};

// Whatever is neither Fighting nor Resting gets the last picture, Free included, so callers test
// for Free first.
const char* StatusIcon(HeroStatus status) {
  if (status == HeroStatus::Fighting) return "nt20302.png";
  return status == HeroStatus::Resting ? "nt20301.png" : "nt20300.png";
}

// Team 0 gives nt20321.png and team 1 gives nt20322.png.
std::string BadgePicture(int team) {
  return Helper::Format("nt203%d.png", 21 + team);
}

}  // namespace

std::vector<std::string> UITeamHeroCard::Pictures() {
  std::vector<std::string> pictures = engine::layoutPictures(UsualLayout());
  for (int team = 0; team < DataManager::teamCount; ++team) pictures.push_back(BadgePicture(team));
  for (const HeroStatus status :
       {HeroStatus::Fighting, HeroStatus::Resting, HeroStatus::InChurch}) {
    pictures.emplace_back(StatusIcon(status));
  }
  return pictures;
}

void UITeamHeroCard::Bind(Binder& b) {
  b.Member("mHeroNode", mHeroNode);
  b.Member("mName", mName);
  b.Member("mState", mState);
  b.Member("mState1", mState1);
}

void UITeamHeroCard::Load(int heroId, int badgeTeam) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return;
  // Loading a card again would otherwise put a second figure on top of the first.
  mHeroNode->removeAllChildren();
  MyArmature::create(hero, mHeroNode, 0, heroId, {}, hero->GetAniFileName(), kFigureScale,
                     "standwithweapon", true);
  UpdateLableWithColor(
      mName,
      Helper::Format(Helper::TextFromCode(TextCode::HeroNameTag), hero->level, hero->GetName()),
      Hero::QualityColor(hero->quality));
  UpdateCardState(heroId, badgeTeam);
}

void UITeamHeroCard::UpdateCardState(int heroId, int badgeTeam) {
  // The badge depends on the team alone, so it is set even when the id finds no adventurer.
  mState->setVisible(badgeTeam != kNoBadge);
  if (badgeTeam != kNoBadge) UpdateFrame(mState, BadgePicture(badgeTeam));
  if (const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId)) {
    const HeroStatus status = hero->HeroState();
    mState1->setVisible(status != HeroStatus::Free);
    if (status != HeroStatus::Free) UpdateFrame(mState1, StatusIcon(status));
    // Out with a team or resting, the figure keeps the tint it has.
    Node* figure = mHeroNode->childByTag(heroId);
    if (figure && status == HeroStatus::InChurch) figure->setColor(Color{0, 0, 0});
    if (figure && status == HeroStatus::Free) figure->setColor(kPlainColor);
  }
  // Over the figure's head: one mark in the middle, or the badge and the icon side by side.
  const bool both = mState->isVisible() && mState1->isVisible();
  // Read after both marks are settled: a lone mark sits at x 128, a pair at 92 and 163.
  mState->setPosition(both ? kBadgeBeside : kMarkAlone);
  mState1->setPosition(both ? kIconBeside : kMarkAlone);
}
