/*
 * Frames the dispatch dialog and gives it the map and a destination code made from place and
 * duration. ToExpedition only stores these; Entered passes them on. The frame closes once an
 * expedition is sent, or when update finds the dispatch dialog gone.
 */
#include "Classes/UI/Offline/UIOfflineStep1.h"

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMissonGarrisonView.h"

void UIOfflineStep1::Bind(Binder& b) {
  b.Member("mDispatch", mDispatch);
}

UIOfflineStep1* UIOfflineStep1::ToExpedition(int expeditionId, int choice, Node& map) {
  UIOfflineStep1* step = createNode();
  step->map_ = &map;
  step->expeditionId_ = expeditionId;
  // Kept within the three durations: 0 becomes 1, and 5 becomes 3.
  step->choice_ = std::clamp(choice, 1, 3);
  return step;
}

void UIOfflineStep1::Entered() {
  setUpdates(true);
  listen(MapEvent::kExpeditionSent, [this](const EventData&) { Close(); });
  // The map is held weakly, so one that is already gone is simply not passed on.
  if (Node* map = map_.get()) mDispatch->SetMap(*map);
  const expeditionConfig* place = expeditionConfigMgr::Instance().Find(expeditionId_);
  if (!place) return;

  mDispatch->SetDestination(MakeExpeditionCode(place->id, choice_));
}

// The dispatch dialog closes itself, and an empty frame would only be in the way.
void UIOfflineStep1::update(float) {
  if (!UIMissonGarrisonView::Self()) Close();
}
