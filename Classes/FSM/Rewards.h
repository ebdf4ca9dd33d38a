#pragma once

#include <memory>

#include "Classes/Config/RewardKind.h"

class Hero;
struct peopleInfo;

// Hands over the rewards that only the town's services can: a store pack, which the store grants,
// and fish coins, which the server keeps. InstallRulesHooks (Town/RulesHooks.h) installs them;
// without them such a reward gives nothing and is logged as an error.
class RewardServices {
 public:
  static RewardServices& Instance();
  // The services must outlive their use. Null goes back to none.
  static void Install(RewardServices* services) { installed_ = services; }

  virtual ~RewardServices() = default;

  virtual void GrantPack(int packId);
  virtual void AddFishCoins(int amount);

 private:
  static inline RewardServices* installed_ = nullptr;
};

namespace Helper {

// Hands one reward to an adventurer or, without one, to the town. With equip, a free adventurer
// puts equipment on if it is better and otherwise leaves it. Returns what was really given: a
// random formula becomes the one drawn, and a generated adventurer's amount becomes its level.
// The gashapon hands over the adventurers it draws itself, with the looks it drew for them.
Reward newDropFun(const Reward& reward, Hero* hero = nullptr, bool equip = false);

// Hands the adventurer what the box holds, as newDropFun does with equip.
void OpenBoxId(Hero& hero, int boxId);

}  // namespace Helper

// ---- Adventurers who join the town (RewardsNewcomers.cpp). A reward may bring one, and a newcomer
// opens its starting box, whose rewards may bring another.

// An adventurer made from a candidate, with the next free id, a purse, its talents' gifts, and
// food and rest in full. Register it before making another.
std::unique_ptr<Hero> MakeNewcomer(const peopleInfo& candidate, int classId, int spId);

// Nothing happens when that special adventurer is in town already. Level 0 stands for level 1.
void GrantSpecialHero(int specialId, int level);

// Generates an adventurer of a class, after the looks, quality and experience that the gashapon
// drew for it, if any. Returns its level.
int GrantGeneratedHero(int classId, const peopleInfo* drawn);
