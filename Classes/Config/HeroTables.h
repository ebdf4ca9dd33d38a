#pragma once

#include <array>
#include <string>

#include "Classes/Config/RewardKind.h"
#include "Classes/Config/Table.h"

// An adventurer class. An attribute is base + growth * level.
struct heroConfig {
  int id = 0;
  std::string name;
  int grade = 0;       // 1 starting, 2 base, 3 advanced
  int position = 0;    // formation groups by preference (see FirstChoiceGroupOf)
  std::string skills;  // skill codes joined by "~"
  float atkBase = 0, atkGrowth = 0;
  float matkBase = 0, matkGrowth = 0;
  float defBase = 0, defGrowth = 0;
  float mdefBase = 0, mdefGrowth = 0;
  float hpBase = 0, hpGrowth = 0;
  float recoverBase = 0, recoverGrowth = 0;
  int transferCost = 0;  // paid from the adventurer's own purse to advance
  int transferClass1 = 0, transferBuilding1 = 0, transferBuildingLevel1 = 0;
  int transferClass2 = 0, transferBuilding2 = 0, transferBuildingLevel2 = 0;
  int transferClass3 = 0, transferBuilding3 = 0, transferBuildingLevel3 = 0;
  int transferClass4 = 0, transferBuilding4 = 0, transferBuildingLevel4 = 0;
  int transferLevel = 0;  // lowest level for any advancement
  std::string spare1, spare2, spare3;
  // What each attribute of a piece of equipment is worth to this class.
  int atkWeight = 0, matkWeight = 0, defWeight = 0, mdefWeight = 0, hpWeight = 0, recoverWeight = 0;
  std::string nameHans, nameHant, nameEn;
  std::string spareList1, spareList2;

  struct Transfer {
    int classId;
    int buildingId;
    int buildingLevel;
  };
  std::array<Transfer, 4> Transfers() const {
    return {{{transferClass1, transferBuilding1, transferBuildingLevel1},
             {transferClass2, transferBuilding2, transferBuildingLevel2},
             {transferClass3, transferBuilding3, transferBuildingLevel3},
             {transferClass4, transferBuilding4, transferBuildingLevel4}}};
  }

  COLUMNS(id, grade, position, skills, atkBase, atkGrowth, matkBase, matkGrowth, defBase, defGrowth,
          mdefBase, mdefGrowth, hpBase, hpGrowth, recoverBase, recoverGrowth, transferCost,
          transferClass1, transferBuilding1, transferBuildingLevel1, transferClass2,
          transferBuilding2, transferBuildingLevel2, transferClass3, transferBuilding3,
          transferBuildingLevel3, transferClass4, transferBuilding4, transferBuildingLevel4,
          transferLevel, spare1, spare2, spare3, atkWeight, matkWeight, defWeight, mdefWeight,
          hpWeight, recoverWeight, nameHans, nameHant, nameEn, spareList1, spareList2)
};

struct heroConfigMgr : Table<heroConfigMgr, heroConfig, &heroConfig::id> {
  heroConfigMgr();
};

// A special adventurer. Its attribute pairs are added to those of its class.
struct spheroConfig {
  int id = 0;
  std::string name;
  int gender = 0, quality = 0;
  int recruitable = 0;                     // 1: may turn up in a paid recruitment
  int exchangeable = 0, exchangeCost = 0;  // for hero cards, in the collection book
  int gift1 = 0, gift2 = 0, gift3 = 0;     // talents
  int baseClass = 0, advancedClass = 0, spare1 = 0;
  float atkBase = 0, atkGrowth = 0;
  float matkBase = 0, matkGrowth = 0;
  float defBase = 0, defGrowth = 0;
  float mdefBase = 0, mdefGrowth = 0;
  float hpBase = 0, hpGrowth = 0;
  float recoverBase = 0, recoverGrowth = 0;
  std::string spare2;
  std::string source;
  std::string nameHans, nameHant, nameEn;
  std::string sourceHans, sourceHant, sourceEn;

  std::array<int, 3> Gifts() const { return {gift1, gift2, gift3}; }

  COLUMNS(id, gender, quality, recruitable, exchangeable, exchangeCost, gift1, gift2, gift3,
          baseClass, advancedClass, spare1, atkBase, atkGrowth, matkBase, matkGrowth, defBase,
          defGrowth, mdefBase, mdefGrowth, hpBase, hpGrowth, recoverBase, recoverGrowth, spare2,
          nameHans, nameHant, nameEn, sourceHans, sourceHant, sourceEn)
};

struct spheroConfigMgr : Table<spheroConfigMgr, spheroConfig, &spheroConfig::id> {
  spheroConfigMgr();
};

// A talent. The last digit of a trainable talent's id is its level.
struct giftConfig {
  int id = 0;
  std::string name;
  int group = 0;  // up to 998 trainable, 999 an innate trait, 1001 a special adventurer's
  int level = 0, traitSet = 0;
  int effect1Kind = 0, effect1Scope = 0;
  float effect1Value = 0;
  int effect2Kind = 0, effect2Scope = 0;
  float effect2Value = 0;
  int effect3Kind = 0, effect3Scope = 0;
  float effect3Value = 0;
  float scoreFactor = 0;  // its share in the battle score
  std::string desc;
  std::string nameHans, nameHant, nameEn;
  std::string descHans, descHant, descEn;

  struct Effect {
    int kind;
    int scope;  // 1 the holder, 2 its formation row, 3 its team
    float value;
  };
  std::array<Effect, 3> Effects() const {
    return {{{effect1Kind, effect1Scope, effect1Value},
             {effect2Kind, effect2Scope, effect2Value},
             {effect3Kind, effect3Scope, effect3Value}}};
  }

  COLUMNS(id, group, level, traitSet, effect1Kind, effect1Scope, effect1Value, effect2Kind,
          effect2Scope, effect2Value, effect3Kind, effect3Scope, effect3Value, scoreFactor,
          nameHans, nameHant, nameEn, descHans, descHant, descEn)
};

struct giftConfigMgr : Table<giftConfigMgr, giftConfig, &giftConfig::id> {
  giftConfigMgr();
};

// The parts of an adventurer's name; the second goes by gender. Saves hold the id.
struct nameConfig {
  int id = 0;
  std::string firstPart, secondPart0, secondPart1;
  std::string firstPartHans, firstPartHant, firstPartEn;
  std::string secondPart0Hans, secondPart0Hant, secondPart0En;
  std::string secondPart1Hans, secondPart1Hant, secondPart1En;

  COLUMNS(id, firstPartHans, firstPartHant, firstPartEn, secondPart0Hans, secondPart0Hant,
          secondPart0En, secondPart1Hans, secondPart1Hant, secondPart1En)
};

struct nameConfigMgr : Table<nameConfigMgr, nameConfig, &nameConfig::id> {
  nameConfigMgr();
};

// An adventurer's quality rank and the price of leaving it for the next.
struct qualityConfig {
  int id = 0;
  std::string name;
  int reputation = 0;
  int costItem1 = 0, costCount1 = 0;
  int costItem2 = 0, costCount2 = 0;
  int costItem3 = 0, costCount3 = 0;
  int nextQuality = 0;  // also the association level that advancing needs; 0 at the top
  std::string nameHans, nameHant, nameEn;

  std::array<ItemCount, 3> Costs() const {
    return {{{costItem1, costCount1}, {costItem2, costCount2}, {costItem3, costCount3}}};
  }

  COLUMNS(id, reputation, costItem1, costCount1, costItem2, costCount2, costItem3, costCount3,
          nextQuality, nameHans, nameHant, nameEn)
};

struct qualityConfigMgr : Table<qualityConfigMgr, qualityConfig, &qualityConfig::id> {
  qualityConfigMgr();
};
