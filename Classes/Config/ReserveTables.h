#pragma once

// Tables of features that are designed but not in the game. Nothing builds or reads them, so they
// have no shared instance.

#include <string>

#include "Classes/Config/Table.h"

// A reward for watching an advertisement.
struct adConfig {
  int kind = 0;  // 1 pays diamonds, 2 a chest
  int index = 0;
  int boxId = 0;     // a drop box
  int cooldown = 0;  // seconds that one viewing adds
  int maxCooldown = 0;

  COLUMNS(kind, index, boxId, cooldown, maxCooldown)
};

struct adConfigMgr : RowMap<int, RowMap<int, adConfig>> {
  adConfigMgr();
};

// A level of a dungeon that plays itself. The table is keyed by dungeon alone, so only the first
// level of each is kept.
struct autodungeonsConfig {
  int dungeon = 0, level = 0;
  int score = 0;  // the battle score that goes with the level
  int heroLevel = 0, value5 = 0, value6 = 0;
  int dropBoxId = 0, bossDropBoxId = 0;
  // Ranges, as "min~max"; value22 is one number.
  std::string range9, range10, range11, range12, range13, range14, range15, range16, range17,
      range18, range19, range20, range21, value22, range23, range24, range25, range26, range27;

  COLUMNS(dungeon, level, score, heroLevel, value5, value6, dropBoxId, bossDropBoxId, range9,
          range10, range11, range12, range13, range14, range15, range16, range17, range18, range19,
          range20, range21, value22, range23, range24, range25, range26, range27)
};

struct autodungeonsConfigMgr : RowMap<int, autodungeonsConfig> {
  autodungeonsConfigMgr();
};

// A step of a branching story event in the town, in simplified Chinese only. It has no rows yet.
struct plotConfig {
  int eventId = 0, value2 = 0, value3 = 0;
  int step = 0;  // from 1
  std::string title, line1, line2, line3, line4;
  int value10 = 0, value11 = 0, value12 = 0, value13 = 0;
  std::string speaker1, speaker2, speaker3, speaker4;  // empty for narration
  int next1 = 0, next2 = 0, next3 = 0;                 // the step that each choice leads to
  std::string choice1, choice2, choice3;
  int boxId = 0;  // the reward of a step without choices
  int outcomeValue = 0;
  int cost1Kind = 0, cost1Id = 0, cost1Amount = 0;
  int cost2Kind = 0, cost2Id = 0, cost2Amount = 0;
  int cost3Kind = 0, cost3Id = 0, cost3Amount = 0;
  int value35 = 0;
  int buildingId = 0, buildingLevel = 0;
  int value38 = 0, value39 = 0, value40 = 0;
  int needEventId = 0, needStep = 0;  // what must have happened first
};
