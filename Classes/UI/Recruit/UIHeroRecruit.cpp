/*
 * Runs the recruitment screen directly on the town's candidate list: the cells and the open dialog
 * hold pointers into it, not copies. Both kinds of search go through Recruitment, which answers
 * with a Refusal or leaves new candidates in the list, and ShowRecruitHero then points the cells
 * at them. UpdateInfo redraws the counters on entry, after a search, on a hire and once a second.
 * It also renews the price that the next paid search hands over.
 */
#include "Classes/UI/Recruit/UIHeroRecruit.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Recruitment.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Recruit/RecruitEvents.h"
#include "Classes/UI/Recruit/UIHeroRecruitItem.h"
#include "Classes/UI/Recruit/UIHeroRecruitSelect.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Format.h"
#include "engine/base/Events.h"

namespace {

// How long the paid button rests, so that a double tap does not throw a find away.
constexpr float kSearchPause = 0.5f;
constexpr float kSpecialFindPause = 1.5f;

}  // namespace

void UIHeroRecruit::Bind(Binder& b) {
  b.Members("mHero", mHero);
  b.Member("mHeroCount", mHeroCount);
  b.Member("mNeedMoney", mNeedMoney);
  b.Member("mRecruitTime", mRecruitTime);
  b.Member("mCardNum", mCardNum);
  b.Member("mTimesLeft", mTimesLeft);
  b.Member("mFreeMark", mFreeMark);
  b.Member("mMoneyRefresh", mMoneyRefresh);
  b.LoggedButton("OnBack", &UIHeroRecruit::OnBack);
  b.Button("OnCoinRefresh", &UIHeroRecruit::OnCoinRefresh);
  b.LoggedButton("OnMoneyRefresh", &UIHeroRecruit::OnMoneyRefresh);
  b.Button("OnPokedex", &UIHeroRecruit::OnPokedex);
}

void UIHeroRecruit::Entered() {
  for (UIHeroRecruitItem* card : mHero) {
    card->SetOpen([this](UIHeroRecruitItem& shown, peopleInfo& candidate) {
      ShowCandidate(shown, candidate);
    });
  }
  ShowRecruitHero(DataManager::Instance().recruitCandidates);
  // Zero uses up no search; it only brings the label and the button in line with the allowance.
  UpdateTimesLeft(0);
  UpdateInfo();
  listen(RecruitEvents::kHired, [this](const EventData&) { UpdateInfo(); });
  schedule("UIHeroRecruit", 1.f, [this] { UpdateInfo(); });
}

void UIHeroRecruit::Leaving() {
  DataManager::Instance().Save();
}

void UIHeroRecruit::UpdateInfo() {
  const DataManager& town = DataManager::Instance();
  UpdateHeroCount(mHeroCount);
  UpdateRecruitTime(mRecruitTime);
  mFreeMark->setVisible(town.CalRecruitTime() == 0);
  // The quote is kept as well as shown, so that SearchForDiamonds passes on the same price that
  // the label displays.
  price_ = Recruitment::QuotePaidSearch();
  UpdateDiamondLable(mNeedMoney, price_);
  UpdateLable(mCardNum, town.GetHeroCard());
}

void UIHeroRecruit::ShowRecruitHero(std::vector<peopleInfo>& candidates) {
  // The cells and the dialog point into the list, so nothing of an earlier one may stay.
  UIHeroRecruitSelect::CloseIfOpen();
  // Candidates beyond the fourth get no cell, and cells beyond the last candidate get null. With
  // two candidates, cells 0 and 1 are filled, 2 and 3 let go of theirs, and the timeline "Show2"
  // plays.
  const int count = std::min(static_cast<int>(candidates.size()), kCells);
  for (int i = 0; i < kCells; ++i) Cell(i)->UpdateInfo(i < count ? &candidates[i] : nullptr);
  playTimeline(fmt::format("Show{}", count));
}

UIHeroRecruitItem* UIHeroRecruit::CandidateOnScreen(int index) {
  const int shown =
      std::min(static_cast<int>(DataManager::Instance().recruitCandidates.size()), kCells);
  // The bound is the number of candidates, not of cells, so a cell that holds null is not
  // returned.
  return Self() && index < shown ? Self()->Cell(index) : nullptr;
}

void UIHeroRecruit::ShowCandidate(UIHeroRecruitItem& card, peopleInfo& candidate) {
  UIHeroRecruitSelect::CloseIfOpen();
  UIHeroRecruitSelect* dialog = UIHeroRecruitSelect::createNode();
  // The card is held weakly, since the callback may run after it has gone. The candidate is held
  // by reference, which lasts only while the list is unchanged; that is why ShowRecruitHero closes
  // the dialog before it fills the cells.
  dialog->UpdateInfo(&candidate, [card = engine::Weak<UIHeroRecruitItem>(&card), &candidate] {
    if (UIHeroRecruitItem* marked = card.get()) marked->UpdateInfo(&candidate);
  });
  addChild(dialog, 1);
}

void UIHeroRecruit::SearchForFree() {
  DataManager& town = DataManager::Instance();
  if (const Refusal why = Recruitment::SearchForFree()) {
    UITextTip::Show(why);
  } else {
    ShowRecruitHero(town.recruitCandidates);
  }
  UpdateInfo();
  town.Save();
}

void UIHeroRecruit::SearchForDiamonds(PaidSearch search) {
  const bool players = search == PaidSearch::kPlayers;
  DataManager& town = DataManager::Instance();
  bool special = false;
  if (const Refusal why = Recruitment::SearchForDiamonds(special, price_)) {
    UITextTip::Show(why);
  } else {
    if (special) UITextTip::ShowTip(TextCode::SpecialHeroFound);
    // The special find's message comes first and the one about the cards waits 1.5 seconds behind
    // it. An ordinary find passes a delay of 0.
    if (players) UpdateCardNum(special ? kSpecialFindPause : 0.f);
    ShowRecruitHero(town.recruitCandidates);
  }
  // The button rests only where searches are not counted. Where they are, the allowance decides
  // whether it is enabled, and the end of a pause would enable it even with the allowance used up.
  if (!UpdateTimesLeft(1) && players) {
    mMoneyRefresh->setEnabled(false);
    scheduleOnce("pause", special ? kSpecialFindPause : kSearchPause,
                 [this] { mMoneyRefresh->setEnabled(true); });
  }
  UpdateInfo();
  town.Save();
}

void UIHeroRecruit::UpdateCardNum(float delay) {
  // The cards are granted at once and only their message waits: closing the screen within the
  // pause must not lose the cards that came with a paid search.
  const int cards = Recruitment::GrantSearchCards();
  if (cards < 1) return;
  scheduleOnce("ShowTip", delay, [cards] {
    UITextTip::ShowTip(Helper::Format(Helper::TextFromCode(TextCode::InvitationsGained), cards));
  });
}

bool UIHeroRecruit::UpdateTimesLeft(int used) {
  mTimesLeft->setVisible(Recruitment::HasDailyAllowance());
  // The label's visibility serves as the flag for a daily allowance. Without one the button is
  // left as it is, and the false returned lets the caller set the pause.
  if (!mTimesLeft->isVisible()) return false;
  const Recruitment::Allowance allowance = Recruitment::UseAllowance(used);
  mMoneyRefresh->setEnabled(allowance.open);
  UpdateLable(mTimesLeft, allowance.shown, Recruitment::kDailySearches);
  return true;
}

// The book opens over the town, as from the town's own button: the HUD opens it, if it is up.
void UIHeroRecruit::OnPokedex(Sender, Event) {
  engine::Events::instance().post(TownEvent::kHudAsked,
                                  static_cast<int>(TownEvent::HudRequest::kPokedex));
}
