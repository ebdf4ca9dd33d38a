/*
 * Fills a panel with the details of one adventurer. UpdateHeroInfo() looks the adventurer up once,
 * writes the simple labels and pictures itself and hands the rest to one helper for each section.
 * The values are those of the moment of the call, and nothing here refreshes them later, so a
 * change shows only after another call.
 */
#include "Classes/UI/NewTeam/UITeamHeroInfo.h"

#include "Classes/Config/HeroTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/FSM/HeroPreview.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UISKillInfo.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr std::size_t kTalentPlaces = 3;
constexpr Size kTalentSize{77, 77};

void ShowGauge(Sprite* bar, Label* label, int have, int of) {
  // A maximum of zero or less gives an empty bar instead of a division by zero. The casts keep the
  // fraction: 30 of 120 fills 0.25, where whole division would give 0.
  UpdateBar(bar, of > 0 ? static_cast<float>(have) / static_cast<float>(of) : 0.f);
  UpdateLable(label, have, of);
}

}  // namespace

void UITeamHeroInfo::Bind(Binder& b) {
  b.Member("mHeroLv", mHeroLv);
  b.Member("mHeroName", mHeroName);
  b.Member("mZhiYe", mZhiYe);
  b.Member("mPortrait", mPortrait);
  b.Member("mHeroQuality", mHeroQuality);
  b.Member("mHeroType", mHeroType);
  b.Member("mXpBar", mXpBar);
  b.Member("mXpBarNum", mXpBarNum);
  b.Member("mStrengthBar", mStrengthBar);
  b.Member("mStrengthBarNum", mStrengthBarNum);
  b.Members("mAttr", mAttr);
  b.Members("mAttrE", mAttrE);
  b.Members("mEquQuality", mEquQuality);
  // The layout names the fifth place's icon mEq4.
  constexpr const char* kEquNames[] = {"mEqu0", "mEqu1", "mEqu2", "mEqu3", "mEq4", "mEqu5"};
  // The names are matched to the places by index, so the list needs one for each place, in order.
  for (std::size_t place = 0; place < mEqu.size(); ++place) b.Member(kEquNames[place], mEqu[place]);
  b.Members("mStar", mStar);
  b.Member("mContainer0", mContainer0);
  b.LoggedButton("OnClose", &UITeamHeroInfo::OnClose);
}

void UITeamHeroInfo::Entered() {
  // The panel is taken to be the container's parent, so moving the container in the layout changes
  // which presses count as outside.
  CloseOnPressOutside(mContainer0->parent());
}

void UITeamHeroInfo::UpdateHeroInfo(int heroId) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  // An unknown id leaves the panel as it stands.
  if (!hero) return;
  UpdateLable(mHeroLv, "Lv.%d", hero->level);
  UpdateLable(mHeroName, hero->GetName());
  UpdateLable(mZhiYe, heroConfigMgr::Instance().Get(hero->classId).name);
  ShowQualityStars(mStar, hero->quality);
  UpdateFrame(mPortrait, hero->GetTxBFileName());
  UpdateFrame(mHeroQuality, HeroDisplay::RankRibbon(hero->quality));
  UpdateFrame(mHeroType, ClassOptionPicture(ClassOption(hero->classId), true));
  ShowAttributes(*hero);
  ShowEquipment(*hero);
  ShowExperience(*hero);
  ShowFatigue(*hero);
  UpdateView0(*hero);
}

void UITeamHeroInfo::ShowAttributes(Hero& hero) {
  // The order here decides which attribute each label shows. mAttr and mAttrE are walked with the
  // same index, so neither may hold more entries than this list.
  static constexpr int HeroAttr::*kShown[] = {&HeroAttr::attack,       &HeroAttr::defence,
                                              &HeroAttr::restore,      &HeroAttr::magicAttack,
                                              &HeroAttr::magicDefence, &HeroAttr::maxHp};
  const HeroAttr bare = HeroPreview::Bare(hero);
  const HeroAttr equipped = HeroPreview::Equipped(hero);
  for (std::size_t i = 0; i < mAttr.size(); ++i) {
    UpdateLable(mAttr[i], bare.*kShown[i]);
    // The second label shows only what the equipment adds: 100 bare and 130 equipped give 30.
    UpdateAttrLable(mAttrE[i], equipped.*kShown[i] - bare.*kShown[i]);
  }
}

void UITeamHeroInfo::ShowEquipment(const Hero& hero) {
  for (const auto& [place, item] : hero.equipment) {
    // The place is used as an index into both arrays, so one outside them is skipped. A skipped
    // place keeps what it showed before.
    if (place < 0 || place >= std::ssize(mEqu) || !DataHelper::BelongsInBag(item)) continue;
    Helper::UpdateGoods(mEquQuality[place], mEqu[place], item);
  }
}

void UITeamHeroInfo::ShowExperience(const Hero& hero) {
  const auto [earned, needed] = HeroCare::ProgressOf(hero);
  ShowGauge(mXpBar, mXpBarNum, earned, needed);
}

void UITeamHeroInfo::ShowFatigue(const Hero& hero) {
  ShowGauge(mStrengthBar, mStrengthBarNum, hero.fatigue, DataHelper::FatigueMax());
  // The colour comes from the adventurer's own test, not from how full the bar is.
  UpdateFrame(mStrengthBar, hero.IsNeedFatigue() ? "kit_bar_red.png" : "kit_bar_green.png");
}

void UITeamHeroInfo::UpdateView0(const Hero& hero) {
  // One button for each talent, then empty places up to three: one talent is followed by two empty
  // places, while four talents give four buttons and none.
  std::vector<Node*> places;
  for (const auto& [id, level] : hero.talents) {
    // The talent's id names its picture. The handler keeps its own copy of the id, since it runs
    // after the loop is over.
    places.push_back(make<Button>(std::to_string(id) + ".png", [this, id = id](Sender, Event) {
      HeroDisplay::ShowTalentInfo(this, id);
      // A tap on another talent shows that one in place of this.
      if (UISKillInfo* tip = UISKillInfo::Self()) tip->PassTapsTo(mContainer0);
    }));
  }
  while (places.size() < kTalentPlaces) places.push_back(make<Sprite>("jn_empty0.png"));
  // Talents and empty places get one size, whatever the size of their pictures, so the row stays
  // even.
  for (Node* place : places) place->setSize(kTalentSize);
  mContainer0->setItems(places, 1, {16, 0});
}
