/*
 * Writes a mission's name, amounts and rewards into labels and sprites that Bind ties by name, so
 * Bind comes before Show. The grade helpers are static and need no bound summary.
 */
#include "Classes/UI/Misson/MissionSummary.h"

#include "Classes/Config/MissionTables.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/Util/Format.h"

void MissionSummary::ShowGrade(Sprite* stars, const missonConfig& mission) {
  if (mission.iconKind < kLowestGrade || mission.iconKind > kHighestGrade) return;
  UpdateFrame(stars, GradePicture(mission.iconKind));
}

std::string MissionSummary::GradePicture(int grade) {
  // Grade pictures are numbered from 8, in two digits: grade 1 gives UI10008.png and grade 5 gives
  // UI10012.png.
  return Helper::Format("UI100%.2d.png", 7 + grade);
}

void MissionSummary::Bind(Binder& b) {
  b.Member("mMissonName", mMissonName);
  b.Member("mWordExp", mWordExp);
  b.Member("mAdventurersExp", mAdventurersExp);
  b.Member("mAdventurersRp", mAdventurersRp);
  b.Members("mQuality", mQuality);
  b.Members("mIcon", mIcon);
  b.Members("mItemNum", mItemNum);
}

void MissionSummary::Show(const missonConfig& mission) {
  UpdateLable(mMissonName, mission.name);
  UpdateLable(mWordExp, "x%d", mission.worldExp);
  UpdateLable(mAdventurersExp, "x%d", mission.heroExp);
  UpdateLable(mAdventurersRp, "x%d", mission.reputation);
  for (int i = 0; i < kRewards; ++i) ShowReward(mission, i, nullptr);
}

// The index picks the same place in the three widget arrays and in the mission's rewards, so it
// must be from 0 to kRewards - 1.
void MissionSummary::ShowReward(const missonConfig& mission, int index, Node* popUpParent) {
  Helper::UpdateItem(mQuality[index], mIcon[index], mItemNum[index], mission.Rewards()[index],
                     popUpParent);
}
