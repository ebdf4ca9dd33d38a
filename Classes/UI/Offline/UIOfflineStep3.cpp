#include "Classes/UI/Offline/UIOfflineStep3.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Scene/UIPlazaList.h"

void UIOfflineStep3::Bind(Binder& b) {
  b.Member("mFee", mFee);
  b.Button("OnYes", &UIOfflineStep3::OnYes);
  b.Button("OnNo", &UIOfflineStep3::OnNo);
}

void UIOfflineStep3::Ask(int heroId) {
  const Hero* hero = EntityManager::Instance().GetEntityFromID(heroId);
  if (!hero) return;
  UIOfflineStep3* dialog = Open();
  dialog->heroId_ = heroId;
  UpdateCoinLable(dialog->mFee, Helper::CalTeamNeedCoin(hero->leaderId));
}

void UIOfflineStep3::OnYes(Sender, Event) {
  // The dialog closes either way, so a recall that did not happen says why, or it would look done.
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_);
  if (!hero || !hero->IsOnExpedition()) {
    UITextTip::ShowTip(caption("team.too-late"));
  } else if (hero->Recall(true, false)) {
    DataManager::Instance().Save();
  } else {
    UITextTip::ShowTip(TextCode::RecallLacksGold);
  }
  if (UIPlazaList* list = UIPlazaList::Self()) list->parent()->removeFromParent();
  Close();
}
