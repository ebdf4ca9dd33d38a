/*
 * Fills the window's places with walking figures, taking entities from the back of the manager's
 * collection, and leads on to the building lesson, if due, when the window closes.
 */
#include "Classes/UI/Guide/InitHero/UIZengSongHero0.h"

#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Guide/GuideStep.h"
#include "Classes/UI/Guide/UIGuideClick.h"

MyArmature* Helper::ShowHeroWalk(Hero& hero, Node* parent) {
  constexpr float kMapScale = 0.18f;
  return MyArmature::create(&hero, parent, 0, hero.ID(), hero.GetPostion(), hero.GetAniFileName(),
                            kMapScale, "walk", true);
}

void UIZengSongHero0::Bind(Binder& b) {
  // The names skip mPos2, so from the third on they run one ahead of the index: mPos3 lands in
  // mPos[2]. There must be no more names than array elements.
  auto place = mPos.begin();
  for (const char* name : {"mPos0", "mPos1", "mPos3", "mPos4", "mPos5"}) b.Member(name, *place++);
  b.LoggedCallback("OnClose", &UIZengSongHero0::OnClose);
}

void UIZengSongHero0::Entered() {
  UseStencil(*this, false);
  const auto& heroes = EntityManager::Instance().Entities();
  auto newest = heroes.rbegin();
  for (Node* place : mPos) {
    // With three entities, the last two places stay empty.
    if (newest == heroes.rend()) break;
    // At its walk position: the newly arrived have none yet, and stand in the window.
    Helper::ShowHeroWalk(*newest->second, place);
    ++newest;
  }
}

void UIZengSongHero0::OnClose() {
  Close();
  OpenLessonIfDue(TutorialLesson::Building);
}
