#pragma once

#include "Classes/FSM/Location.h"
#include "Classes/FSM/State/State.h"

class Hero;

// The visit states (Game_State/) sit above the adventurer and name it. The adventurer knows them
// only through this table, which InstallRulesHooks fills at start with what VisitStates knows: by
// it an adventurer takes up its stay where it was saved, is sent home through the gate, goes on
// after a battle that was torn down, and tells where it really is.
struct PlaceStates {
  using Lookup = State<Hero>* (*)(location_type);

  // The state in which a stay at the location begins or is taken up again; null where there is
  // none.
  Lookup firstAt = nullptr;
  // The Out state of the fighting leg at the location; null in town.
  Lookup afterBattleAt = nullptr;
  // The one tick between the street and the next place.
  const State<Hero>* leavingStreet = nullptr;

  // Every adventurer reads the table that was installed last; install it before the first one is
  // made.
  static void Install(const PlaceStates& states);
  static const PlaceStates& Installed();

  static State<Hero>* FirstAt(location_type location) { return Installed().firstAt(location); }
  static State<Hero>* AfterBattleAt(location_type location) {
    return Installed().afterBattleAt(location);
  }
};
