#pragma once

#include <string>

#include "Classes/Config/Table.h"

// A text of the interface, known by its code. Many are printf formats.
struct warningConfig {
  int code = 0;
  std::string text;
  std::string textHans, textHant, textEn;

  COLUMNS(code, textHans, textHant, textEn)
};

struct warningConfigMgr : Table<warningConfigMgr, warningConfig, &warningConfig::code> {
  warningConfigMgr();
};

// A template of the town's log, with a "%s" for each argument.
struct logConfig {
  int id = 0;
  std::string text;
  std::string textHans, textHant, textEn;

  COLUMNS(id, textHans, textHant, textEn)
};

struct logConfigMgr : Table<logConfigMgr, logConfig, &logConfig::id> {
  logConfigMgr();
};

// A tip shown while the player waits.
struct loadingConfig {
  int id = 0;
  std::string text;
  std::string textHans, textHant, textEn;

  COLUMNS(id, textHans, textHant, textEn)
};

struct loadingConfigMgr : Table<loadingConfigMgr, loadingConfig, &loadingConfig::id> {
  loadingConfigMgr();
};

// When a walking adventurer shows a speech or emoji bubble.
struct wordConfig {
  int id = 0, group = 0;
  int place = 0;  // 0 the town, 99 the street, or a building id
  int next = 0;   // the building headed for, or what is being done inside
  std::string note;
  std::string emojis, lines;                                 // ids joined by "~"; may be empty
  int chance = 0;                                            // percent
  int delayMin = 0, delayMax = 0, showMin = 0, showMax = 0;  // seconds

  COLUMNS(id, group, place, next, note, emojis, lines, chance, delayMin, delayMax, showMin, showMax)
};

struct wordConfigMgr
    : NestedTable<wordConfigMgr, wordConfig, &wordConfig::place, &wordConfig::next> {
  wordConfigMgr();
};

// A line that adventurers say, or a tooltip (ids 101 to 111).
struct wordtextConfig {
  int id = 0;
  std::string title, text;
  std::string titleHans, titleHant, titleEn;
  std::string textHans, textHant, textEn;

  COLUMNS(id, titleHans, titleHant, titleEn, textHans, textHant, textEn)
};

struct wordtextConfigMgr : Table<wordtextConfigMgr, wordtextConfig, &wordtextConfig::id> {
  wordtextConfigMgr();
};

// Something that happens to an adventurer on the plaza. Its id is made by MakePlazaEventId.
struct eventConfig {
  int id = 0;
  std::string label;
  int reward1Kind = 0;        // 1 finds gold, 2 pays for experience, 3 opens a box, 4 loses gold
  std::string reward1Amount;  // "min~max" or one number
  int reward2Kind = 0;
  std::string reward2Amount;
  int reward3Kind = 0;
  std::string reward3Amount;
  int reward4Kind = 0;
  std::string reward4Amount;
  std::string text;
  std::string textHans, textHant, textEn;

  COLUMNS(id, label, reward1Kind, reward1Amount, reward2Kind, reward2Amount, reward3Kind,
          reward3Amount, reward4Kind, reward4Amount, textHans, textHant, textEn)
};

struct eventConfigMgr : Table<eventConfigMgr, eventConfig, &eventConfig::id> {
  eventConfigMgr();
};
