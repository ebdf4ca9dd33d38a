/*
 * Lets the player choose a batch size on a slider and starts the job. SetJob has to run before the
 * dialog is added, as Entered calls UpdateInfo. Each move of the slider quotes the batch anew, and
 * Start hands that same quote to StartCraft.
 */
#include "Classes/UI/Manufacture/UIManufactureBatch.h"

#include "Classes/Actions/MakeActions.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "engine/widgets/Slider.h"

void UIManufactureBatch::Bind(Binder& b) {
  sheet_.Bind(b);
  b.Member("mBar", mBar);
  b.Member("mBtnOk", mBtnOk);
  b.Button("valueChanged1", &UIManufactureBatch::valueChanged1);
  b.LoggedButton("OnOk", &UIManufactureBatch::OnOk);
}

void UIManufactureBatch::Entered() {
  CloseOnPressOutside(mBtnOk->parent());
  UpdateInfo();
}

void UIManufactureBatch::SetJob(int formulaId, int largestBatch, ExtraPieces extras, Label* gold,
                                YesAction started) {
  formulaId_ = formulaId;
  setTag(formulaId);
  mBar->setRange(1.f, static_cast<float>(largestBatch));
  extras_ = std::move(extras);
  sheet_.openerGold = gold;
  started_ = std::move(started);
}

void UIManufactureBatch::ShowExtras(ExtraPieces extras) {
  extras_ = std::move(extras);
  UpdateInfo();
}

int UIManufactureBatch::Count() const {
  // The slider's value is cut down, not rounded: 3.7 counts as 3 pieces.
  return static_cast<int>(mBar->value());
}

void UIManufactureBatch::UpdateInfo() {
  price_ = MakeActions::QuoteCraft(formulaId_, Count());
  sheet_.Show(formulaId_, Count(), price_.Amount(Currency::kGold), extras_.items);
  UpdateLable(sheet_.mText0, Count(), static_cast<int>(mBar->maximum()));
  UpdateCoinLable(sheet_.mText1, price_);
  UpdateTime(sheet_.mText2, PieceSeconds(formulaId_) * Count());
}

void UIManufactureBatch::Start() {
  if (const Refusal why = MakeActions::StartCraft(formulaId_, Count(), extras_, price_)) {
    // After a refusal the dialog stays open with a fresh quote, so the next try uses current
    // prices.
    UpdateInfo();
    return UITextTip::Show(why);
  }
  Close();
  started_.Run();
}
