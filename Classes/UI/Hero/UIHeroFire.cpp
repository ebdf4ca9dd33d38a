#include "Classes/UI/Hero/UIHeroFire.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/Util/Format.h"

void UIHeroFire::Bind(Binder& b) {
  b.Member("mText", mText);
  b.Member("mHead", mHead);
  b.Button("OnYes", &UIHeroFire::OnYes);
  b.Button("OnNo", &UIHeroFire::OnNo);
}

void UIHeroFire::Entered() {
  const Hero* hero = UIHero::Selected();
  if (!hero) return;
  mText->setText(Helper::Format(Helper::TextFromCode(TextCode::ConfirmDismiss), hero->GetName()));
  mHead->setPicture(hero->GetTxSFileName());
}

void UIHeroFire::OnYes(Sender, Event) {
  Close();
  if (UIHero* list = UIHero::Self()) list->OnDel(nullptr, Event::UpInside);
}
