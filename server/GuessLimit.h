#pragma once

#include <initializer_list>
#include <string>

#include "server/Call.h"

namespace server {

// How often one subject (a user, an address, a transfer code) may be wrong about a short secret.
// Beyond the free guesses the subject is slowed, never shut out: each further guess waits a second
// after the last, then twice as long as the wait before, up to the longest wait.
struct GuessLimit {
  std::string subject;
  int freeGuesses;
  // How long a wrong guess is remembered.
  int windowSeconds;
  int longestWait;
  // When set, the limit slows only those who have already been wrong under this subject, such as
  // the guessers at one address: a limit that counts everyone's guesses must not shut out whoever
  // comes with the right answer from elsewhere.
  std::string guesser = {};
};

// Counts a guess against each limit before it is checked, so that parallel requests gain nothing.
// False, and nothing counted, when any subject must still wait.
bool takeGuess(Call& call, std::initializer_list<GuessLimit> limits);
// Takes the count back, for a guess that was right.
void returnGuess(Call& call, std::initializer_list<GuessLimit> limits);

}  // namespace server
