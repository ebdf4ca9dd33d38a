#include "tools/drive/StartInTown.h"

#include "engine/scene/Director.h"
#include "tests/support/PreparedTown.h"

namespace drive {

void startInTown(Driver& driver, Driver::Town town) {
  PrepareTown(town == Driver::Town::Mid ? TownPlan::Mid() : TownPlan::Late());
  // TODO(HelloWorld): replaceScene(HelloWorld::createScene()), with the tutorial marked as done.
  engine::Director::instance().replaceScene(engine::make<engine::Scene>());
  driver.frame();
}

}  // namespace drive
