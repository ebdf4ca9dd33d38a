#pragma once

#include <map>

class Hero;

// Who is in town, by id, and whom the player follows. The registry (EntityManager) owns the
// adventurers and keeps this up to date as they come and go; an adventurer reads it to find its
// leader and its members and to know whether it is followed. It stands below both, so that an
// adventurer need not know the registry that holds it.
struct HeroRoster {
  // The town's, never destroyed.
  static HeroRoster& Instance();

  // Null for an id that nobody in town has.
  Hero* Find(int id) const;

  std::map<int, Hero*> heroes;  // Everybody the registry holds, by ascending id.
  int tracedId = -1;            // The adventurer the player follows, or -1.
};
