#include "Classes/UI/Offline/UIOfflineStep3.h"

#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Scene/UIPlazaList.h"

void UIOfflineStep3::Bind(Binder& b) {
  b.Button("OnYes", &UIOfflineStep3::OnYes);
  b.Button("OnNo", &UIOfflineStep3::OnNo);
}

void UIOfflineStep3::Ask(int heroId) {
  if (!EntityManager::Instance().GetEntityFromID(heroId)) return;
  Open()->heroId_ = heroId;
}

void UIOfflineStep3::OnYes(Sender, Event) {
  Hero* hero = EntityManager::Instance().GetEntityFromID(heroId_);
  if (hero && hero->Recall(true, false)) DataManager::Instance().Save();
  if (UIPlazaList* list = UIPlazaList::Self()) list->parent()->removeFromParent();
  Close();
}
