#pragma once

#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/YesAction.h"

// A yes-or-no question about a sum of gold. The class gives the question's code as kQuestion; who
// asks gives what Yes does, which runs after the dialog has closed.
template <class T>
class TotalDialog : public Dialog<T> {
 public:
  static T* Ask(Node* parent, int gold, const YesAction& yes) {
    T* dialog = T::Open(parent);
    dialog->UpdateInfo(gold);
    dialog->yes_ = yes;
    return dialog;
  }

  void UpdateInfo(int gold) { UpdateLable(mText, Helper::TextFromCode(T::kQuestion), gold); }

  void OnYes(Sender, Event) {
    this->Close();
    yes_.Run();
  }
  void OnNo(Sender, Event) { this->Close(); }

 private:
  void Bind(Binder& b) override {
    b.Member("mText", mText);
    b.LoggedButton("OnYes", &TotalDialog::OnYes);
    b.LoggedButton("OnNo", &TotalDialog::OnNo);
  }

  Label* mText = nullptr;
  YesAction yes_;
};
