#pragma once

#include <array>
#include <string>

#include "Classes/Config/RewardKind.h"
#include "Classes/Config/Table.h"

// One level of one building. A building's row count is its top level, so never read it with [].
struct buildingConfig {
  int id = 0;
  std::string name;
  int value3 = 0, level = 0, needWorldLevel = 0, needBuildingId = 0, needBuildingLevel = 0;
  int material1 = 0, count1 = 0;
  int material2 = 0, count2 = 0;
  int material3 = 0, count3 = 0;
  int gold = 0;
  int buildTime = 0;  // seconds
  int worldExp = 0;   // gained when the level is finished
  std::string desc;
  std::string nameHans, nameHant, nameEn;
  std::string descHans, descHant, descEn;

  std::array<ItemCount, 3> Materials() const {
    return {{{material1, count1}, {material2, count2}, {material3, count3}}};
  }

  COLUMNS(id, value3, level, needWorldLevel, needBuildingId, needBuildingLevel, material1, count1,
          material2, count2, material3, count3, gold, buildTime, worldExp, nameHans, nameHant,
          nameEn, descHans, descHant, descEn)
};

struct buildingConfigMgr
    : NestedTable<buildingConfigMgr, buildingConfig, &buildingConfig::id, &buildingConfig::level> {
  buildingConfigMgr();
};

// A town class: the quests that lead to it and what reaching it brings.
struct townclassConfig {
  int id = 0;
  std::string name;
  int quest1 = 0, quest2 = 0, quest3 = 0, quest4 = 0, quest5 = 0,
      quest6 = 0;  // quest conditions; 0 for none
  int effect1Kind = 0, effect1Value = 0;
  int effect2Kind = 0, effect2Value = 0;
  int effect3Kind = 0, effect3Value = 0;
  int effect4Kind = 0, effect4Value = 0;
  int effect5Kind = 0, effect5Value = 0;
  std::string nameHans, nameHant, nameEn;

  struct Effect {
    // 1 opens a building, 2 raises the gold cap, 3 raises the adventurer limit, 4 switches on the
    // retrieval of time away, 5 strengthens it.
    int kind;
    int value;
  };
  std::array<int, 6> Quests() const { return {quest1, quest2, quest3, quest4, quest5, quest6}; }
  std::array<Effect, 5> Effects() const {
    return {{{effect1Kind, effect1Value},
             {effect2Kind, effect2Value},
             {effect3Kind, effect3Value},
             {effect4Kind, effect4Value},
             {effect5Kind, effect5Value}}};
  }

  COLUMNS(id, quest1, quest2, quest3, quest4, quest5, quest6, effect1Kind, effect1Value,
          effect2Kind, effect2Value, effect3Kind, effect3Value, effect4Kind, effect4Value,
          effect5Kind, effect5Value, nameHans, nameHant, nameEn)
};

struct townclassConfigMgr : Table<townclassConfigMgr, townclassConfig, &townclassConfig::id> {
  townclassConfigMgr();
};

// A condition of a town-class promotion.
struct questtypeConfig {
  int id = 0;
  // 1 the level of building `param`, 2 world level, 3 adventurers, 4 special adventurers, 5
  // garrison power, 40 `param` regions open.
  int type = 0, param = 0, target = 0;
  std::string desc;
  std::string descHans, descHant, descEn;

  COLUMNS(id, type, param, target, descHans, descHant, descEn)
};

struct questtypeConfigMgr : Table<questtypeConfigMgr, questtypeConfig, &questtypeConfig::id> {
  questtypeConfigMgr();
};

// A name offered for a new town. Saves hold the id.
struct townnameConfig {
  int id = 0;
  std::string name;
  std::string nameHans, nameHant, nameEn;

  COLUMNS(id, nameHans, nameHant, nameEn)
};

struct townnameConfigMgr : Table<townnameConfigMgr, townnameConfig, &townnameConfig::id> {
  townnameConfigMgr();
};

// A look of the town. The id is the skin number + 1; only `intro` follows the language.
struct skinConfig {
  int id = 0;
  std::string name;
  int param = 0;
  std::string kind, obtain;
  std::string intro;
  std::string nameCh, kindCh, obtainCh, effectCh, introCh;
  std::string nameZh, kindZh, obtainZh, introZh;
  std::string nameEn, kindEn, obtainEn, introEn;

  COLUMNS(id, param, nameCh, kindCh, obtainCh, effectCh, introCh, nameZh, kindZh, obtainZh, introZh,
          nameEn, kindEn, obtainEn, introEn)
};

struct skinConfigMgr : Table<skinConfigMgr, skinConfig, &skinConfig::id> {
  skinConfigMgr();
};
