/*
 * Holds the one shared table; until Install runs, its pointers are null.
 */
#include "Classes/FSM/PlaceStates.h"

namespace {

PlaceStates installed;

}  // namespace

void PlaceStates::Install(const PlaceStates& states) {
  installed = states;
}

const PlaceStates& PlaceStates::Installed() {
  return installed;
}
