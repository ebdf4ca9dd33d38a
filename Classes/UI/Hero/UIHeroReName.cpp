#include "Classes/UI/Hero/UIHeroReName.h"

#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Hero/UIHeroAttr.h"
#include "Classes/Util/WordFilter.h"
#include "engine/widgets/EditBox.h"

void UIHeroReName::Bind(Binder& b) {
  b.Member("mInput", mInput);
  b.Member("mEditBox", mEditBox);
  b.Member("mReNameText", mReNameText);
  b.Member("mNameText", mNameText);
  b.Member("mNeedDimaond", mNeedDimaond);
  b.Button("OnInput", &UIHeroReName::OnInput);
  b.Button("OnYes", &UIHeroReName::OnYes);
  b.Button("OnBack", &UIHeroReName::OnBack);
}

void UIHeroReName::Loaded() {
  mEditBox->onEnded = [this](EditBox&) { AcceptTyping(); };
}

void UIHeroReName::UpdateInfo(const Hero* hero) {
  if (!hero) return;
  heroId_ = hero->ID();
  if (!hero->customName.empty()) mReNameText->setText(hero->customName);
  mNameText->setText(hero->GetName(true));
  cost_ = Tuning::Int("Adventurers.ReName");
  UpdateLableWithColor(mNeedDimaond, std::to_string(cost_),
                       DataManager::Instance().IsEnoughDiamond(cost_) ? kPlainColor : kBadColor);
}

void UIHeroReName::OnInput(Sender, Event) {
  newName_.clear();
  mReNameText->setVisible(false);
  mEditBox->setVisible(true);
  mEditBox->beginEditing();
}

void UIHeroReName::AcceptTyping() {
  newName_ = mEditBox->text();
  WordFilter* filter = WordFilter::sharedInstace();
  filter->load();
  filter->censor(newName_);

  mEditBox->setText("");
  mEditBox->setVisible(false);
  mReNameText->setText(newName_);
  mReNameText->setVisible(true);
}

void UIHeroReName::OnYes(Sender, Event) {
  if (mEditBox->isEditing()) mEditBox->endEditing();
  Close();
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_);
  if (!hero || newName_.empty()) return;
  // Short of diamonds, the red price has said all there is to say.
  DataManager& town = DataManager::Instance();
  if (!town.IsEnoughDiamond(cost_)) return;
  town.AddDiamond(cost_, true);
  hero->customName = newName_;
  if (UIHeroAttr* page = UIHeroAttr::Self()) page->UpdateInfo(newName_);
}
