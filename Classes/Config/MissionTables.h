#pragma once

#include <array>
#include <optional>
#include <string>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/RewardKind.h"
#include "Classes/Config/Table.h"

// A mission on the mission map.
struct missonConfig {
  int id = 0;
  std::string name;
  int kind = 0;  // 1 for the main story
  int iconKind = 0, level = 0;
  int buildingId = 0, buildingLevel = 0;  // what the town must have
  std::string giver, place;
  int isOnce = 0, prerequisiteId = 0, spareFlagA = 0, spareRegion = 0, spareFlagB = 0,
      targetRegion = 0;
  float mapX = 0, mapY = 0;
  int reward1Kind = 0, reward1Id = 0, reward1Amount = 0;
  int reward2Kind = 0, reward2Id = 0, reward2Amount = 0;
  int reward3Kind = 0, reward3Id = 0, reward3Amount = 0;
  int reward4Kind = 0, reward4Id = 0, reward4Amount = 0;
  int worldExp = 0, heroExp = 0, reputation = 0;
  int unlockMap = 0;  // the main region it opens; 0 for none
  std::string desc, talk1, talk2, talk3;
  std::string talk4;
  std::string doneNote, spareTextA, spareTextB, spareTextC, spareTextD;
  std::string nameHans, nameHant, nameEn;
  std::string giverHans, giverHant, giverEn;
  std::string placeHans, placeHant, placeEn;
  std::string descHans, descHant, descEn;
  std::string talk1Hans, talk1Hant, talk1En;
  std::string talk2Hans, talk2Hant, talk2En;
  std::string talk3Hans, talk3Hant, talk3En;

  std::array<Reward, 4> Rewards() const {
    return {{{reward1Kind, reward1Id, reward1Amount},
             {reward2Kind, reward2Id, reward2Amount},
             {reward3Kind, reward3Id, reward3Amount},
             {reward4Kind, reward4Id, reward4Amount}}};
  }

  COLUMNS(id, kind, iconKind, level, buildingId, buildingLevel, isOnce, prerequisiteId, spareFlagA,
          spareRegion, spareFlagB, targetRegion, mapX, mapY, reward1Kind, reward1Id, reward1Amount,
          reward2Kind, reward2Id, reward2Amount, reward3Kind, reward3Id, reward3Amount, reward4Kind,
          reward4Id, reward4Amount, worldExp, heroExp, reputation, unlockMap, doneNote, spareTextA,
          spareTextB, spareTextC, spareTextD, nameHans, nameHant, nameEn, giverHans, giverHant,
          giverEn, placeHans, placeHant, placeEn, descHans, descHant, descEn, talk1Hans, talk1Hant,
          talk1En, talk2Hans, talk2Hant, talk2En, talk3Hans, talk3Hant, talk3En)
};

struct missonConfigMgr : Table<missonConfigMgr, missonConfig, &missonConfig::id> {
  missonConfigMgr();
};

// A timed expedition, with three durations to choose from.
struct expeditionConfig {
  int id = 0;
  std::string name;
  float mapX = 0, mapY = 0;
  int unlockMissionId = 0, minLevel = 0;
  int tier1Seconds = 0, tier1Cost = 0, tier1BoxId = 0, tier1BonusBoxId = 0, tier1Exp = 0;
  int tier2Seconds = 0, tier2Cost = 0, tier2BoxId = 0, tier2BonusBoxId = 0, tier2Exp = 0;
  int tier3Seconds = 0, tier3Cost = 0, tier3BoxId = 0, tier3BonusBoxId = 0, tier3Exp = 0;
  std::string nameHans, nameHant, nameEn;

  struct Tier {
    int seconds;
    int cost;
    int boxId;
    int bonusBoxId;  // rolled as well on a great success
    int exp;
  };
  std::array<Tier, 3> Tiers() const {
    return {{{tier1Seconds, tier1Cost, tier1BoxId, tier1BonusBoxId, tier1Exp},
             {tier2Seconds, tier2Cost, tier2BoxId, tier2BonusBoxId, tier2Exp},
             {tier3Seconds, tier3Cost, tier3BoxId, tier3BonusBoxId, tier3Exp}}};
  }

  COLUMNS(id, mapX, mapY, unlockMissionId, minLevel, tier1Seconds, tier1Cost, tier1BoxId,
          tier1BonusBoxId, tier1Exp, tier2Seconds, tier2Cost, tier2BoxId, tier2BonusBoxId, tier2Exp,
          tier3Seconds, tier3Cost, tier3BoxId, tier3BonusBoxId, tier3Exp, nameHans, nameHant,
          nameEn)
};

struct expeditionConfigMgr : Table<expeditionConfigMgr, expeditionConfig, &expeditionConfig::id> {
  expeditionConfigMgr();
};

// The expedition whose code (see MakeExpeditionCode) this is.
inline const expeditionConfig& ExpeditionOf(int code) {
  return expeditionConfigMgr::Instance().Get(ExpeditionIdOf(code));
}

// The duration chosen in an expedition's code; none for a number that is not one.
inline std::optional<expeditionConfig::Tier> TierOf(int code) {
  const int choice = ExpeditionChoiceOf(code);
  if (choice < 1 || choice > kExpeditionChoices) return std::nullopt;
  return ExpeditionOf(code).Tiers()[choice - 1];
}

// A floor of a region, or its road. Floors are counted from the rows, so never read it with [].
struct forceConfig {
  int regionId = 0;
  std::string name;
  int layer = 0;      // from 1; kRoad for the road
  int sceneCode = 0;  // scenery (1 to 7) * 100 + layer
  int regionKind = 0, regionOrder = 0, reserved = 0;
  int army1 = 0, army2 = 0, army3 = 0, army4 = 0,
      army5 = 0;          // what an ordinary wave draws from; 0 for none
  int bossArmy = 0;       // a layer's last wave
  std::string waveRange;  // "min~max"
  int roadLength = 0;
  std::string levelRange;
  int dropBox = 0, townExp = 0;
  std::string materials;  // ids joined by "~", for the region's information
  std::string description;
  std::string monsters;
  std::string nameCh, nameZh, nameEn;
  std::string descriptionCh, descriptionZh, descriptionEn;

  static constexpr int kRoad = kRoadLayerFloor;
  std::array<int, 5> Armies() const { return {army1, army2, army3, army4, army5}; }

  COLUMNS(regionId, layer, sceneCode, regionKind, regionOrder, reserved, army1, army2, army3, army4,
          army5, bossArmy, waveRange, roadLength, levelRange, dropBox, townExp, materials, monsters,
          nameCh, nameZh, nameEn, descriptionCh, descriptionZh, descriptionEn)
};

struct forceConfigMgr
    : NestedTable<forceConfigMgr, forceConfig, &forceConfig::regionId, &forceConfig::layer> {
  forceConfigMgr();
};

// What an adventurer within a band of battle scores earns while the game is closed.
struct timefoundConfig {
  int id = 0;  // also the number of main regions that must be open
  int scoreMin = 0, scoreMax = 0;
  float worldExpRate = 0, townCoinRate = 0;
  int heroExpRate = 0;
  float reputationRate = 0;
  int heroCoinRate = 0;

  COLUMNS(id, scoreMin, scoreMax, worldExpRate, townCoinRate, heroExpRate, reputationRate,
          heroCoinRate)
};

struct timefoundConfigMgr : Table<timefoundConfigMgr, timefoundConfig, &timefoundConfig::id> {
  timefoundConfigMgr();
};
