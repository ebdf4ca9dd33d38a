#include "Classes/UI/Building/ConstructionNews.h"

#include "Classes/Actions/TownActions.h"
#include "Classes/Data/ConstructionRewards.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"

void CompleteConstruction(int building) {
  // Ends a construction that a damaged save left without a finish time: it was paid every second.
  TownActions::FinishDue(building);
  RewardConstruction(DataManager::Instance(), building);
  engine::Events& events = engine::Events::instance();
  events.post(TownEvent::kBuildingRaised, building);
  events.post(TownEvent::kNewsArrived);
  events.post(TownEvent::kBuildingsChanged);
}
