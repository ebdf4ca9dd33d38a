/*
 * Draws one achievement row, found by the position in its tag. The reward in mItem2 is filled in
 * for every state, while mItem1 with the progress and mItem3 with a time take turns. The value
 * read from AchievementHelper is a count until the reward is claimed, and from then on a time
 * measured against kClaimEpoch.
 */
#include "Classes/UI/Achievement/UIAchievementItem0.h"

#include <fmt/format.h>

#include "Classes/Config/RewardTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/Util/TimeHelper.h"

// Converting to float before dividing keeps the fraction: 30 of 40 is 0.75, not 0. The result is
// not capped, so 50 of 40 gives 1.25, and UpdateInfo limits it to 1 for the bar.
float AchievementFraction(const achievementConfig& row) {
  const std::int64_t progress = AchievementHelper::Instance().GetAchievementValue(row.id - 1);
  return static_cast<float>(progress) / static_cast<float>(row.count);
}

void UIAchievementItem1::Bind(Binder& b) {
  b.Member("mLength", mLength);
  b.Member("mNum", mNum);
}

void UIAchievementItem2::Bind(Binder& b) {
  b.Member("mK", mK);
  b.Member("mItemPic", mItemPic);
  b.Member("mNum", mNum);
  b.Member("mFettle", mFettle);
}

void UIAchievementItem0::Bind(Binder& b) {
  b.Member("mIcon", mIcon);
  b.Member("mFinsh", mFinsh);
  b.Member("mName", mName);
  b.Member("mText", mText);
  b.Member("mPt", mPt);
  b.Member("mItem1", mItem1);
  b.Member("mItem2", mItem2);
  b.Member("mItem3", mItem3);
}

void UIAchievementItem0::UpdateInfo() {
  const AchievementHelper& tracker = AchievementHelper::Instance();
  const achievementConfig* row = tracker.GetAchievementInfo(tag() + 1);
  // With no such achievement, the row keeps what it last showed.
  if (!row) return;
  const std::int64_t value = tracker.GetAchievementValue(tag());
  const AchievementState state = tracker.GetAchievementState(row);
  const bool reached = state != AchievementState::InProgress;
  const bool claimed = state == AchievementState::Claimed;

  UpdateFrame(mIcon, fmt::format("ui_chengjiu_tu_{}.png", row->icon));
  mFinsh->setVisible(reached);
  mName->setText(row->name);
  mText->setText(row->desc);
  UpdateLable(mPt, "Pt:%d", row->points);

  UpdateFrame(mItem2->mItemPic, fmt::format("{}.png", row->rewardId));
  UpdateLable(mItem2->mNum, row->rewardAmount);
  // Visible for complete and claimed rows alike; the frame chosen next tells the two apart.
  mItem2->mFettle->setVisible(reached);
  UpdateFrame(mItem2->mFettle,
              state == AchievementState::Complete ? "ui_chengjiu_k_2.png" : "ui_chengjiu_k_1.png");

  mItem1->setVisible(!claimed);
  mItem3->setVisible(claimed);
  if (claimed) {
    mItem3->mTime->setText(
        Helper::ToTimeString(Helper::SecondsBetween(value, AchievementHelper::kClaimEpoch)));
  } else {
    // A count is kept within an int.
    UpdateLable(mItem1->mNum, static_cast<int>(value), row->count);
    UpdateBar(mItem1->mLength, std::min(AchievementFraction(*row), 1.f));
  }
}
