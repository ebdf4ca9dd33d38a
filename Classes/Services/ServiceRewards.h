#pragma once

#include "Classes/FSM/Rewards.h"

// Store packs are granted as bought, without the thanks for a payment; fish coins are added on the
// server, and nobody waits for its answer.
class ServiceRewards final : public RewardServices {
 public:
  void GrantPack(int packId) override;
  void AddFishCoins(int amount) override;
};
