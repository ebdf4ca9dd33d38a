#include "tools/drive/StartInTown.h"

#include "Classes/HelloWorld.h"
#include "tests/support/PreparedTown.h"

namespace drive {

void startInTown(Driver& driver, Driver::Town town) {
  PrepareTown(town == Driver::Town::Mid ? TownPlan::Mid() : TownPlan::Late());
  engine::Director::instance().replaceScene(HelloWorld::createScene());
  driver.frame();
}

}  // namespace drive
