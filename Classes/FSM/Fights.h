#pragma once

#include <optional>

class Team;

// The battles, as the adventurers see them: a team's leader starts its battle, asks about it and
// gives it up, and following an adventurer shows its battle. The battles stand a layer above the
// adventurers, so they install themselves here as they are made; the town makes them before it
// ticks or loads anybody.
class Fights {
 public:
  // The installed battles. Asking before any are installed is a fault, and is logged.
  static Fights& Instance();
  static void Install(Fights& fights);

  virtual ~Fights() = default;

  // Whether the team of that leader has a battle.
  virtual bool IsFighting(int leaderId) const = 0;
  // The team's battle begins, on the floor of the layer code.
  virtual void Start(int leaderId, int layerCode) = 0;
  // The layer code of the battle that the team is in; none between two battles.
  virtual std::optional<int> LayerCodeOf(const Team& heroes) const = 0;
  // Unless the leader's battle is decided, the team loses it at once.
  virtual void GiveUp(int leaderId, Team& heroes) = 0;

  // Makes that leader's battle the only followed one.
  virtual void Follow(int leaderId) = 0;
  // Opens the battle view on the team's battle, with both sides caught up with what they do.
  virtual void Show(Team& heroes, bool homeward) = 0;
};
