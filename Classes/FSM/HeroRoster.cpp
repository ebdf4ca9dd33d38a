/*
 * Gives access to the one shared roster and looks adventurers up by id.
 */
#include "Classes/FSM/HeroRoster.h"

#include "engine/base/Forever.h"

HeroRoster& HeroRoster::Instance() {
  return engine::forever<HeroRoster>();
}

Hero* HeroRoster::Find(int id) const {
  const auto found = heroes.find(id);
  return found == heroes.end() ? nullptr : found->second;
}
