#include "Classes/UI/Offline/UIOfflineStep1.h"

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Misson/UIMissonGarrisonView.h"
#include "Classes/UI/Offline/UIOfflineDot.h"

void UIOfflineStep1::Bind(Binder& b) {
  b.Member("mDispatch", mDispatch);
}

void UIOfflineStep1::Entered() {
  setUpdates(true);
  const UIOfflineDot* marker = UIOfflineDot::Self();
  if (!marker) return;

  const expeditionConfig& place = expeditionConfigMgr::Instance().Get(marker->ExpeditionId());
  const int choice = std::clamp(-tag(), 1, 3);
  mDispatch->setTag(MakeExpeditionCode(place.id, choice));
}

// The dispatch dialog closes itself, and an empty frame would only be in the way.
void UIOfflineStep1::update(float) {
  if (!UIMissonGarrisonView::Self()) Close();
}
