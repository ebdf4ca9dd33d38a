/*
 * Forwards both kinds of reward in a single call each and keeps no state, so one instance can be
 * shared.
 */
#include "Classes/Services/ServiceRewards.h"

#include <string>

#include "Classes/Services/HttpHelper.h"
#include "Classes/Services/PackGrant.h"

void ServiceRewards::GrantPack(int packId) {
  Helper::BuySuccess(std::to_string(packId), false);
}

void ServiceRewards::AddFishCoins(int amount) {
  HttpHelper::Instance().UpdateFishCoin(amount, true, HttpHelper::kNoEvent);
}
