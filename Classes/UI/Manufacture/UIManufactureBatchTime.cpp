/*
 * Shows a running job second by second until it is due, finished for diamonds or cancelled. Show
 * fills the fields, adds the dialog and calls UpdateInfo, which starts the repeating Tick. The job
 * itself stays in the town's queue and is looked up by formula id each time.
 */
#include "Classes/UI/Manufacture/UIManufactureBatchTime.h"

#include <utility>

#include "Classes/Actions/MakeActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"

namespace {

// Null once the job is due, whether or not it has been delivered.
const ManufactureJob* RunningJob(int formulaId) {
  // The pointer leads into the queue itself, so callers use it at once and do not keep it.
  const auto& queue = DataManager::Instance().manufactureQueue;
  const auto job = queue.find(formulaId);
  return job != queue.end() && job->second.SecondsLeft() > 0 ? &job->second : nullptr;
}

}  // namespace

bool UIManufactureBatchTime::HasTimeLeft(int formulaId) {
  return RunningJob(formulaId) != nullptr;
}

void UIManufactureBatchTime::Show(Node& screen, int formulaId, Label* openerGold,
                                  YesAction closed) {
  UIManufactureBatchTime* countdown = createNode();
  countdown->formulaId_ = formulaId;
  countdown->sheet_.openerGold = openerGold;
  countdown->closed_ = std::move(closed);
  screen.addChild(countdown);
  // Called after addChild because its first Tick may already close the dialog, if the job has just
  // become due.
  countdown->UpdateInfo();
}

void UIManufactureBatchTime::Bind(Binder& b) {
  sheet_.Bind(b);
  b.Member("mTimeBar", mTimeBar);
  b.Member("mBtnOk", mBtnOk);
  b.Member("mBtnNo", mBtnNo);
  b.Member("mNeedCoin", mNeedCoin);
  b.LoggedButton("OnOk", &UIManufactureBatchTime::OnOk);
  b.LoggedButton("OnNo", &UIManufactureBatchTime::OnNo);
}

void UIManufactureBatchTime::Entered() {
  CloseOnTapOutside(mBtnOk->parent());
  // The sound loops, so its id is kept for Leaving to stop it.
  hammering_ = engine::Audio::instance().playEffect("zhiZaoZhong.mp3", true);
}

void UIManufactureBatchTime::Leaving() {
  engine::Audio::instance().stopEffect(hammering_);
  // Run here and not in the button handlers, so that a tap outside or the end of the job also
  // refreshes the screen.
  closed_.Run();
}

void UIManufactureBatchTime::UpdateInfo() {
  DataManager& town = DataManager::Instance();
  int goldPaid = 0;
  ExtraPieces extras;
  std::vector<int> materials;
  // Reads back what the job was started with, so the sheet shows the gold paid then and not a new
  // quote.
  town.ManufactureMapItem(formulaId_, goldPaid, extras.percent, extras.quality, materials,
                          extras.items);
  const int count = town.ManufactureItemNum(formulaId_);
  sheet_.Show(formulaId_, count, goldPaid, extras.items);
  UpdateLable(sheet_.mText0, count, count);

  schedule("BatchTime", 1.f, [this] { Tick(); });
  // Fills the time and price at once, without waiting a second for the schedule.
  Tick();
}

void UIManufactureBatchTime::Tick() {
  const ManufactureJob* job = RunningJob(formulaId_);
  if (!job) return Close();
  const int secondsLeft = job->SecondsLeft();
  // Quoted anew each second. FinishNow passes on this quote, the one on display.
  price_ = MakeActions::QuoteFinishCraft(formulaId_);
  UpdateTime(sheet_.mText2, secondsLeft);
  UpdateLable(mNeedCoin, price_.Amount(Currency::kDiamonds));
  // The bar fills up: with 30 of 120 seconds left it stands at 0.75.
  UpdateBar(mTimeBar, 1.f - static_cast<float>(secondsLeft) / static_cast<float>(job->duration));
}

void UIManufactureBatchTime::FinishNow() {
  if (const Refusal why = MakeActions::FinishCraftNow(formulaId_, price_)) {
    return UITextTip::Show(why);
  }
  Close();
}

void UIManufactureBatchTime::OnNo(Sender, Event) {
  // A refusal closes the dialog without saving or showing the message.
  if (MakeActions::CancelCraft(formulaId_)) return Close();
  DataManager::Instance().Save();
  Close();
  UITextTip::ShowTip(TextCode::BatchCancelled);
}
