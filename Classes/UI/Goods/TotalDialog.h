#pragma once

#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"

// A yes-or-no question about a sum of gold. The class gives the question's code as kQuestion, and
// what Yes does as Confirm(), which runs after the dialog has closed.
template <class T>
class TotalDialog : public Dialog<T> {
 public:
  void UpdateInfo(int gold) { UpdateLable(mText, Helper::TextFromCode(T::kQuestion), gold); }

  void OnYes(Sender, Event) {
    this->Close();
    T::Confirm();
  }
  void OnNo(Sender, Event) { this->Close(); }

 private:
  void Bind(Binder& b) override {
    b.Member("mText", mText);
    b.Button("OnYes", &TotalDialog::OnYes);
    b.Button("OnNo", &TotalDialog::OnNo);
  }

  Label* mText = nullptr;
};
