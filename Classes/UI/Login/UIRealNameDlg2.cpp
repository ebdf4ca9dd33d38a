#include "Classes/UI/Login/UIRealNameDlg2.h"

#include "Classes/Actions/StoreActions.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Login/EntryBox.h"
#include "Classes/UI/Login/UIRealNameDlg3.h"
#include "Classes/Util/IdentityNumber.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"

namespace {

struct FormRow {
  const char* placeholderCaption;
  std::size_t maxLength;
};
// In the language in use: a fixed Chinese text told an English player nothing.
constexpr FormRow kFormRows[] = {{"realname.name-hint", 12},
                                 {"realname.number-hint", Helper::kIdentityNumberLength}};
constexpr float kPlaceholderFade = 0.5f;

}  // namespace

void UIRealNameDlg2::Bind(Binder& b) {
  b.Member("mTip", mTip);
  b.Members("mText", mText);
  b.Button("OnInput0", &UIRealNameDlg2::OnInput0);
  b.Button("OnInput1", &UIRealNameDlg2::OnInput1);
  b.LoggedButton("OnRealName", &UIRealNameDlg2::OnRealName);
  b.LoggedButton("OnAbout", &UIRealNameDlg2::OnAbout);
  b.LoggedButton("OnReturn", &UIRealNameDlg2::OnReturn);
}

void UIRealNameDlg2::Entered() {
  OnAnyTap([this](const Touch&) { mTip->setVisible(false); });
  listen(ServiceEvent::kRealNameResult,
         [this](const EventData& result) { OnResult(static_cast<int>(result.number)); });
  ClearForm();
}

void UIRealNameDlg2::Edit(Row row) {
  mTip->setVisible(false);
  OpenEntryBox(mText[row], {.maxLength = kFormRows[row].maxLength},
               [this, row](const std::string& text) { OnEdited(row, text); });
}

void UIRealNameDlg2::OnEdited(Row row, const std::string& text) {
  if (text.empty()) return LoadDefaultStr(row);
  if (!CheckStr(row, text)) return UITextTip::ShowTip(caption("realname.invalid"));
  entries_[row] = text;
  mText[row]->setText(text);
  mText[row]->setFade(1.f);
}

bool UIRealNameDlg2::CheckStr(Row row, const std::string& text) {
  return row == kNameRow || Helper::DoVerify(text);
}

void UIRealNameDlg2::LoadDefaultStr(Row row) {
  entries_[row].clear();
  mText[row]->setText(caption(kFormRows[row].placeholderCaption));
  mText[row]->setFade(kPlaceholderFade);
}

void UIRealNameDlg2::ClearForm() {
  LoadDefaultStr(kNameRow);
  LoadDefaultStr(kNumberRow);
}

void UIRealNameDlg2::OnRealName(Sender, Event) {
  if (StoreActions::SubmitRealName(entries_[kNameRow], entries_[kNumberRow])) return;
  UIRealNameDlg3::Open();
}

// Its answers too are in the language in use: a fixed Chinese text told an English player nothing.
void UIRealNameDlg2::OnResult(int result) {
  UIRealNameDlg3::CloseIfOpen();
  // Nothing was checked: the form stays as it was, to be sent again.
  if (result == ServiceEvent::kRealNameUnanswered) {
    return UITextTip::ShowTip(caption("realname.no-answer"));
  }
  const bool passed = result == 1;
  // A pass that left no record would be a success that leaves the gate shut.
  if (passed && !engine::Settings::instance().getString(GlobalKey::kRealNameRecord).empty()) {
    UserData::Save();
    Close();
    UITextTip::ShowTip(caption("realname.passed"));
  } else {
    ClearForm();
    UITextTip::ShowTip(caption("realname.failed"));
  }
}

void UIRealNameDlg2::OnReturn(Sender, Event) {
  Close();
  if (back_) back_();
}
