#pragma once

#include "Classes/Config/RewardKind.h"

class Hero;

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

}  // namespace Helper
