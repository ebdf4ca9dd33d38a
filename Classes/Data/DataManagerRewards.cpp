#include "Classes/Config/ShopTables.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Util/UserData.h"

float DataManager::CardFactor() {
  const auto& packs = tokenshopConfigMgr::Instance();
  const int now = WallClockSeconds();
  const int timedUntil = UserData::GetIntValue(SlotKey::kTimedCard, SlotKey::kAbsent);
  const int lastingSince = UserData::GetIntValue(SlotKey::kLastingCard, SlotKey::kAbsent);

  float factor = 1.f;
  if (now <= timedUntil) factor *= packs.Get(PackId::kFirstTimedCard).effectValue;
  if (lastingSince != SlotKey::kAbsent && now >= lastingSince) {
    factor *= packs.Get(PackId::kLastingCard).effectValue;
  }
  return factor;
}
