/*
 * Shows the achievements of one tab, either those reached or those under way, and claims their
 * rewards. A change of tab or list ends in Load, which asks AchievementHelper for a new listing;
 * its positions go into shown_, from which the table fills its rows. Each row carries its position
 * as its tag, and UIAchievementItem0 looks up the rest by it.
 */
#include "Classes/UI/Achievement/UIAchievement.h"

#include <algorithm>
#include <cmath>

#include "Classes/Actions/RewardActions.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/UI/Achievement/UIAchievementItem0.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "engine/widgets/TableView.h"

namespace {

// A row is drawn 112 high: four and a bit fit, and the cut one shows that the list goes on. Its
// cell is whole points high, so that the rows rest on whole pixels, where at a fraction of one they
// would blur.
constexpr float kRowsInView = 4.4f;

}  // namespace

// Positions count from 0 and ids from 1, hence the + 1. Shares are compared, not counts: 50 of 100
// is less than 30 of 40. If either row is missing, the answer is false.
bool AchievementProgressLess(int a, int b) {
  const AchievementHelper& tracker = AchievementHelper::Instance();
  const achievementConfig* first = tracker.GetAchievementInfo(a + 1);
  const achievementConfig* second = tracker.GetAchievementInfo(b + 1);
  return first && second && AchievementFraction(*first) < AchievementFraction(*second);
}

void UIAchievement::Bind(Binder& b) {
  b.Members("mTab", mTab, 1);
  b.Members("mNum", mNum, 1);
  b.Member("mPt", mPt);
  b.Member("mContainer", mContainer);
  b.Member("mCheck", mCheck);
  b.Member("mRec", mRec);
  b.LoggedButton("OnBack", &UIAchievement::OnBack);
  b.LoggedButton("OnClick1", &UIAchievement::OnClick1);
  b.LoggedButton("OnClick2", &UIAchievement::OnClick2);
  b.LoggedButton("OnClick3", &UIAchievement::OnClick3);
  b.LoggedButton("OnCheck", &UIAchievement::OnCheck);
  b.LoggedButton("OnRec", &UIAchievement::OnRec);
}

void UIAchievement::Entered() {
  Load();
}

void UIAchievement::ShowTab(int tab) {
  tab_ = tab;
  Load();
}

void UIAchievement::OnCheck(Sender, Event) {
  achieved_ = !achieved_;
  UpdateFrame(mCheck, achieved_ ? "ui_chengjiu_ydc_2.png" : "ui_chengjiu_ydc_1.png");
  Load();
}

void UIAchievement::OnRec(Sender, Event) {
  if (!achieved_) return;
  if (!RewardActions::ClaimAchievements(shown_)) Load();
}

void UIAchievement::Load() {
  UpdateTabs();
  Load(AchievementHelper::Instance().CheckAchievement(tab_, achieved_));
}

void UIAchievement::UpdateTabs() {
  for (int i = 0; i < kTabs; ++i) {
    // Asks for the reached rows whichever list is open, so these counters do not depend on
    // achieved_.
    const auto reached = AchievementHelper::Instance().CheckAchievement(i + 1, true);
    mTab[i]->setHighlighted(i + 1 == tab_);
    UpdateLable(mNum[i], reached.claimedCount, reached.rowCount);
  }
}

void UIAchievement::Load(AchievementHelper::Listing listing) {
  UpdateLable(mPt, listing.claimedPoints, listing.totalPoints);
  mRec->setEnabled(achieved_);

  shown_ = std::move(listing.positions);
  if (!achieved_) {
    // The swapped arguments put the row nearest its goal first, and the stable sort keeps equals
    // in the listing's order.
    std::ranges::stable_sort(shown_, [](int a, int b) { return AchievementProgressLess(b, a); });
  }

  const auto fill = [this](Node& cell, int index) {
    // A cell that already has a row is reused under a new tag, which must be set before UpdateInfo
    // reads it.
    if (cell.children().empty()) cell.addChild(UIAchievementItem0::createNode());
    auto* row = static_cast<UIAchievementItem0*>(cell.children().front());
    row->setTag(shown_[index]);
    row->UpdateInfo();
  };
  const Size view = mContainer->size();
  // A view 493 high gives 493 / 4.4 = 112.05, rounded to 112.
  mContainer->setSource({{view.width, std::round(view.height / kRowsInView)},
                         [this] { return static_cast<int>(shown_.size()); },
                         fill});
}
