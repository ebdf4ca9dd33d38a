#include "Classes/UI/Hero/UIHeroReName.h"

#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/UI/Common/ClosingTouch.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroEvents.h"
#include "Classes/Util/WordFilter.h"
#include "engine/widgets/EditBox.h"

void UIHeroReName::Bind(Binder& b) {
  b.Member("mInput", mInput);
  b.Member("mEditBox", mEditBox);
  b.Member("mReNameText", mReNameText);
  b.Member("mNameText", mNameText);
  b.Member("mNeedDimaond", mNeedDimaond);
  b.Button("OnInput", &UIHeroReName::OnInput);
  b.LoggedButton("OnYes", &UIHeroReName::OnYes);
  b.LoggedButton("OnBack", &UIHeroReName::OnBack);
}

void UIHeroReName::Loaded() {
  mEditBox->onEnded = [this](EditBox&) { AcceptTyping(); };
}

void UIHeroReName::UpdateInfo(const Hero* hero) {
  if (!hero) return;
  heroId_ = hero->ID();
  if (!hero->customName.empty()) mReNameText->setText(hero->customName);
  mNameText->setText(hero->GetName(true));
  price_ = HeroCare::QuoteRename();
  UpdateLableWithColor(mNeedDimaond, std::to_string(price_.Amount(Currency::kDiamonds)),
                       price_.Covered() ? kPlainColor : kBadColor);
}

void UIHeroReName::OnInput(Sender, Event) {
  newName_.clear();
  mReNameText->setVisible(false);
  mEditBox->setVisible(true);
  mEditBox->beginEditing();
}

void UIHeroReName::AcceptTyping() {
  newName_ = mEditBox->text();
  // Mends a nickname that nothing censored: the list is held only while the save slots are open,
  // so the dialog fills it for the one name and lets it go again.
  WordFilter* filter = WordFilter::sharedInstace();
  filter->load();
  filter->censor(newName_);
  WordFilter::release();

  mEditBox->setText("");
  mEditBox->setVisible(false);
  mReNameText->setText(newName_);
  mReNameText->setVisible(true);
}

void UIHeroReName::OnBack(Sender, Event) {
  // Mends the second touch of a quick double tap on the back arrow opening the gift screen from
  // the equipment slot beneath it.
  HoldRestOfClosingTap();
  Close();
}

void UIHeroReName::OnYes(Sender, Event) {
  if (mEditBox->isEditing()) mEditBox->endEditing();
  Close();
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_);
  if (!hero) return;
  if (const Refusal why = HeroCare::Rename(*hero, newName_, price_)) return UITextTip::Show(why);
  engine::Events::instance().post(HeroEvents::kRenamed, heroId_);
}
