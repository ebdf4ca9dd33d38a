#pragma once

#include <initializer_list>
#include <string>

#include "server/Call.h"

namespace server {

// How often one subject (a user, an address, a transfer code) may be wrong about a short secret.
struct GuessLimit {
  std::string subject;
  int guesses;
  int perSeconds;
};

// Counts a guess against each limit before it is checked, so that parallel requests gain nothing.
// False, and nothing counted, when any limit is used up.
bool takeGuess(Call& call, std::initializer_list<GuessLimit> limits);
// Takes the count back, for a guess that was right.
void returnGuess(Call& call, std::initializer_list<GuessLimit> limits);

}  // namespace server
