#include "Classes/UI/NewTeam/UITeam2.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/NewTeam/HeroActionDlg.h"
#include "Classes/UI/NewTeam/HeroTableView.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "Classes/UI/NewTeam/UITeamHeroFilter.h"
#include "Classes/UI/NewTeam/UITeamHeroGroup.h"
#include "Classes/UI/NewTeam/UITeamHeroInfo.h"
#include "Classes/Util/Format.h"

namespace {

constexpr Size kCardSize{256, 376};
constexpr Color kRefusedTint{150, 150, 150};

}  // namespace

void UITeam2::Bind(Binder& b) {
  b.Member("mGroup", mGroup);
  b.Member("mFilter", mFilter);
  b.Member("mContainer", mContainer);
  b.Member("mShow", mShow);
  b.Member("mNobody", mNobody);
  b.Member("mQualitySfx", mQualitySfx);
  b.Members("mStar", mStar);
  b.Member("mBtnState", mBtnState);
  b.Member("mMaxHeroCount", mMaxHeroCount);
  b.Member("mZhanDouLi", mZhanDouLi);
  b.Member("mHint", mHint);
  b.Member("mBtnLike", mBtnLike);
  b.Button("OnInfo", &UITeam2::OnInfo);
  b.Button("OnBtnState", &UITeam2::OnBtnState);
  b.Button("OnSave", &UITeam2::OnSave);
  b.Button("OnLike", &UITeam2::OnLike);
  b.Button("OnStep", [](Sender sender, Event) {
    if (HeroTableView* carousel = HeroTableView::Self()) carousel->Step(sender.tag());
  });
}

void UITeam2::Entered() {
  mGroup->DoSelectTeam(0);
  mGroup->DoSelectGroup(0);
  mFilter->UpdateTypeCheck(UITeamHeroFilter::kAny);
  mFilter->UpdateQualityCheck(UITeamHeroFilter::kAny);
  // The town runs on, and the button must say what a press would do.
  schedule("mBtnState", 1.f, [this] { UpdateBtnState(heroId_); });
}

void UITeam2::Leaving() {
  DataManager::Instance().Save();
}

void UITeam2::LoadHero(int classFilter, int qualityFilter, bool likedOnly) {
  std::vector<int> ids;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (hero->IsDismissed() || (likedOnly && hero->favourite == 0)) continue;
    if (classFilter != UITeamHeroFilter::kAny && ClassOption(hero->classId) != classFilter)
      continue;
    if (qualityFilter != UITeamHeroFilter::kAny && hero->quality != qualityFilter + 1) continue;
    ids.push_back(id);
  }
  mShow->setVisible(!ids.empty());
  mNobody->setVisible(ids.empty());
  mContainer->removeAllChildren();
  mContainer->addChild(HeroTableView::Load(ids, kCardSize));
}

void UITeam2::HeroChanged(int heroId) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return;
  heroId_ = heroId;
  ShowQualityStars(mStar, hero->quality);
  UpdateFrame(mQualitySfx, Helper::Format("nt203%d.png", 14 + hero->quality));
  UpdateBtnState(heroId);
  UpdateZhanDouLi(*hero, mZhanDouLi);
  OnLike(nullptr, Event::Code);
}

void UITeam2::UpdateZhanDouLi(Hero& hero, Label* label) {
  UpdateLable(label, hero.BattleScore());
}

UITeam2::Action UITeam2::WishFor(const Hero& hero) const {
  if (mGroup->IsInSelectedGroup(hero.ID())) return Action::Leave;
  if (mGroup->CurGroupIndex(hero.ID()) != -1) return Action::Move;
  switch (hero.HeroState()) {
    case HeroStatus::Fighting: return Action::Recall;
    case HeroStatus::Resting: return Action::Wake;
    case HeroStatus::InChurch: return Action::Revive;
    default: return Action::Join;
  }
}

UITeam2::Choice UITeam2::ChoiceFor(const Hero& hero) const {
  const Action action = WishFor(hero);
  const int team = DataManager::Instance().GetTeamIndex(hero.ID());
  if (hero.IsDismissed()) return {action, "team.left-town"};
  if (team != -1 && team != mGroup->CurrentTeam()) return {action, "team.in-other"};
  // Taking a member out on the road would leave the rest waiting for ever.
  if ((action == Action::Leave || action == Action::Move) && Dispatch::IsOut(team)) {
    return {action, "team.out"};
  }
  if (action == Action::Join && mGroup->IsMaxHero()) return {action, "team.full"};
  if ((action == Action::Join || action == Action::Move) && !mGroup->Jion(hero.ID(), false)) {
    return {action, "team.line-full"};
  }
  return {action};
}

void UITeam2::UpdateBtnState(int heroId) {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  Paint(hero ? ChoiceFor(*hero) : Choice{Action::Join, "team.left-town"});
  if (HeroTableView* carousel = HeroTableView::Self()) carousel->UpdateCardState(heroId);
}

void UITeam2::Paint(const Choice& choice) {
  const auto face = [this](const char* picture, const char* key) {
    UpdateFrame(mBtnState, picture);
    mBtnState->title().setText(caption(key));
  };
  switch (choice.action) {
    case Action::Join:
    case Action::Move: mGroup->UpdateJionBtn(mBtnState, choice.action == Action::Move); break;
    case Action::Leave: face("nt20320.png", "team.leave"); break;
    case Action::Recall: face("nt20311.png", "team.recall"); break;
    case Action::Wake: face("nt20313.png", "team.wake"); break;
    case Action::Revive: face("nt20312.png", "team.revive"); break;
  }
  mBtnState->setColor(choice.refusal ? kRefusedTint : kPlainColor);
  UpdateLable(mHint, caption(choice.refusal ? choice.refusal : "team.help"));
}

void UITeam2::OnBtnState(Sender sender, Event) {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_);
  if (!sender || !hero) return;
  const Choice choice = ChoiceFor(*hero);
  if (choice.refusal) return UITextTip::ShowTip(caption(choice.refusal));

  const Action action = choice.action;
  if (action == Action::Recall || action == Action::Wake || action == Action::Revive) {
    // The dialog is a child of the editor, and so cannot outlive it.
    return OfferHeroAction(*hero, this, [this] { Commit(); });
  }
  if (action != Action::Join) mGroup->Leave(heroId_, true);
  if (action != Action::Leave) mGroup->Jion(heroId_, true);
  Commit();
}

void UITeam2::Commit() {
  OnSave(nullptr, Event::UpInside);
  UpdateBtnState(heroId_);
}

void UITeam2::OnSave(Sender sender, Event) {
  if (sender) UITextTip::ShowTip(TextCode::Saved);
  mGroup->Save(mGroup->CurrentTeam());
}

void UITeam2::OnLike(Sender sender, Event) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_);
  if (!hero) return;
  if (sender) hero->favourite = (hero->favourite + 1) % 2;
  UpdateFrame(mBtnLike, hero->favourite > 0 ? "nt_20204.png" : "nt_20203.png");
}

void UITeam2::OnInfo(Sender, Event) {
  if (!UITeamHeroInfo::Self()) UITeamHeroInfo::Open(this)->UpdateHeroInfo(heroId_);
}
