/*
 * Opens the plaza's team list and hands it a callback that closes the plaza, unless ShowContent
 * gives back no list.
 */
#include "Classes/UI/Scene/UIPlaza.h"

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Scene/UIPlazaList.h"

UIPlaza::UIPlaza() : Screen(Plan{.stage = Stage::Plaza, .log = BuildingId::kPlaza, .depth = 300}) {}

void UIPlaza::Bind(Binder& b) {
  Interior::Bind(b);
  b.LoggedButton("OnTeamList", &UIPlaza::OnTeamList);
}

void UIPlaza::OnTeamList(Sender, Event) {
  if (UIPlazaList* list = ShowContent<UIPlazaList>()) {
    list->SetClosePlaza([] { UIPlaza::CloseIfOpen(); });
  }
}
