#include "Classes/UI/NewTeam/UITeam2.h"

#include <algorithm>
#include <iterator>

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroPreview.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/DoubleTap.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/MyTableView.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/NewTeam/HeroActionOffer.h"
#include "Classes/UI/NewTeam/HeroTableView.h"
#include "Classes/UI/NewTeam/TeamEvents.h"
#include "Classes/UI/NewTeam/TeamLooks.h"
#include "Classes/UI/NewTeam/UITeamHeroCard.h"
#include "Classes/UI/NewTeam/UITeamHeroFilter.h"
#include "Classes/UI/NewTeam/UITeamHeroGroup.h"
#include "Classes/UI/NewTeam/UITeamHeroInfo.h"
#include "Classes/Util/Format.h"

namespace {

constexpr Size kCardSize{256, 376};
constexpr Color kRefusedTint{150, 150, 150};
constexpr std::string_view kJustReleased = "JustReleased";
// The qualities that have a mark of their own.
constexpr int kLowestQuality = 1;
constexpr int kHighestQuality = 5;

// The adventurers that the carousel offers, in its order.
std::vector<int> OfferedHeroes(int classFilter, int qualityFilter, bool likedOnly) {
  std::vector<int> ids;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (hero->IsDismissed() || (likedOnly && hero->favourite == 0)) continue;
    if (classFilter != UITeamHeroFilter::kAny && ClassOption(hero->classId) != classFilter)
      continue;
    if (qualityFilter != UITeamHeroFilter::kAny && hero->quality != qualityFilter + 1) continue;
    ids.push_back(id);
  }
  return ids;
}

// The editor opens on the first cards of everybody, or of the favourites while only they are
// asked for, whose figures its layout cannot name.
std::vector<std::string> FirstFigures() {
  constexpr auto kShownFirst = MyTableView::kCellsInView - HeroTableView::kBlanks;
  std::vector<std::string> pictures;
  const bool likedOnly = UITeamHeroFilter::LikedOnly();
  for (const int id : OfferedHeroes(UITeamHeroFilter::kAny, UITeamHeroFilter::kAny, likedOnly)) {
    if (std::ssize(pictures) == kShownFirst) break;
    const auto picture =
        MyArmature::PictureOf(EntityManager::Instance().GetEntityFromID(id)->GetAniFileName(),
                              UITeamHeroCard::kFigureScale);
    if (picture) pictures.push_back(*picture);
  }
  return pictures;
}

// The button's faces for what it does to the chosen adventurer, but for a join or a move, which
// the team's panel gives.
constexpr const char* kLeaveFace = "nt20320.png";
constexpr const char* kRecallFace = "nt20311.png";
constexpr const char* kWakeFace = "nt20313.png";
constexpr const char* kReviveFace = "nt20312.png";

std::string QualityMark(int quality) {
  return Helper::Format("nt203%d.png", 14 + quality);
}

// The cards, the team's panel and the chosen adventurer's quality are shown by code too: chosen as
// the editor opened, their pictures held its first frame back.
std::vector<std::string> OpeningPictures() {
  std::vector<std::string> pictures = FirstFigures();
  std::ranges::copy(UITeamHeroCard::Pictures(), std::back_inserter(pictures));
  std::ranges::copy(UITeamHeroGroup::Pictures(), std::back_inserter(pictures));
  for (int quality = kLowestQuality; quality <= kHighestQuality; ++quality) {
    pictures.push_back(QualityMark(quality));
  }
  pictures.insert(pictures.end(), {kLeaveFace, kRecallFace, kWakeFace, kReviveFace});
  return pictures;
}

const bool kFiguresDecodedWithLayout =
    engine::registerLayoutPictures(UITeam2::UsualLayout(), OpeningPictures);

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
  b.Member("mStepBack", mStepBack);
  b.Member("mStepOn", mStepOn);
  b.LoggedButton("OnInfo", &UITeam2::OnInfo);
  b.LoggedButton("OnBtnState", &UITeam2::OnBtnState);
  b.LoggedButton("OnSave", &UITeam2::OnSave);
  b.LoggedButton("OnLike", &UITeam2::OnLike);
  b.Button("OnStep", [this](Sender sender, Event) {
    if (carousel_) carousel_->Step(sender.tag());
  });
}

UITeam2* UITeam2::Open(Node* parent, int team) {
  UITeam2* editor = createNode();
  editor->startTeam_ = team;
  return parent->addChild(editor);
}

void UITeam2::Entered() {
  ListenToParts();
  mGroup->DoSelectTeam(0);
  mGroup->DoSelectGroup(0);
  // The first list keeps to the favourites when they were asked for at an earlier opening.
  mFilter->UpdateTypeCheck(UITeamHeroFilter::kAny);
  mFilter->UpdateQualityCheck(UITeamHeroFilter::kAny);
  for (int team = 0; team < startTeam_; ++team) mGroup->Turn(1);
  // The town runs on behind the editor: without this a rest or a church stay that has ended
  // would still offer to be paid for.
  schedule("mBtnState", 1.f, [this] { UpdateBtnState(heroId_); });
}

void UITeam2::ListenToParts() {
  listen(TeamEvent::kHeroCentred, [this](const EventData& e) { HeroChanged(e.number); });
  listen(TeamEvent::kSlotTapped, [this](const EventData& e) {
    if (carousel_) carousel_->ShowHero(e.number);
  });
  listen(TeamEvent::kDraftShown, [this](const EventData& e) {
    UpdateLable(mMaxHeroCount, e.number, WorldActions::kMostMembers);
  });
  listen(TeamEvent::kChoiceChanged, [this](const EventData&) { UpdateBtnState(heroId_); });
  listen(TeamEvent::kFilterChanged, [this](const EventData&) {
    LoadHero(mFilter->ClassChosen(), mFilter->QualityChosen(), UITeamHeroFilter::LikedOnly());
  });
}

void UITeam2::Leaving() {
  DataManager::Instance().Save();
}

void UITeam2::LoadHero(int classFilter, int qualityFilter, bool likedOnly) {
  const std::vector<int> ids = OfferedHeroes(classFilter, qualityFilter, likedOnly);
  mShow->setVisible(!ids.empty());
  mContainer->removeAllChildren();
  // The new carousel tells who is in its middle before it is in place.
  carousel_ = nullptr;
  carousel_ = mContainer->addChild(HeroTableView::Load(
      ids, kCardSize, [group = mGroup](int heroId) { return group->BadgeTeam(heroId); }));
  ShowSteps();
}

void UITeam2::HeroChanged(int heroId) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (hero) {
    heroId_ = heroId;
    ShowQualityStars(mStar, hero->quality);
    if (hero->quality >= kLowestQuality && hero->quality <= kHighestQuality) {
      UpdateFrame(mQualitySfx, QualityMark(hero->quality));
    }
    UpdateBtnState(heroId);
    UpdateZhanDouLi(*hero, mZhanDouLi);
  }
  shownId_ = hero ? heroId : -1;
  ShowLike();
  ShowSteps();
}

void UITeam2::UpdateZhanDouLi(Hero& hero, Label* label) {
  UpdateLable(label, HeroPreview::BattleScore(hero));
}

void UITeam2::UpdateBtnState(int heroId) {
  Paint(mGroup->ChoiceFor(EntityManager::Instance().GetEntityFromID(heroId)));
  if (carousel_) carousel_->UpdateCardState(heroId);
}

void UITeam2::Paint(const WorldActions::TeamChoice& choice) {
  using WorldActions::TeamMove;
  const auto face = [this](const char* picture, const char* key) {
    UpdateFrame(mBtnState, picture);
    mBtnState->title().setText(caption(key));
  };
  switch (choice.move) {
    case TeamMove::Join:
    case TeamMove::Move: mGroup->UpdateJionBtn(mBtnState, choice.move == TeamMove::Move); break;
    case TeamMove::Leave: face(kLeaveFace, "team.leave"); break;
    case TeamMove::Recall: face(kRecallFace, "team.recall"); break;
    case TeamMove::Wake: face(kWakeFace, "team.wake"); break;
    case TeamMove::Revive: face(kReviveFace, "team.revive"); break;
  }
  mBtnState->setColor(choice.refused ? kRefusedTint : kPlainColor);
}

void UITeam2::ShowCardsFrom(int cell) {
  if (carousel_) carousel_->ShowFrom(cell);
}

void UITeam2::OnBtnState(Sender, Event) {
  // Mends a double tap on the question's Yes joining the adventurer it freed: the button had
  // turned into Join under its second touch.
  if (isScheduled(kJustReleased)) return;
  TakeChoice();
}

void UITeam2::TakeChoice() {
  using WorldActions::TeamMove;
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_);
  const WorldActions::TeamChoice choice = mGroup->ChoiceFor(hero);
  // A grey button does nothing but keep the team as it stands.
  if (choice.refused) return Commit();
  const TeamMove move = choice.move;
  if (move == TeamMove::Recall || move == TeamMove::Wake || move == TeamMove::Revive) {
    // The dialog is a child of the editor, and so cannot outlive it.
    return OfferHeroAction(*hero, this, [this] {
      Commit();
      scheduleOnce(kJustReleased, kDoubleTapInterval, [] {});
    });
  }
  mGroup->Make(move, heroId_);
  Commit();
}

void UITeam2::Commit() {
  mGroup->Save(mGroup->CurrentTeam());
  UpdateBtnState(heroId_);
}

void UITeam2::OnSave(Sender, Event) {
  UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::Saved));
  mGroup->Save(mGroup->CurrentTeam());
}

void UITeam2::OnLike(Sender, Event) {
  if (!WorldActions::ToggleFavourite(shownId_)) ShowLike();
}

void UITeam2::ShowLike() {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(shownId_);
  if (!hero) return;
  UpdateFrame(mBtnLike, hero->favourite > 0 ? "nt_20204.png" : "nt_20203.png");
}

void UITeam2::ShowSteps() {
  // Mends the arrows at the first and the last adventurer, which looked live and did nothing.
  // Before the new carousel is in place it tells who is in its middle; it is asked once it is.
  if (!carousel_) return;
  mStepBack->setEnabled(carousel_->CanStep(-1));
  mStepOn->setEnabled(carousel_->CanStep(1));
}

void UITeam2::OnInfo(Sender, Event) {
  if (!UITeamHeroInfo::Self()) UITeamHeroInfo::Open(this)->UpdateHeroInfo(heroId_);
}
