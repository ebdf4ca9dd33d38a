#include "Classes/UI/Building/ConstructionNews.h"

#include "Classes/Actions/Construction.h"
#include "Classes/Data/ConstructionRewards.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"

void CompleteConstruction(int building) {
  // Ends a construction that a damaged save left without a finish time: it was paid every second.
  if (Construction::IsRunning(building)) Construction::Finish(building);
  RewardConstruction(DataManager::Instance(), building);
  engine::Events& events = engine::Events::instance();
  events.post(TownEvent::kBuildingRaised, building);
  events.post(TownEvent::kNewsArrived);
  events.post(TownEvent::kBuildingsChanged);
}
