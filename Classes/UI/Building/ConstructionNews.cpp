#include "Classes/UI/Building/ConstructionNews.h"

#include "Classes/Data/ConstructionRewards.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"

void CompleteConstruction(int building) {
  RewardConstruction(DataManager::Instance(), building);
  engine::Events& events = engine::Events::instance();
  events.post(TownEvent::kBuildingRaised, building);
  events.post(TownEvent::kNewsArrived);
  events.post(TownEvent::kBuildingsChanged);
}
