/*
 * Sets the town in a slot beside its cloud copy and colours the figures of the one that would win.
 * Ask stores the direction and the Yes action before it calls UpdateInfo, because the comparison
 * depends on the direction. The dialog joins its parent when the cloud copy could be read;
 * otherwise the bridge is told to forget the copy and nothing is shown. Yes closes the dialog and
 * runs the stored action.
 */
#include "Classes/UI/Archive/UIArchiveSaveDlg2.h"

#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/UI/Archive/TownListEvents.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/Util/TimeHelper.h"

namespace {

// Equal values leave the label the colour it has. Gold of 500 replacing 300 turns it kGoodColor,
// 300 replacing 500 turns it kBadColor.
void UpdateColor(Label* label, std::int64_t value, std::int64_t replaced) {
  if (value != replaced) label->setTextColor(value > replaced ? kGoodColor : kBadColor);
}

}  // namespace

// Both sides use the same member names, told apart by the suffix: "0" binds mCoin0 to the cloud
// side, "1" binds mCoin1 to the local one.
void UIArchiveSaveDlg2::Side::Bind(Binder& b, const std::string& suffix) {
  b.Member("mLevel" + suffix, mLevel);
  b.Member("mTownName" + suffix, mTownName);
  b.Member("mVip" + suffix, mVip);
  b.Member("mCoin" + suffix, mCoin);
  b.Member("mDiamond" + suffix, mDiamond);
  b.Member("mHeroCount" + suffix, mHeroCount);
  b.Member("mSPHeroCount" + suffix, mSPHeroCount);
  b.Member("mLastPlayTime" + suffix, mLastPlayTime);
}

void UIArchiveSaveDlg2::Side::Show(const SlotSummary& town) {
  UpdateLable(mLevel, town.level);
  mTownName->setText(town.townName);
  mVip->setVisible(town.hasLastingCard);
  UpdateLable(mCoin, town.gold);
  UpdateLable(mDiamond, town.diamonds);
  UpdateLable(mHeroCount, town.heroCount);
  UpdateLable(mSPHeroCount, town.specialHeroCount);
  mLastPlayTime->setText(Helper::ToTimeString(town.saveTime));
}

void UIArchiveSaveDlg2::Side::Compare(const SlotSummary& town, const SlotSummary& replaced) {
  UpdateColor(mLevel, town.level, replaced.level);
  UpdateColor(mCoin, town.gold, replaced.gold);
  UpdateColor(mDiamond, town.diamonds, replaced.diamonds);
  UpdateColor(mHeroCount, town.heroCount, replaced.heroCount);
  UpdateColor(mSPHeroCount, town.specialHeroCount, replaced.specialHeroCount);
  UpdateColor(mLastPlayTime, town.saveTime, replaced.saveTime);
}

void UIArchiveSaveDlg2::Ask(Node* parent, Direction direction, int slot, YesAction yes) {
  UIArchiveSaveDlg2* dialog = createNode();
  dialog->direction_ = direction;
  dialog->yes_ = std::move(yes);
  if (dialog->UpdateInfo(slot, CloudKitManager_Bridge::Instance().GetArchive(slot))) {
    parent->addChild(dialog);
  }
}

void UIArchiveSaveDlg2::Bind(Binder& b) {
  cloud_.Bind(b, "0");
  local_.Bind(b, "1");
  b.Member("mDirect", mDirect);
  b.LoggedButton("OnYes", &UIArchiveSaveDlg2::OnYes);
  b.LoggedButton("OnNo", &UIArchiveSaveDlg2::OnNo);
}

void UIArchiveSaveDlg2::Entered() {
  if (direction_ == kDownload) UpdateFrame(mDirect, "ui_ycd_th2.png");
  playTimeline(direction_ == kDownload ? "Download" : "Upload");
}

bool UIArchiveSaveDlg2::UpdateInfo(int slot, const std::string& cloudCopy) {
  const std::optional<SlotSummary> cloud = SlotSummary::OfArchive(cloudCopy);
  if (!cloud) {
    CloudKitManager_Bridge::Instance().ForgetArchive(slot);
    return false;
  }
  // A copy marked damaged but still readable does not stop the dialog: listeners are told, and its
  // figures are shown all the same.
  if (cloud->damaged) engine::Events::instance().post(TownListEvent::kDamageSeen);

  const SlotSummary local = SlotSummary::OfSlot(slot);
  cloud_.Show(*cloud);
  local_.Show(local);
  // The side that would be kept is coloured against the one it would overwrite; the other side
  // keeps its plain colours.
  direction_ == kDownload ? cloud_.Compare(*cloud, local) : local_.Compare(local, *cloud);
  return true;
}

void UIArchiveSaveDlg2::OnYes(Sender, Event) {
  Close();
  yes_.Run();
}
