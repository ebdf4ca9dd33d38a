/*
 * Plays a promotion's celebration as a chain of dialogs in which GoOn opens what follows: the
 * class's name, its coat of arms, then one reward per showing. The base class draws a step as it
 * is entered and lets a tap move on once OnFinish has set finished_. The first step has the static
 * mRewards filled, and the last reads and empties it, so the chain must start at the first.
 */
#include "Classes/UI/TownClass/PromotionSteps.h"

#include <algorithm>

#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Building/UIBuildingItem.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Format.h"

namespace {

// No promotion leads to the first class, so it has no pictures for one.
int CelebratedClass() {
  return std::clamp(DataManager::Instance().GetCurTownClassLevel(), 2, kTopTownClass);
}

std::string RewardFormat(int kind) {
  // The text codes follow the order of the reward kinds: kBuilding gives ClassOpensBuilding
  // itself, a kind one higher the code after it.
  return Helper::TextFromCode(TextCode::ClassOpensBuilding + (kind - TownClassReward::kBuilding));
}

}  // namespace

std::string TownClassEmblem(int townClass) {
  return Helper::Format("ui_jd_xz_0%d_1.png", townClass);
}

void PromotionStep::Entered() {
  Show();
  OnAnyTap([this](const Touch&) {
    if (finished_) Proceed();
  });
  WayOut([this] { Proceed(); }, [this] { return finished_; });
}

void PromotionStep::Proceed() {
  Close();
  GoOn();
}

void UITownClassStep1::Bind(Binder& b) {
  PromotionStep::Bind(b);
  b.Member("mTextPic", mTextPic);
}

void UITownClassStep1::Show() {
  UpdateFrame(mTextPic, Helper::Format("classtext_0%d.png", CelebratedClass()));
  DataManager::Instance().CalTownClassValue(UITownClassStep3::mRewards, false);
}

void UITownClassStep1::GoOn() {
  UITownClassStep2::Open();
}

void UITownClassStep2::Bind(Binder& b) {
  PromotionStep::Bind(b);
  b.Member("mClassPic", mClassPic);
  b.Member("mClassPic2", mClassPic2);
}

void UITownClassStep2::Show() {
  UpdateFrame(mClassPic, TownClassEmblem(CelebratedClass()));
  UpdateFrame(mClassPic2, Helper::Format("ui_jd_xz_0%d_2.png", CelebratedClass()));
}

void UITownClassStep2::GoOn() {
  engine::Events::instance().post(TownEvent::kTownClassChanged);
  UITownClassStep3::Open();
}

void UITownClassStep3::Bind(Binder& b) {
  PromotionStep::Bind(b);
  b.Member("mAwardPic", mAwardPic);
  b.Member("mAwadText", mAwadText);
}

void UITownClassStep3::Show() {
  if (mRewards.empty()) return;
  // The map is sorted by key, so rewards below kFirstBuildingKey are shown before the buildings.
  // For those the key picks picture and text; for a building it is the value that names it.
  const auto [key, value] = *mRewards.begin();
  if (key < TownClassReward::kFirstBuildingKey) {
    UpdateFrame(mAwardPic, Helper::Format("ui_jd_jlli_0%d.png", key));
    mAwadText->setText(Helper::Format(RewardFormat(key), value));
  } else {
    UpdateFrame(mAwardPic, BuildingPicture(value));
    mAwadText->setText(Helper::Format(RewardFormat(TownClassReward::kBuilding),
                                      buildingConfigMgr::Instance().Get(value, 1).name));
  }
}

void UITownClassStep3::GoOn() {
  // Drops the entry that Show has just drawn. With two rewards the step opens twice, and the
  // second GoOn finds the map empty and ends the chain.
  if (!mRewards.empty()) mRewards.erase(mRewards.begin());
  if (!mRewards.empty()) Open();
}
