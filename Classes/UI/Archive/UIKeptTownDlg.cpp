/*
 * Shows the kept towns one at a time, from the front of the list. Put back and forget act on entry
 * 0, the same entry that ShowFirst displays, and then call ShowFirst again, which shows the new
 * front or closes the dialog. Nothing is held between presses but the flag for the first press on
 * forget.
 */
#include "Classes/UI/Archive/UIKeptTownDlg.h"

#include <utility>

#include "Classes/FSM/SlotSummary.h"
#include "Classes/Town/KeptTowns.h"
#include "Classes/UI/Archive/TownListEvents.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/Util/Format.h"
#include "Classes/Util/TimeHelper.h"

namespace {

std::string WhyKept(KeptTowns::Reason reason) {
  switch (reason) {
    case KeptTowns::Reason::CloudRestore: return caption("kept.cloud");
    case KeptTowns::Reason::Exported: return caption("kept.exported");
    case KeptTowns::Reason::Imported: return caption("kept.imported");
    case KeptTowns::Reason::PutBack: return caption("kept.swapped");
  }
  return caption("kept.cloud");
}

}  // namespace

void UIKeptTownDlg::Offer(Node* chooser) {
  // The order of the tests matters: with an empty list TakeOffer is not called, so the offer is
  // not used up.
  if (KeptTowns::List().empty() || !KeptTowns::TakeOffer()) return;
  Open(chooser);
}

void UIKeptTownDlg::Bind(Binder& b) {
  b.Member("mTown", mTown);
  b.Member("mWhy", mWhy);
  b.Member("mWhen", mWhen);
  b.Member("mCount", mCount);
  b.Button("OnPutBack", &UIKeptTownDlg::OnPutBack);
  b.Button("OnLater", &UIKeptTownDlg::OnLater);
  b.Button("OnForget", &UIKeptTownDlg::OnForget);
}

void UIKeptTownDlg::Entered() {
  ShowFirst();
}

void UIKeptTownDlg::ShowFirst() {
  const std::vector<KeptTowns::Town> towns = KeptTowns::List();
  if (towns.empty()) return Close();
  // Cleared with every showing, so that a first press meant for one town does not count towards
  // forgetting the next.
  forgetPressed_ = false;
  const KeptTowns::Town& town = towns.front();
  // An archive that cannot be read is still shown, named "?" and with the default figures of a
  // summary.
  const SlotSummary summary =
      SlotSummary::OfArchive(town.archive).value_or(SlotSummary{.townName = "?"});
  mTown->setText(
      Helper::Format(caption("kept.town"), summary.townName, summary.level, summary.heroCount));
  // Slots count from 0 in the code and from 1 for the player, so slot 0 is shown as 1.
  mWhy->setText(Helper::Format(WhyKept(town.reason), town.slot + 1));
  mWhen->setText(Helper::Format(caption("kept.when"), Helper::ToTimeString(town.keptAt)));
  // The town shown is the first of those left: with three kept the numbers are 1 and 3, and after
  // one goes, 1 and 2.
  mCount->setText(Helper::Format(caption("kept.count"), 1, static_cast<int>(towns.size())));
}

void UIKeptTownDlg::OnPutBack(Sender, Event) {
  switch (KeptTowns::PutBack(0)) {
    case KeptTowns::PutBackResult::Done:
      UITextTip::ShowTip(caption("kept.restored"));
      engine::Events::instance().post(TownListEvent::kRowsChanged);
      break;
    case KeptTowns::PutBackResult::Unreadable: UITextTip::ShowTip(caption("kept.unusable")); break;
    case KeptTowns::PutBackResult::NotKept: UITextTip::ShowTip(caption("kept.failed")); break;
  }
  ShowFirst();
}

// A town let go is gone for good, so it takes a second press.
void UIKeptTownDlg::OnForget(Sender, Event) {
  // exchange returns the old value: the first press finds false, sets true and stops at the tip;
  // the second finds true and goes on.
  if (!std::exchange(forgetPressed_, true)) return UITextTip::ShowTip(caption("kept.forget-again"));
  KeptTowns::Forget(0);
  ShowFirst();
}
