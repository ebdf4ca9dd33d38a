/*
 * Draws one adventurer's cell. Show sets what stays the same, the id, the portrait and the quality
 * frame; UpdateDuiHuanTip sets what can change, the cover and the invitation tip, and the page
 * runs it again after an invitation.
 */
#include "Classes/UI/Pokedex/UIPokekdexPage0Item.h"

#include "Classes/Actions/HeroesActions.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Hero/UIHeroConvert.h"
#include "Classes/Util/Format.h"

void UIPokekdexPage0Item::Bind(Binder& b) {
  // The base binds mBtn, which Show draws the portrait on, along with the selection mark and the
  // tap.
  BookCell::Bind(b);
  b.Member("mQuality", mQuality);
  b.Member("mCover", mCover);
  b.Member("mDuiHuanTip", mDuiHuanTip);
}

void UIPokekdexPage0Item::Show(const spheroConfig& hero) {
  setTag(hero.id);
  UpdateFrame(mBtn, Helper::Format("herosp%.2d_s.png", hero.id));
  UpdateFrame(mQuality, Helper::Format("mxz_pz%d.png", hero.quality));
}

void UIPokekdexPage0Item::UpdateDuiHuanTip(int id) {
  // The cover lies over an adventurer who is not in town.
  mCover->setVisible(!EntityManager::Instance().IsSpHeroExist(id));
  auto* tip = mDuiHuanTip->childByTag<UIHeroConvert>(0);
  if (!tip) return;
  if (!Invitation::IsOpenTo(id)) {
    tip->playTimeline("step3");
    return;
  }
  // The tip has three states: step1 when the price is covered, step2 when it is not, and step3
  // above when the adventurer is not open to an invitation.
  tip->playTimeline(Invitation::QuoteInvitation(id).Covered() ? "step1" : "step2");
}
