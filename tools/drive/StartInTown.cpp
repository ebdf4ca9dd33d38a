#include "tools/drive/StartInTown.h"

#include "Classes/HelloWorld.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Settings.h"
#include "tests/support/PreparedTown.h"

namespace drive {

void startInTown(Driver& driver, Driver::Town town) {
  // As a player who got this far has: agreed to the policy, and so been given an account.
  engine::Settings::instance().setInt(GlobalKey::kPrivacyConsent, 1);
  HttpHelper::Instance().registerUser(OpenUDIDHelper::getUniquePsuedoID());
  engine::HttpClient::instance().settle();
  PrepareTown(town == Driver::Town::Mid ? TownPlan::Mid() : TownPlan::Late());
  // A town this old was there when the run began, so its time away counts from now on.
  Helper::SetTimeData("lastServerTime", UserData::s_archiveIndex, engine::Clock::seconds());
  UserData::SetIntValue("delOfflineTime", 0);
  UserData::Save();
  engine::Director::instance().replaceScene(HelloWorld::createScene());
  driver.frame();
}

}  // namespace drive
