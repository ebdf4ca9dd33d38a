#pragma once

#include <optional>
#include <utility>

#include "Classes/Data/Drops.h"

// What a team brought home from an expedition. The rewards are as they were rolled.
struct ExpeditionResult {
  int leaderId = 0;
  int expeditionId = 0;
  int seconds = 0;
  bool great = false;
  DropList rewards;
  // Only a great success has any.
  DropList extraRewards;
};

// Takes the first expedition that has ended off the list, and pays its team and the town. Calling
// the team home and saving are the caller's.
std::optional<ExpeditionResult> SettleFinishedExpedition();

namespace Helper {

// The leader and the code of the first expedition that has ended, or (-1, -1).
std::pair<int, int> FindFirstCompletedOfflineTask(bool erase);

}  // namespace Helper
