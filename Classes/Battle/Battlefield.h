#pragma once

#include <vector>

#include "Classes/Config/GameIds.h"

// The pause after a group has acted, and the base of the waits between waves, in seconds.
inline constexpr float g_RoundTime = 2.f;

// Where a battle stands, as its two sides see it: the floor and its waves, the timers between
// them, whether the player is watching, and whether the fight is over. The battle hands it to its
// sides when it builds them; they read it, and mark it when they win, lose or are followed.
class Battlefield {
 public:
  Battlefield(int leaderId, int layerCode) : layerCode(layerCode), id(leaderId) {}
  Battlefield(const Battlefield&) = delete;
  Battlefield& operator=(const Battlefield&) = delete;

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

 protected:
  ~Battlefield() = default;
};
