/*
 * Shows one candidate of the town's list in a dialog and hires it on request. UpdateInfo must come
 * first, as it stores the candidate and the callback that the other methods use. Hire leaves the
 * decision to Recruitment and, once that succeeds, tells the card, then the listening screens, and
 * closes.
 */
#include "Classes/UI/Recruit/UIHeroRecruitSelect.h"

#include <fmt/format.h>

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Recruitment.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Hero/HeroDisplay.h"
#include "Classes/UI/Recruit/RecruitEvents.h"
#include "engine/audio/Audio.h"

void UIHeroRecruitSelect::Bind(Binder& b) {
  b.Member("mHeroShow", mHeroShow);
  b.Member("mHeroLevel", mHeroLevel);
  b.Member("mHeroName", mHeroName);
  b.Member("mHeroType", mHeroType);
  attributes_.Bind(b, "", "mRec");
  b.Members("mStar", mStar);
  b.Members("mGiftSkill", mGiftSkill);
  b.Members("mGiftIcon", mGiftIcon);
  b.Button("OnSelect", &UIHeroRecruitSelect::OnSelect);
  b.LoggedButton("OnBack", &UIHeroRecruitSelect::OnBack);
  HeroDisplay::BindLoggedSeries(b, "OnGiftSkill", kTraits, [this](int index) {
    // A tap counts only if the candidate has a trait at that index; with two traits, index 2 does
    // nothing.
    if (candidate_ && index < std::ssize(candidate_->talents)) {
      HeroDisplay::ShowTalentInfo(this, candidate_->talents[index]);
    }
  });
}

void UIHeroRecruitSelect::Leaving() {
  DataManager::Instance().Save();
}

void UIHeroRecruitSelect::UpdateInfo(peopleInfo* candidate, std::function<void()> hired) {
  // A refused candidate leaves the dialog as it was; if none was set before, Hire merely closes
  // it.
  if (!candidate || candidate->IsRecruited()) return;
  candidate_ = candidate;
  hired_ = std::move(hired);
  mHeroName->setText(candidate->name);
  mHeroType->setText(heroConfigMgr::Instance().Get(candidate->classId).name);
  UpdateLable(mHeroLevel, Recruitment::LevelOf(*candidate));
  for (int i = 0; i < std::ssize(mStar); ++i) mStar[i]->setVisible(i < candidate->quality);
  attributes_.Show(Recruitment::AttributesOf(*candidate));
  ShowTraits(candidate->talents);

  constexpr float kFigureScale = 0.42f;
  // Clears the figure of an earlier call, which would otherwise stand behind the new one.
  mHeroShow->removeAllChildren();
  MyArmature::create(nullptr, mHeroShow, 0, 0, {}, candidate->GetAniFileName(), kFigureScale,
                     "stand", true)
      ->Dress(candidate->variant);
}

void UIHeroRecruitSelect::ShowTraits(const std::vector<int>& traits) {
  for (int i = 0; i < kTraits; ++i) {
    mGiftSkill[i]->setVisible(i < std::ssize(traits));
    if (!mGiftSkill[i]->isVisible()) continue;
    UpdateFrame(mGiftIcon[i], fmt::format("{}.png", traits[i]));
  }
}

void UIHeroRecruitSelect::Hire() {
  if (!candidate_ || candidate_->IsRecruited()) return Close();
  // A refusal shows its reason and keeps the dialog open, with neither the callback nor the event
  // sent.
  if (const Refusal why = Recruitment::Hire(*candidate_)) return UITextTip::Show(why);

  if (hired_) hired_();
  engine::Events::instance().post(RecruitEvents::kHired);
  engine::Audio::instance().playEffect("newHeroLogin.mp3");
  Close();
}
