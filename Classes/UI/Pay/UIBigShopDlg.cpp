#include "Classes/UI/Pay/UIBigShopDlg.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/UI/Common/DisplayHelpers.h"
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
  if (!tokenshopConfigMgr::Instance().contains(packId_)) return;
  UpdateFrame(mBg, Helper::Format("sj_tk_%d.png", packId_));
}

void UIBigShopDlg::OnYes(Sender, Event) {
  if (packId_ < 0) return;
  buy_.Run();
  Close();
}
