/*
 * Works out one multiplier from the timed and the lasting card, reading both from the settings on
 * each call.
 */
#include "Classes/Config/ShopTables.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Util/UserData.h"

float DataManager::CardFactor() {
  const auto& packs = tokenshopConfigMgr::Instance();
  const std::int64_t now = WallClockTime();
  const std::int64_t timedUntil = UserData::GetTimeValue(SlotKey::kTimedCard, SlotKey::kAbsent);
  const std::int64_t lastingSince = UserData::GetTimeValue(SlotKey::kLastingCard, SlotKey::kAbsent);

  float factor = 1.f;
  // The timed card stores its end, the lasting one its start. Both can apply together: effects of
  // 1.5 and 2 give 3.
  if (now <= timedUntil) factor *= packs.Get(PackId::kFirstTimedCard).effectValue;
  if (lastingSince != SlotKey::kAbsent && now >= lastingSince) {
    factor *= packs.Get(PackId::kLastingCard).effectValue;
  }
  return factor;
}
