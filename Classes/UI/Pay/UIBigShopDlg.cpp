#include "Classes/UI/Pay/UIBigShopDlg.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/Util/Format.h"

void UIBigShopDlg::Ask(int packId, YesAction buy) {
  // The pack is set before the dialog enters, which shows its picture.
  UIBigShopDlg* dialog = createNode();
  dialog->packId_ = packId;
  dialog->buy_ = std::move(buy);
  RunningScene()->addChild(dialog);
}

void UIBigShopDlg::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.LoggedButton("OnYes", &UIBigShopDlg::OnYes);
  b.LoggedButton("OnNo", &UIBigShopDlg::OnNo);
}

void UIBigShopDlg::Entered() {
  HoldOpeningTouch(*this);
  if (!tokenshopConfigMgr::Instance().contains(packId_)) return;
  UpdateFrame(mBg, Helper::Format("sj_tk_%d.png", packId_));
}

void UIBigShopDlg::OnYes(Sender, Event) {
  // Mends a quick double tap on a pack's price buying it unread: Yes lies under the dearest's.
  if (packId_ < 0 || HoldsOpeningTouch(*this)) return;
  buy_.Run();
  Close();
}
