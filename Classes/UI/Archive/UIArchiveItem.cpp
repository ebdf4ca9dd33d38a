/*
 * Draws one save slot as a row and runs its cloud and repair buttons. These first select the row
 * and make its slot current, then check whether the action is possible, and ask where something
 * would be replaced. Rows report to the list by posting TownListEvent messages, so the list can
 * follow the selection, the damage and the refusals without being called directly.
 */
#include "Classes/UI/Archive/UIArchiveItem.h"

#include <fmt/format.h>

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/CloudLimits.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/UI/Archive/TownListEvents.h"
#include "Classes/UI/Archive/UIArchiveSaveDlg2.h"
#include "Classes/UI/Archive/UIArchiveWaiting.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIDomobDlg.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"

namespace {

// Greys the button of a transfer that is not open now; a grey button still selects its row.
bool ShowCloudState(Button* button, bool open) {
  // The network is part of the answer that callers act on, so a button drawn grey for lack of it
  // also starts no transfer.
  open = open && Helper::TimeHelper::Instance().IsHasNetwork();
  UpdateFrame(button, open ? "kit_btn_blue.png" : "kit_btn_grey.png",
              open ? "kit_btn_blue_down.png" : "kit_btn_grey.png");
  return open;
}

}  // namespace

void UIArchiveItem::Bind(Binder& b) {
  b.Member("mButton", mButton);
  b.Member("mArchiveTag", mArchiveTag);
  b.Member("mName", mName);
  b.Member("mNum", mNum);
  b.Member("mTime", mTime);
  b.Member("mNewTip", mNewTip);
  b.Member("mUpload", mUpload);
  b.Member("mDownload", mDownload);
  b.Member("mNoUsed", mNoUsed);
  b.Button("OnArchive", &UIArchiveItem::OnArchive);
  b.Button("OnUpload", &UIArchiveItem::OnUpload);
  b.Button("OnDownload", &UIArchiveItem::OnDownload);
  b.Button("OnRepair", &UIArchiveItem::OnRepair);
  b.LoggedButton("OnNoUsed", &UIArchiveItem::OnNoUsed);
}

std::string UIArchiveItem::NumberPicture(int slot) {
  // Pictures count from 1: slot 0 uses ui_cd_q1.png.
  return fmt::format("ui_cd_q{}.png", slot + 1);
}

bool UIArchiveItem::IsEmpty() const {
  return SlotSummary::IsEmpty(Slot());
}

void UIArchiveItem::UpdateInfo() {
  const bool empty = IsEmpty();
  UpdateFrame(mArchiveTag, NumberPicture(Slot()));
  // Hides the label's parent, so that whatever else stands in that node goes with the name.
  mName->parent()->setVisible(!empty);
  mNewTip->setVisible(empty);
  mUpload->setVisible(bUsingArchive && !empty);
  mDownload->setVisible(bUsingArchive);
  UpdateUploadState();
  UpdateDownloadState();
  if (!empty) ShowTown();
  // Only the chosen row reports; otherwise the list's Enter and Delete would follow whichever row
  // was refreshed last.
  if (Self() == this) {
    engine::Events::instance().post(TownListEvent::kChosenRowShown, empty ? 0 : 1);
  }
}

void UIArchiveItem::ShowTown() {
  const SlotSummary town = SlotSummary::OfSlot(Slot());
  mName->setText(fmt::format("{} {}", town.level, town.townName));
  mTime->setText(Helper::ToTimeString(town.saveTime));
  UpdateLable(mNum, town.heroCount, town.heroLimit);
  // Posted at each refresh of a damaged row; the list acts on the first one only.
  if (town.damaged) engine::Events::instance().post(TownListEvent::kDamageSeen);
}

void UIArchiveItem::DoSelect(bool switchSlot) {
  // Has to come before BecomeSelf, after which Self() no longer leads to the previous row.
  // Choosing the same row again turns its highlight off and back on.
  if (UIArchiveItem* previous = Self()) previous->mButton->setHighlighted(false);
  BecomeSelf();
  // Tells the list which row is chosen before UpdateInfo tells it whether that row holds a town.
  engine::Events::instance().post(TownListEvent::kRowChosen, Slot());
  mButton->setHighlighted(true);
  if (switchSlot) UserData::LoadArchive(Slot());
  UpdateInfo();
}

void UIArchiveItem::OnArchive(Sender, Event event) {
  // The press makes the slot current; the release selects the row again without switching a second
  // time.
  DoSelect(event == Event::Down);
  if (event != Event::Down && IsEmpty()) {
    engine::Events::instance().post(TownListEvent::kNewTownWanted, Slot());
  }
}

// Each row reads the limits of its own slot; the current slot's would show one slot's on all three.
bool UIArchiveItem::UpdateUploadState() {
  return ShowCloudState(mUpload, !CloudLimits::IsUploadedToday(Slot()));
}

bool UIArchiveItem::UpdateDownloadState() {
  // Open at 0 hours left; with 3 hours left the button is grey.
  return ShowCloudState(mDownload, CloudLimits::HoursUntilDownload(Slot()) == 0);
}

void UIArchiveItem::OnUpload(Sender, Event) {
  Upload(Asking::kFirst);
}

// Runs twice when the cloud already holds a copy: the first pass asks, and a yes starts it again
// with kAnswered. The second pass selects the row and checks the limit anew, since either may have
// changed while the question was open.
void UIArchiveItem::Upload(Asking asking) {
  DoSelect(true);
  if (!UpdateUploadState()) return;
  CloudKitManager_Bridge& cloud = CloudKitManager_Bridge::Instance();
  if (asking == Asking::kFirst && !cloud.GetArchive(Slot()).empty()) {
    return UIArchiveSaveDlg2::Ask(list_.get(), UIArchiveSaveDlg2::kUpload, Slot(),
                                  YesAction(this, [this] { Upload(Asking::kAnswered); }));
  }
  // The waiting screen goes up only if SaveArchive returns true; without a request, no answer
  // would come to close it.
  if (cloud.SaveArchive(Slot())) UIArchiveWaiting::ShowWaiting(UIArchiveWaiting::kUploading);
}

void UIArchiveItem::OnDownload(Sender, Event) {
  Download(Asking::kFirst);
}

void UIArchiveItem::Download(Asking asking) {
  DoSelect(true);
  if (!UpdateDownloadState()) return;
  // Checked before the question, so that nobody is asked to replace a town when there is no copy
  // to put in its place.
  if (CloudKitManager_Bridge::Instance().GetArchive(Slot()).empty()) {
    return engine::Events::instance().post(TownListEvent::kRowSays, TextCode::NoCloudArchive);
  }
  // An empty slot has nothing to lose and goes straight to the download.
  if (asking == Asking::kFirst && !IsEmpty()) {
    return UIArchiveSaveDlg2::Ask(list_.get(), UIArchiveSaveDlg2::kDownload, Slot(),
                                  YesAction(this, [this] { Download(Asking::kAnswered); }));
  }
  if (const Refusal why = StoreActions::DownloadTown(Slot()); why.HasText()) {
    engine::Events::instance().post(TownListEvent::kRowSays, why.Code());
  }
  // Reached after a refusal as well, so the row shows the slot's state either way.
  UpdateInfo();
}

// The marker only shows that the server has not answered; pressing it does nothing.
void UIArchiveItem::OnNoUsed(Sender, Event) {}

void UIArchiveItem::OnRepair(Sender, Event) {
  DoSelect(true);
  if (!IsEmpty()) UIDomobDlg::AskRepair(YesAction(this, [this] { Repair(); }));
}

void UIArchiveItem::Repair() {
  // Selects again because RepairTown is given no slot and another row may have been chosen since
  // the question. The slot may also have been emptied, hence the second check.
  DoSelect(true);
  if (!IsEmpty()) StoreActions::RepairTown();
}
