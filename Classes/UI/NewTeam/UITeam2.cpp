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
  b.Member("mQualitySfx", mQualitySfx);
  b.Members("mStar", mStar);
  b.Member("mBtnState", mBtnState);
  b.Member("mMaxHeroCount", mMaxHeroCount);
  b.Member("mZhanDouLi", mZhanDouLi);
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
  // The town runs on behind the editor: without this a rest or a church stay that has ended
  // would still offer to be paid for.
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
  mContainer->removeAllChildren();
  mContainer->addChild(HeroTableView::Load(ids, kCardSize));
}

void UITeam2::HeroChanged(int heroId) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (hero) {
    heroId_ = heroId;
    ShowQualityStars(mStar, hero->quality);
    if (hero->quality >= 1 && hero->quality <= 5) {
      UpdateFrame(mQualitySfx, Helper::Format("nt203%d.png", 14 + hero->quality));
    }
    UpdateBtnState(heroId);
    UpdateZhanDouLi(*hero, mZhanDouLi);
  }
  shownId_ = hero ? heroId : -1;
  OnLike(nullptr, Event::Code);
}

void UITeam2::UpdateZhanDouLi(Hero& hero, Label* label) {
  UpdateLable(label, hero.BattleScore());
}

UITeam2::Action UITeam2::WishFor(const Hero* hero) const {
  if (!hero) return Action::Join;
  if (mGroup->IsInSelectedGroup(hero->ID())) return Action::Leave;
  if (mGroup->CurGroupIndex(hero->ID()) != -1) return Action::Move;
  switch (hero->HeroState()) {
    case HeroStatus::Fighting: return Action::Recall;
    case HeroStatus::Resting: return Action::Wake;
    case HeroStatus::InChurch: return Action::Revive;
    default: return Action::Join;
  }
}

UITeam2::Choice UITeam2::ChoiceFor(const Hero* hero) const {
  const Action action = WishFor(hero);
  const int team = hero ? DataManager::Instance().GetTeamIndex(hero->ID()) : -1;
  if (team != -1 && team != mGroup->CurrentTeam()) return {action, true};
  // A leader or member taken out of a team on the road would strand the rest out of town, with
  // the mission never ending.
  if ((action == Action::Leave || action == Action::Move) && Dispatch::IsOut(team)) {
    return {action, true};
  }
  if (action == Action::Join) {
    return {action, mGroup->IsMaxHero() || !mGroup->Jion(hero ? hero->ID() : -1, false)};
  }
  return {action, false};
}

void UITeam2::UpdateBtnState(int heroId) {
  Paint(ChoiceFor(EntityManager::Instance().GetEntityFromID(heroId)));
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
  mBtnState->setColor(choice.refused ? kRefusedTint : kPlainColor);
}

void UITeam2::OnBtnState(Sender sender, Event) {
  if (!sender) return;
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_);
  const Choice choice = ChoiceFor(hero);
  // A grey button does nothing but keep the team as it stands.
  if (choice.refused) return Commit();

  const Action action = choice.action;
  if (action == Action::Move && !mGroup->Jion(heroId_, false)) return Commit();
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
  Hero* hero = EntityManager::Instance().GetEntityFromID(shownId_);
  if (!hero) return;
  if (sender) hero->favourite = (hero->favourite + 1) % 2;
  UpdateFrame(mBtnLike, hero->favourite > 0 ? "nt_20204.png" : "nt_20203.png");
}

void UITeam2::OnInfo(Sender, Event) {
  if (!UITeamHeroInfo::Self()) UITeamHeroInfo::Open(this)->UpdateHeroInfo(heroId_);
}
