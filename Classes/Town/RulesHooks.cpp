/*
 * Fills the hooks through which lower code reaches the services, so it belongs before the first
 * save, load or reward.
 */
#include "Classes/Town/RulesHooks.h"

#include "Classes/Data/DataManager.h"
#include "Classes/Data/Save/TownSave.h"
#include "Classes/Data/Skins.h"
#include "Classes/FSM/Game_State/VisitStates.h"
#include "Classes/Services/HttpServerRequests.h"
#include "Classes/Services/ServiceRewards.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Util/LanguageManager.h"

void InstallRulesHooks() {
  // Static, like serverRequests below, because Install is given the address, which must outlive
  // this call; a repeated call passes the same object.
  static ServiceRewards rewardServices;
  RewardServices::Install(&rewardServices);
  static HttpServerRequests serverRequests;
  ServerRequests::Install(&serverRequests);
  DataManager::SetSaving(&save::Save, &save::Load);
  save::SetSavedAlongside(&SaveAdventurers, &SaveBattles);
  LanguageManager::Instance().SetWinterQuery([] { return Skins::IsInUse(Skins::kWinter); });
  PlaceStates::Install(VisitPlaceStates());
}
