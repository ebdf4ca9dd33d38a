#pragma once

#include <memory>
#include <vector>

#include "Classes/Config/GameIds.h"

class Team;

// The pause after a group has acted, and the base of the waits between waves, in seconds.
inline constexpr float g_RoundTime = 2.f;

// One leg of an outing: a team fights wave after wave, in a dungeon floor after floor, until it
// falls, starves or runs out of floors. Build one and hand it to the BattleManager.
class Battle {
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

  void ResetDisplayMonsterTime();
  void ResetNextLayerWaitTime();
  // Both count down and answer whether the time is up.
  bool UpdateDisplayMonsterTime(float dt);
  bool UpdateNextLayerWaitTime(float dt);
  // Whether the adventurers open every wave.
  bool CheckFirstAttackFlag() const { return true; }

  // The floor number that stands for the road to a region's dungeon.
  static constexpr int kRoadFloor = kRoadLayerFloor;
  int Region() const { return RegionOfLayer(layerCode); }
  int Floor() const { return FloorOfLayer(layerCode); }
  bool IsOnRoad() const { return Floor() == kRoadFloor; }
  // The last wave of a dungeon floor is its boss.
  bool IsLastWave() const { return wavesLeft <= 1; }

  // Whether the player is watching this battle, in the scene and on its HUD.
  bool IsShownInScene() const;
  bool IsShownOnHud() const;

  int layerCode;
  const int id;  // the leader's
  bool ended = false;
  bool finished = false;  // the manager may delete it
  bool followed = false;
  int wavesLeft = 0;         // on this floor, the current one included
  std::vector<float> waves;  // the seconds of walking before each wave of this floor
  float approachTime = 0.f;  // until the current wave engages
  float nextWaveWait = 0.f;  // until the battle moves on, once a side has fallen
  // Never null once the battle is built. The monster side is replaced at every wave.
  std::unique_ptr<Team> monsterTeam;
  std::unique_ptr<Team> heroTeam;

 private:
  void FinishWave();
  bool FeedHeroes();
};
