/*
 * Rolls loot into a list, from a box or a single reward, then grants it and shows what was given.
 */
#include "Classes/Battle/OpenBox.h"

#include "Classes/Data/Drops.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/View/TownView.h"

namespace {

void GrantLoot(DropList loot, Hero* hero, bool heroFlag, bool show) {
  // The answer replaces the reward, so the pop-up shows what was really given, and amounts of 0
  // drop out.
  for (Reward& reward : loot) reward = Helper::newDropFun(reward, hero, heroFlag);
  std::erase_if(loot, [](const Reward& reward) { return reward.amount <= 0; });
  if (show && !loot.empty()) TownView::Instance().ShowLoot(loot);
}

}  // namespace

void OpenBoxId(int boxId, Hero* hero, bool heroFlag, bool show) {
  DropList loot;
  boxDrop(boxId, loot);
  GrantLoot(std::move(loot), hero, heroFlag, show);
}

void OpenBoxId(int kind, int id, int amount, Hero* hero, bool heroFlag, bool show) {
  DropList loot;
  trueBoxDrop(Reward{kind, id, amount}, loot);
  GrantLoot(std::move(loot), hero, heroFlag, show);
}
