#include "Classes/UI/Hero/UIHeroHire.h"

#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Hero/UIHeroAttr.h"

void UIHeroHire::Bind(Binder& b) {
  b.Member("mPrice", mPrice);
  b.Button("OnYes", &UIHeroHire::OnYes);
  b.Button("OnNo", &UIHeroHire::OnNo);
}

void UIHeroHire::SetPrice(int gold) {
  UpdateLable(mPrice, gold);
}

void UIHeroHire::OnYes(Sender, Event) {
  if (UIHeroAttr* page = UIHeroAttr::Self()) page->OnHire(nullptr, Event::UpInside);
  Close();
}
