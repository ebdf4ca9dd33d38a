#pragma once

#include <array>
#include <string>

#include "Classes/Config/RewardKind.h"
#include "Classes/Config/Table.h"

// One level of one skill. Units hold skill codes: id + level, the id being a multiple of 10.
struct skillConfig {
  int id = 0;
  std::string name;
  int level = 0, category = 0;
  int classId = 0, buildingId = 0;  // who learns it, and where
  int freeLearn = 0;                // 1: no fee and no lowest level
  int spareCode = 0;
  float spareRate = 0;
  int baseAttr1 = 0, effectType1 = 0;
  float amountRate1 = 0;
  int side1 = 0, area1 = 0, buffId1 = 0, buffChance1 = 0;
  int baseAttr2 = 0, effectType2 = 0;
  float amountRate2 = 0;
  int side2 = 0, area2 = 0, buffId2 = 0, buffChance2 = 0;
  int maxHits = 0, extraHitChance = 0;
  int useWeight = 0;  // in the draw among a unit's usable skills
  int cooldown = 0, researchBuildingId = 0, researchBuildingLv = 0, researchCoin = 0;
  int researchItemId1 = 0, researchItemNum1 = 0;
  int researchItemId2 = 0, researchItemNum2 = 0;
  int researchTime = 0, learnClassId = 0, learnHeroLv = 0, learnCoin = 0;
  float battleScoreRate = 0;
  std::string desc;
  std::string nameZhHans, nameZhHant, nameEn;
  std::string descZhHans, descZhHant, descEn;

  struct Effect {
    int attr;  // 1 attack, 2 defence, 3 magic attack, 4 magic defence, 5 life, 6 recovery
    int kind;  // 1 physical damage, 2 magic damage, 3 healing
    float rate;
    int side;   // 1 the opposing team, 2 the own team
    int scope;  // 0 to 2: that many rows behind the first as well; 3 the user alone
    int buffId;
    int buffChance;
  };
  std::array<Effect, 2> Effects() const {
    return {{{baseAttr1, effectType1, amountRate1, side1, area1, buffId1, buffChance1},
             {baseAttr2, effectType2, amountRate2, side2, area2, buffId2, buffChance2}}};
  }
  std::array<ItemCount, 2> ResearchMaterials() const {
    return {{{researchItemId1, researchItemNum1}, {researchItemId2, researchItemNum2}}};
  }

  COLUMNS(id, level, category, classId, buildingId, freeLearn, spareCode, spareRate, baseAttr1,
          effectType1, amountRate1, side1, area1, buffId1, buffChance1, baseAttr2, effectType2,
          amountRate2, side2, area2, buffId2, buffChance2, maxHits, extraHitChance, useWeight,
          cooldown, researchBuildingId, researchBuildingLv, researchCoin, researchItemId1,
          researchItemNum1, researchItemId2, researchItemNum2, researchTime, learnClassId,
          learnHeroLv, learnCoin, battleScoreRate, nameZhHans, nameZhHant, nameEn, descZhHans,
          descZhHant, descEn)
};

struct skillConfigMgr
    : NestedTable<skillConfigMgr, skillConfig, &skillConfig::id, &skillConfig::level> {
  skillConfigMgr();
};

// A timed effect that a skill leaves on a unit.
struct buffConfig {
  int id = 0;
  std::string name;
  // 1 attack, 2 magic attack, 3 defence, 4 magic defence, 5 recovery, 6 burn, 7 frostbite, 8
  // poison, 9 regeneration, 10 a lost turn.
  int effectKind = 0;
  float effectRate = 0;
  int rounds = 0;
  std::string spareText;

  COLUMNS(id, name, effectKind, effectRate, rounds, spareText)
};

struct buffConfigMgr : Table<buffConfigMgr, buffConfig, &buffConfig::id> {
  buffConfigMgr();
};

// A kind of monster.
struct monsterConfig {
  int id = 0, bookOrder = 0;
  std::string name;
  int level = 0, grade = 0;
  std::string skills;  // skill codes joined by "~"
  int attack = 0, magicAttack = 0, defence = 0, magicDefence = 0, hp = 0, restoration = 0;
  int modelId = 0;  // its figure
  std::string desc;
  int bookId = 0;  // the book entry that killing it opens; 0 for none
  std::string nameHans, nameHant, nameEn;
  std::string descHans, descHant, descEn;

  COLUMNS(id, bookOrder, level, grade, skills, attack, magicAttack, defence, magicDefence, hp,
          restoration, modelId, bookId, nameHans, nameHant, nameEn, descHans, descHant, descEn)
};

struct monsterConfigMgr : Table<monsterConfigMgr, monsterConfig, &monsterConfig::id> {
  monsterConfigMgr();
};

// The monsters of one wave, and what beating them yields.
struct armyConfig {
  int id = 0;
  std::string name;
  int level = 0;
  int slotMonster0 = 0, slotMonster1 = 0, slotMonster2 = 0;
  int slotMonster3 = 0, slotMonster4 = 0, slotMonster5 = 0;
  int slotMonster6 = 0, slotMonster7 = 0, slotMonster8 = 0;
  int exp = 0;
  std::string coins;  // gold for each winner: "min~max"
  int dropBoxId = 0, reputation = 0;
  std::string nameHans, nameHant, nameEn;

  std::array<int, 9> Slots() const {
    return {slotMonster0, slotMonster1, slotMonster2, slotMonster3, slotMonster4,
            slotMonster5, slotMonster6, slotMonster7, slotMonster8};
  }

  COLUMNS(id, level, slotMonster0, slotMonster1, slotMonster2, slotMonster3, slotMonster4,
          slotMonster5, slotMonster6, slotMonster7, slotMonster8, exp, coins, dropBoxId, reputation,
          nameHans, nameHant, nameEn)
};

struct armyConfigMgr : Table<armyConfigMgr, armyConfig, &armyConfig::id> {
  armyConfigMgr();
};

// An entry of the monster book. It shows the figure of the monster with the same id.
struct monstermenuConfig {
  int id = 0;
  std::string name, habitat, attackStyle, desc;
  int spareInt = 0;
  std::string nameHans, nameHant, nameEn;
  std::string habitatHans, habitatHant, habitatEn;
  std::string attackStyleHans, attackStyleHant, attackStyleEn;
  std::string descHans, descHant, descEn;

  COLUMNS(id, spareInt, nameHans, nameHant, nameEn, habitatHans, habitatHant, habitatEn,
          attackStyleHans, attackStyleHant, attackStyleEn, descHans, descHant, descEn)
};

struct monstermenuConfigMgr
    : Table<monstermenuConfigMgr, monstermenuConfig, &monstermenuConfig::id> {
  monstermenuConfigMgr();
};
