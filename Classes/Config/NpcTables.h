#pragma once

#include <array>
#include <string>

#include "Classes/Config/Table.h"

// The profile of one of the town's keepers.
struct npcinfoConfig {
  int id = 0;
  std::string name;
  std::string spareList;
  std::string age, workplace, levelFormat, expHint;
  std::string nameHans, nameHant, nameEn;
  std::string ageHans, ageHant, ageEn;
  std::string workplaceHans, workplaceHant, workplaceEn;
  std::string levelFormatHans, levelFormatHant, levelFormatEn;
  std::string expHintHans, expHintHant, expHintEn;

  COLUMNS(id, spareList, nameHans, nameHant, nameEn, ageHans, ageHant, ageEn, workplaceHans,
          workplaceHant, workplaceEn, levelFormatHans, levelFormatHant, levelFormatEn, expHintHans,
          expHintHant, expHintEn)
};

struct npcinfoConfigMgr : Table<npcinfoConfigMgr, npcinfoConfig, &npcinfoConfig::id> {
  npcinfoConfigMgr();
};

// One level of one keeper. Only the current level's bonuses count; rows do not add up.
struct npclvConfig {
  int npcId = 0, level = 0, levelExp = 0;
  int totalExp = 0;  // experience at which the level is reached
  int buff1Type = 0;
  float buff1Value = 0;
  int buff2Type = 0;
  float buff2Value = 0;
  int buff3Type = 0;
  float buff3Value = 0;
  int buff4Type = 0;
  float buff4Value = 0;
  int buff5Type = 0;
  float buff5Value = 0;
  int buff6Type = 0;
  float buff6Value = 0;
  std::string spare;

  struct Buff {
    int type;  // an npcbufferConfig id; 0 for none
    float value;
  };
  std::array<Buff, 6> Buffs() const {
    return {{{buff1Type, buff1Value},
             {buff2Type, buff2Value},
             {buff3Type, buff3Value},
             {buff4Type, buff4Value},
             {buff5Type, buff5Value},
             {buff6Type, buff6Value}}};
  }

  COLUMNS(npcId, level, levelExp, totalExp, buff1Type, buff1Value, buff2Type, buff2Value, buff3Type,
          buff3Value, buff4Type, buff4Value, buff5Type, buff5Value, buff6Type, buff6Value, spare)
};

struct npclvConfigMgr
    : NestedTable<npclvConfigMgr, npclvConfig, &npclvConfig::npcId, &npclvConfig::level> {
  npclvConfigMgr();
};

// The text of a keeper's bonus: a format that takes the amount as one double.
struct npcbufferConfig {
  int id = 0;
  std::string text;
  std::string textHans, textHant, textEn;

  COLUMNS(id, textHans, textHant, textEn)
};

struct npcbufferConfigMgr : Table<npcbufferConfigMgr, npcbufferConfig, &npcbufferConfig::id> {
  npcbufferConfigMgr();
};

// A keeper's story in the collection book.
struct npcstoryConfig {
  int id = 0;
  std::string title, text;
  std::string titleHans, titleHant, titleEn;
  std::string textHans, textHant, textEn;

  COLUMNS(id, titleHans, titleHant, titleEn, textHans, textHant, textEn)
};

struct npcstoryConfigMgr : Table<npcstoryConfigMgr, npcstoryConfig, &npcstoryConfig::id> {
  npcstoryConfigMgr();
};

// When a keeper's story opens.
struct storyConfig {
  int id = 0, npcId = 0;
  int unlockKind = 0;  // 1: when the keeper reaches needLevel
  int npcId2 = 0, needLevel = 0, value6 = 0, value7 = 0, value8 = 0, storyId = 0;

  COLUMNS(id, npcId, unlockKind, npcId2, needLevel, value6, value7, value8, storyId)
};

struct storyConfigMgr
    : NestedTable<storyConfigMgr, storyConfig, &storyConfig::npcId, &storyConfig::storyId> {
  storyConfigMgr();
};

// A hint rule of the advisor.
struct assistantConfig {
  int id = 0;
  int kind = 0, index = 0;  // the condition, and its variant
  std::string note;
  std::string words;                  // assistantwordConfig ids joined by "~"
  int chanceLow = 0, chanceHigh = 0;  // the chance is their difference
  int countdown = 0;                  // seconds until the next test; changes as the game runs
  int cooldownTime = 0;
  std::string portrait;

  COLUMNS(id, kind, index, note, words, chanceLow, chanceHigh, countdown, cooldownTime, portrait)
};

struct assistantConfigMgr : Table<assistantConfigMgr, assistantConfig, &assistantConfig::id> {
  assistantConfigMgr();
};

// A line of the advisor. "XX" stands for the subject of the message.
struct assistantwordConfig {
  int id = 0;
  std::string text;
  std::string textHans, textHant, textEn;

  COLUMNS(id, textHans, textHant, textEn)
};

struct assistantwordConfigMgr
    : Table<assistantwordConfigMgr, assistantwordConfig, &assistantwordConfig::id> {
  assistantwordConfigMgr();
};
