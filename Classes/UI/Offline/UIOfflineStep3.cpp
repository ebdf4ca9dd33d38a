/*
 * Asks whether to break off a team's expedition and, on Yes, recalls the team by its hero's id.
 */
#include "Classes/UI/Offline/UIOfflineStep3.h"

#include "Classes/Actions/TownActions.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"

void UIOfflineStep3::Bind(Binder& b) {
  b.LoggedButton("OnYes", &UIOfflineStep3::OnYes);
  b.LoggedButton("OnNo", &UIOfflineStep3::OnNo);
}

void UIOfflineStep3::Ask(int heroId) {
  // No question opens for an id without an entity.
  if (!EntityManager::Instance().GetEntityFromID(heroId)) return;
  Open()->heroId_ = heroId;
}

void UIOfflineStep3::OnYes(Sender, Event) {
  // The quote is made as the player answers, not when the question opened.
  TownActions::RecallTeam(heroId_, TownActions::Expedition::kBreakOff,
                          TownActions::QuoteRecall(heroId_));
  // Posted once the recall has been requested; OnNo closes without posting.
  engine::Events::instance().post(TownEvent::kRecallAnswered, heroId_);
  Close();
}
