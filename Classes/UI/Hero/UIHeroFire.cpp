/*
 * Asks for confirmation before a dismissal. Ask copies the question and the picture name into a
 * new dialog, Entered writes them to the widgets, and Yes runs the caller's action where No just
 * closes.
 */
#include "Classes/UI/Hero/UIHeroFire.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/ClosingTouch.h"
#include "Classes/Util/Format.h"

UIHeroFire* UIHeroFire::Ask(Node* parent, const Hero* hero, YesAction yes) {
  UIHeroFire* dialog = createNode();
  if (hero) {
    dialog->question_ =
        Helper::Format(Helper::TextFromCode(TextCode::ConfirmDismiss), hero->GetName());
    dialog->face_ = hero->GetTxSFileName();
  }
  dialog->yes_ = std::move(yes);
  return parent->addChild(dialog);
}

void UIHeroFire::Bind(Binder& b) {
  b.Member("mText", mText);
  b.Member("mHead", mHead);
  b.LoggedButton("OnYes", &UIHeroFire::OnYes);
  b.LoggedButton("OnNo", &UIHeroFire::OnNo);
}

void UIHeroFire::Entered() {
  // face_ stays empty when Ask got no adventurer, and the question was then never built either.
  if (face_.empty()) return;
  mText->setText(question_);
  mHead->setPicture(face_);
}

void UIHeroFire::OnNo(Sender, Event) {
  // Mends the second touch of a quick double tap on No choosing the adventurer beneath it in the
  // list.
  HoldRestOfClosingTap();
  Close();
}

void UIHeroFire::OnYes(Sender, Event) {
  Close();
  yes_.Run();
}
