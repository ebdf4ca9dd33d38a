/*
 * Defines the records of the reward tables and, beside each record, the manager that keeps its
 * rows under a key column. Row.h builds a record by walking its COLUMNS list and hands it to the
 * manager's Insert, so a member left out of COLUMNS keeps its default until something else sets
 * it. Rewards chain by id: a gift's boxId names a drop box, whose slots name treasure boxes, whose
 * entries give a kind, an id and an amount range. Where a table numbers its columns, a method
 * gathers them into a fixed-size array to loop over.
 */
#pragma once

#include <array>
#include <string>

#include "Classes/Config/RewardKind.h"
#include "Classes/Config/Table.h"

// A drop box: up to six treasure boxes, each with its own chance in percent.
struct boxConfig {
  int id = 0;
  // Each chance stands alone, so the six need not add up to 100.
  int box1 = 0, chance1 = 0;
  int box2 = 0, chance2 = 0;
  int box3 = 0, chance3 = 0;
  int box4 = 0, chance4 = 0;
  int box5 = 0, chance5 = 0;
  int box6 = 0, chance6 = 0;
  std::string note;

  struct Entry {
    int boxId;
    int chance;
  };
  // Builds a new array on each call, with box n at position n - 1. It has six entries however many
  // are in use: an unused slot comes out as zeros, and the caller has to skip it.
  std::array<Entry, 6> Entries() const {
    return {{{box1, chance1},
             {box2, chance2},
             {box3, chance3},
             {box4, chance4},
             {box5, chance5},
             {box6, chance6}}};
  }

  // The order here is the order of the literals in a row. Ids and chances are all ints, so
  // swapping two of them in a row still compiles.
  COLUMNS(id, box1, chance1, box2, chance2, box3, chance3, box4, chance4, box5, chance5, box6,
          chance6, note)
};

struct boxConfigMgr : Table<boxConfigMgr, boxConfig, &boxConfig::id> {
  boxConfigMgr();
};

// A treasure box: one of up to seven entries, drawn by weight.
struct truesureboxConfig {
  int id = 0;
  // Unlike the chances of a drop box, weights count against each other: with weights 3 and 1
  // alone, the first entry has three chances in four.
  int item1Kind = 0, item1Id = 0, item1Min = 0, item1Max = 0, item1Weight = 0;
  int item2Kind = 0, item2Id = 0, item2Min = 0, item2Max = 0, item2Weight = 0;
  int item3Kind = 0, item3Id = 0, item3Min = 0, item3Max = 0, item3Weight = 0;
  int item4Kind = 0, item4Id = 0, item4Min = 0, item4Max = 0, item4Weight = 0;
  int item5Kind = 0, item5Id = 0, item5Min = 0, item5Max = 0, item5Weight = 0;
  int item6Kind = 0, item6Id = 0, item6Min = 0, item6Max = 0, item6Weight = 0;
  int item7Kind = 0, item7Id = 0, item7Min = 0, item7Max = 0, item7Weight = 0;
  std::string note;

  struct Entry {
    int kind;  // a RewardKind
    int id;
    int min;
    int max;
    int weight;
  };
  // Keeps all seven positions, unused ones as zeros, so an index here matches the column number
  // less one.
  std::array<Entry, 7> Entries() const {
    return {{{item1Kind, item1Id, item1Min, item1Max, item1Weight},
             {item2Kind, item2Id, item2Min, item2Max, item2Weight},
             {item3Kind, item3Id, item3Min, item3Max, item3Weight},
             {item4Kind, item4Id, item4Min, item4Max, item4Weight},
             {item5Kind, item5Id, item5Min, item5Max, item5Weight},
             {item6Kind, item6Id, item6Min, item6Max, item6Weight},
             {item7Kind, item7Id, item7Min, item7Max, item7Weight}}};
  }

  // Five columns for each of seven entries, with id before and note after, make 37 literals a row.
  COLUMNS(id, item1Kind, item1Id, item1Min, item1Max, item1Weight, item2Kind, item2Id, item2Min,
          item2Max, item2Weight, item3Kind, item3Id, item3Min, item3Max, item3Weight, item4Kind,
          item4Id, item4Min, item4Max, item4Weight, item5Kind, item5Id, item5Min, item5Max,
          item5Weight, item6Kind, item6Id, item6Min, item6Max, item6Weight, item7Kind, item7Id,
          item7Min, item7Max, item7Weight, note)
};

struct truesureboxConfigMgr
    : Table<truesureboxConfigMgr, truesureboxConfig, &truesureboxConfig::id> {
  truesureboxConfigMgr();
};

// A step of an achievement. Saves keep its progress at position id - 1.
struct achievementConfig {
  // The id doubles as a save position, 5 being kept at position 4, so ids start at 1 and
  // renumbering them would move saved progress to another step.
  int id = 0, tab = 0;
  // Not among the COLUMNS: a row fills the language columns below, and these two stay empty until
  // set from elsewhere.
  std::string desc, name;
  int questType = 0;  // the event that advances it
  int target = 0;     // the object counted; 0 for none
  int count = 0, prerequisite = 0, rewardKind = 0, rewardId = 0, rewardAmount = 0, points = 0,
      icon = 0;
  std::string nameHans, nameHant, nameEn;
  std::string descHans, descHant, descEn;

  COLUMNS(id, tab, questType, target, count, prerequisite, rewardKind, rewardId, rewardAmount,
          points, icon, nameHans, nameHant, nameEn, descHans, descHant, descEn)
};

// Keyed by questType and then by id, which puts the steps that one event advances under one outer
// key.
struct achievementConfigMgr : NestedTable<achievementConfigMgr, achievementConfig,
                                          &achievementConfig::questType, &achievementConfig::id> {
  achievementConfigMgr();
};

// The seven sign-in rewards of one town class.
struct signConfig {
  int townClassLevel = 0;
  int reward1Kind = 0, reward1Id = 0, reward1Amount = 0;
  int reward2Kind = 0, reward2Id = 0, reward2Amount = 0;
  int reward3Kind = 0, reward3Id = 0, reward3Amount = 0;
  int reward4Kind = 0, reward4Id = 0, reward4Amount = 0;
  int reward5Kind = 0, reward5Id = 0, reward5Amount = 0;
  int reward6Kind = 0, reward6Id = 0, reward6Amount = 0;
  int reward7Kind = 0, reward7Id = 0, reward7Amount = 0;
  // Not among the COLUMNS, so a record fresh from its row has these seven empty.
  std::string label1, label2, label3, label4, label5, label6, label7;
  std::string label1Ch, label2Ch, label3Ch, label4Ch, label5Ch, label6Ch, label7Ch;
  std::string label1Zh, label2Zh, label3Zh, label4Zh, label5Zh, label6Zh, label7Zh;
  std::string label1En, label2En, label3En, label4En, label5En, label6En, label7En;

  std::array<Reward, 7> Rewards() const {
    return {{{reward1Kind, reward1Id, reward1Amount},
             {reward2Kind, reward2Id, reward2Amount},
             {reward3Kind, reward3Id, reward3Amount},
             {reward4Kind, reward4Id, reward4Amount},
             {reward5Kind, reward5Id, reward5Amount},
             {reward6Kind, reward6Id, reward6Amount},
             {reward7Kind, reward7Id, reward7Amount}}};
  }
  // Copies the plain labels and not the language columns, so they have to be filled before this is
  // called.
  std::array<std::string, 7> Labels() const {
    return {label1, label2, label3, label4, label5, label6, label7};
  }

  COLUMNS(townClassLevel, reward1Kind, reward1Id, reward1Amount, reward2Kind, reward2Id,
          reward2Amount, reward3Kind, reward3Id, reward3Amount, reward4Kind, reward4Id,
          reward4Amount, reward5Kind, reward5Id, reward5Amount, reward6Kind, reward6Id,
          reward6Amount, reward7Kind, reward7Id, reward7Amount, label1Ch, label2Ch, label3Ch,
          label4Ch, label5Ch, label6Ch, label7Ch, label1Zh, label2Zh, label3Zh, label4Zh, label5Zh,
          label6Zh, label7Zh, label1En, label2En, label3En, label4En, label5En, label6En, label7En)
};

struct signConfigMgr : Table<signConfigMgr, signConfig, &signConfig::townClassLevel> {
  signConfigMgr();
};

// A pool of the gashapon draw.
struct cachaboxConfig {
  int id = 0;
  std::string name;
  int rewardKind = 0;                // a RewardKind
  std::string candidateIds;          // candidates joined by "~"
  int amountMin = 0, amountMax = 0;  // for an ordinary adventurer, the quality
  std::string levelRange;            // an ordinary adventurer's level: "min~max"
  int weight = 0;

  COLUMNS(id, name, rewardKind, candidateIds, amountMin, amountMax, levelRange, weight)
};

struct cachaboxConfigMgr : Table<cachaboxConfigMgr, cachaboxConfig, &cachaboxConfig::id> {
  cachaboxConfigMgr();
};

// The gift behind an award code.
struct awardinfo_cmConfig {
  int id = 0, kind = 0;
  // Left out of COLUMNS like the plain texts above; a row gives only the three language names.
  std::string name;
  int boxId = 0;  // a drop box
  std::string nameCh, nameZh, nameEn;

  COLUMNS(id, kind, boxId, nameCh, nameZh, nameEn)
};

struct awardinfo_cmConfigMgr
    : Table<awardinfo_cmConfigMgr, awardinfo_cmConfig, &awardinfo_cmConfig::id> {
  awardinfo_cmConfigMgr();
};
