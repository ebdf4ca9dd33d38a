#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Classes/Config/RewardKind.h"
#include "Classes/Config/Table.h"

// A piece of equipment. In a bag or on a shelf it goes by id * 10 + its quality (1 to 5).
struct itemConfig {
  int id = 0;
  std::string name;
  int kind = 0;
  int slot = 0;  // 1 weapon, 2 head, 3 chest, 4 feet, 5 necklace, 6 ring
  int level = 0;
  float attack = 0, magicAttack = 0, defence = 0, magicDefence = 0, hp = 0, restore = 0;
  int price = 0, price2 = 0;
  int scrapValue = 0;      // gold for destroying it
  std::int64_t power = 0;  // strength rating, which the manufacture quality roll reads
  std::string desc, category, slotName;
  std::string classes;  // who may use it: "99" for all, or two-digit class ids as in "02~21~101"
  std::string className;
  int weaponLook = 0;  // the figure's weapon skin; 0 for what is no weapon
  std::string nameHans, nameHant, nameEn;
  std::string descHans, descHant, descEn;
  std::string categoryHans, categoryHant, categoryEn;
  std::string slotNameHans, slotNameHant, slotNameEn;
  std::string classNameHans, classNameHant, classNameEn;

  COLUMNS(id, kind, slot, level, attack, magicAttack, defence, magicDefence, hp, restore, price,
          price2, scrapValue, power, classes, weaponLook, nameHans, nameHant, nameEn, descHans,
          descHant, descEn, categoryHans, categoryHant, categoryEn, slotNameHans, slotNameHant,
          slotNameEn, classNameHans, classNameHant, classNameEn)
};

struct itemConfigMgr : Table<itemConfigMgr, itemConfig, &itemConfig::id> {
  itemConfigMgr();
};

// A material, currency or token. Its id lies in 100 to 999.
struct materialConfig {
  int id = 0;
  std::string name;
  int type = 0;   // 1 to 5 are the crafting families, 9 is everything else
  int kind = 0;   // 1 an ordinary material, 2 a currency or token
  int grade = 0;  // 0 to 5: icon frame and name colour
  int price = 0;  // paid to the adventurer who delivers one
  int orderPrice = 0;
  float value8 = 0;
  std::string desc;
  int value10 = 0;
  std::string nameHans, nameHant, nameEn;
  std::string descHans, descHant, descEn;
  std::string dropAreas;  // the main regions that yield it while the game is closed: "1~2"
  float dropRate = 0;     // units found per minute away

  COLUMNS(id, type, kind, grade, price, orderPrice, value8, value10, nameHans, nameHant, nameEn,
          descHans, descHant, descEn, dropAreas, dropRate)
};

struct materialConfigMgr
    : NestedTable<materialConfigMgr, materialConfig, &materialConfig::type, &materialConfig::id> {
  materialConfigMgr();
};

// A manufacture formula. Its id is mostly the product's item id * 10 + a quality.
struct formulaConfig {
  int id = 0;
  int index = 0;  // position in the collection book
  std::string name;
  int type = 0;  // 1 equipment, 2 an emblem, 3 equipment that only a reward unlocks
  int lv = 0, quality = 0;
  std::string items;    // item ids joined by "~", of which a job draws one
  int showQuality = 0;  // the quality it is framed and coloured with
  int material1 = 0, material1Num = 0;
  int material2 = 0, material2Num = 0;
  int material3 = 0, material3Num = 0;
  int coin = 0;  // cost per item
  int time = 0;  // seconds per item
  int lvValue = 0;
  std::string nameCh, nameZh, nameEn;

  std::array<ItemCount, 3> Materials() const {
    return {{{material1, material1Num}, {material2, material2Num}, {material3, material3Num}}};
  }

  COLUMNS(id, index, type, lv, quality, items, showQuality, material1, material1Num, material2,
          material2Num, material3, material3Num, coin, time, lvValue, nameCh, nameZh, nameEn)
};

struct formulaConfigMgr : Table<formulaConfigMgr, formulaConfig, &formulaConfig::id> {
  formulaConfigMgr();
};

// A research level of the workshop, reached by the points invested.
struct workshopConfig {
  int level = 0, scoreMin = 0, scoreMax = 0, formulaLevel = 0;
  int qualityBase1 = 0, qualityBase2 = 0, qualityBase3 = 0, qualityBase4 = 0, qualityBase5 = 0;
  int gold = 0;

  std::array<int, 5> QualityBases() const {
    return {qualityBase1, qualityBase2, qualityBase3, qualityBase4, qualityBase5};
  }

  COLUMNS(level, scoreMin, scoreMax, formulaLevel, qualityBase1, qualityBase2, qualityBase3,
          qualityBase4, qualityBase5, gold)
};

struct workshopConfigMgr : Table<workshopConfigMgr, workshopConfig, &workshopConfig::level> {
  workshopConfigMgr();
};
