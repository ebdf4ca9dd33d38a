#include "Classes/UI/Manufacture/UIManufactureBatch.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Manufacture/UIManufactureBatchTime.h"
#include "engine/widgets/Slider.h"

void UIManufactureBatch::Bind(Binder& b) {
  sheet_.Bind(b);
  b.Member("mBar", mBar);
  b.Member("mBtnOk", mBtnOk);
  b.Button("valueChanged1", &UIManufactureBatch::valueChanged1);
  b.Button("OnOk", &UIManufactureBatch::OnOk);
}

void UIManufactureBatch::Entered() {
  CloseOnTapOutside(mBtnOk->parent());
  UpdateInfo();
}

void UIManufactureBatch::SetJob(int formulaId, int largestBatch) {
  formulaId_ = formulaId;
  setTag(formulaId);
  mBar->setRange(1.f, static_cast<float>(largestBatch));
}

int UIManufactureBatch::Count() const {
  return static_cast<int>(mBar->value());
}

void UIManufactureBatch::UpdateInfo() {
  const UIManufacture* screen = UIManufacture::Self();
  if (!screen) return;
  const int gold = PiecePrice(formulaId_) * Count();
  sheet_.Show(formulaId_, Count(), gold, screen->Extras().items);
  UpdateLable(sheet_.mText0, Count(), static_cast<int>(mBar->maximum()));
  UpdateCoinLable(sheet_.mText1, gold);
  UpdateTime(sheet_.mText2, PieceSeconds(formulaId_) * Count());
}

void UIManufactureBatch::OnOk(Sender, Event) {
  UIManufacture* screen = UIManufacture::Self();
  if (!screen) return Close();
  if (!StartManufacture(formulaId_, Count(), screen->Extras())) {
    const bool hasGold = DataManager::Instance().IsEnoughCoin(PiecePrice(formulaId_) * Count());
    UpdateInfo();
    return UITextTip::ShowTip(hasGold ? TextCode::LackMaterial : TextCode::LackGold);
  }
  Close();
  UIManufactureBatchTime::ShowJob(*screen, formulaId_);
}
