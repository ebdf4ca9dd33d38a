#pragma once

#include <array>
#include <string>

#include "Classes/Config/RewardKind.h"
#include "Classes/Config/Table.h"

// A pack of the premium store.
struct tokenshopConfig {
  int id = 0;
  std::string name;
  std::string tabs;  // the tabs that list it: "3~4"
  int payKind = 0;   // 1 money, 2 diamonds, 3 fish coins
  int price = 0;
  int buyLimit = 0;       // per save slot, or kNoLimit
  int firstBuyBonus = 0;  // 1: the first purchase pays double
  int reward1Kind = 0, reward1Id = 0, reward1Amount = 0;
  int reward2Kind = 0, reward2Id = 0, reward2Amount = 0;
  int reward3Kind = 0, reward3Id = 0, reward3Amount = 0;
  int reward4Kind = 0, reward4Id = 0, reward4Amount = 0;
  int reward5Kind = 0, reward5Id = 0, reward5Amount = 0;
  int reward6Kind = 0, reward6Id = 0, reward6Amount = 0;
  int effectKind = 0;  // 1 timed fountain card, 2 lasting fountain card, 3 a higher gold cap
  float effectValue = 0;
  int effectSeconds = 0;  // seconds
  std::string contents;
  std::string nameCh, nameZh, nameEn;

  static constexpr int kNoLimit = 99;
  std::array<Reward, 6> Rewards() const {
    return {{{reward1Kind, reward1Id, reward1Amount},
             {reward2Kind, reward2Id, reward2Amount},
             {reward3Kind, reward3Id, reward3Amount},
             {reward4Kind, reward4Id, reward4Amount},
             {reward5Kind, reward5Id, reward5Amount},
             {reward6Kind, reward6Id, reward6Amount}}};
  }

  COLUMNS(id, tabs, payKind, price, buyLimit, firstBuyBonus, reward1Kind, reward1Id, reward1Amount,
          reward2Kind, reward2Id, reward2Amount, reward3Kind, reward3Id, reward3Amount, reward4Kind,
          reward4Id, reward4Amount, reward5Kind, reward5Id, reward5Amount, reward6Kind, reward6Id,
          reward6Amount, effectKind, effectValue, effectSeconds, contents, nameCh, nameZh, nameEn)
};

struct tokenshopConfigMgr : Table<tokenshopConfigMgr, tokenshopConfig, &tokenshopConfig::id> {
  tokenshopConfigMgr();
};

// A gold pack of the coin shop. Ids run from 1 without a gap.
struct goldbuyConfig {
  int id = 0;
  std::string name;
  int price = 0, gold = 0;

  COLUMNS(id, name, price, gold)
};

struct goldbuyConfigMgr : Table<goldbuyConfigMgr, goldbuyConfig, &goldbuyConfig::id> {
  goldbuyConfigMgr();
};

// A pack of the diamond shop. Ids run from 1 without a gap.
struct tokenbuyConfig {
  int id = 0;
  std::string name;
  int price = 0, diamonds = 0, bonusDiamonds = 0;

  COLUMNS(id, name, price, diamonds, bonusDiamonds)
};

struct tokenbuyConfigMgr : Table<tokenbuyConfigMgr, tokenbuyConfig, &tokenbuyConfig::id> {
  tokenbuyConfigMgr();
};
