#include "Classes/UI/Archive/UIArchiveDeleteDlg.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"

void UIArchiveDeleteDlg::Ask(Node* parent, YesAction yes) {
  Open(parent)->yes_ = std::move(yes);
}

void UIArchiveDeleteDlg::Bind(Binder& b) {
  b.Member("mTick", mTick);
  b.Button("OnDel", &UIArchiveDeleteDlg::OnDel);
  b.Button("OnYes", &UIArchiveDeleteDlg::OnYes);
  b.Button("OnNo", &UIArchiveDeleteDlg::OnNo);
}

void UIArchiveDeleteDlg::ToggleTick() {
  ticked_ = !ticked_;
  UpdateFrame(mTick, ticked_ ? "UI20037.png" : "UI20038.png");
}

void UIArchiveDeleteDlg::OnYes(Sender, Event) {
  // On the question itself, so that it goes with it: over the scene it stayed on what opened next.
  if (!ticked_) return UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::TickSecondDelete));
  Close();
  yes_.Run();
}
