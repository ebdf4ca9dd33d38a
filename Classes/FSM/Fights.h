#pragma once

// The battles, as the adventurers see them: a team's leader starts its battle and asks whether it
// is running. The battles stand a layer above the adventurers, so they install themselves here as
// they are made; the town makes them before it ticks or loads anybody.
class Fights {
 public:
  // The installed battles. Asking before any are installed is a fault, and is logged.
  static Fights& Instance();
  static void Install(Fights& fights);

  virtual ~Fights() = default;

  // Whether the team of that leader has a battle.
  virtual bool IsFighting(int leaderId) const = 0;
  // The team's battle begins, on the floor of the layer code.
  virtual void Start(int leaderId, int floorCode) = 0;
};
