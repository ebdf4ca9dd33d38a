#pragma once

#include <memory>

#include "Classes/Battle/Battlefield.h"

class Team;

// One leg of an outing: a team fights wave after wave, in a dungeon floor after floor, until it
// falls, starves or runs out of floors. Build one and hand it to the BattleManager.
class Battle : public Battlefield {
 public:
  // The members of the leader's team join at once; the layer code is region * 100 + floor.
  Battle(int leaderId, int layerCode);
  ~Battle();
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  void Update(float dt);

  // Draws the waves of a floor. True when it is an existing dungeon floor.
  bool CreateLayer(int code);
  // Starts the current wave.
  void CreateTeam();

  // Never null once the battle is built. The monster side is replaced at every wave.
  std::unique_ptr<Team> monsterTeam;
  std::unique_ptr<Team> heroTeam;

 private:
  void FinishWave();
  bool FeedHeroes();
};
