/*
 * Shows the gold part of a quoted price; Yes runs the caller's action before closing, No closes
 * without it.
 */
#include "Classes/UI/Hero/UIHeroHire.h"

#include "Classes/UI/Common/DisplayHelpers.h"

UIHeroHire* UIHeroHire::Ask(Node* parent, const Quote& price, YesAction yes) {
  UIHeroHire* dialog = Open(parent);
  // mPrice is written directly, so Open has to have bound it.
  UpdateLable(dialog->mPrice, price.Amount(Currency::kGold));
  dialog->yes_ = std::move(yes);
  return dialog;
}

void UIHeroHire::Bind(Binder& b) {
  b.Member("mPrice", mPrice);
  b.LoggedButton("OnYes", &UIHeroHire::OnYes);
  b.LoggedButton("OnNo", &UIHeroHire::OnNo);
}

void UIHeroHire::OnYes(Sender, Event) {
  yes_.Run();
  Close();
}
