/*
 * Keeps a row in guesses for each counted guess until it expires. takeGuess runs before the secret
 * is checked. returnGuess follows a right answer, with the same limits.
 */
#include "server/GuessLimit.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kLongestDoubling = 30;

}  // namespace

bool takeGuess(Call& call, std::initializer_list<GuessLimit> limits) {
  call.db.run("DELETE FROM guesses WHERE expires_at <= ?", call.now);
  for (const GuessLimit& limit : limits) {
    if (!limit.guesser.empty() &&
        !call.db.exists("SELECT 1 FROM guesses WHERE subject = ?", limit.guesser)) {
      continue;
    }
    Rows rows = call.db.query("SELECT count(*), max(expires_at) FROM guesses WHERE subject = ?",
                              limit.subject);
    rows.next();
    const std::int64_t wrong = rows.number(0);
    if (wrong < limit.freeGuesses) continue;
    // A row stores only its expiry, so taking off the window gives the time of the guess.
    const std::int64_t lastGuess = laterBy(rows.number(1), -limit.windowSeconds);
    const int doublings =
        static_cast<int>(std::min<std::int64_t>(wrong - limit.freeGuesses, kLongestDoubling));
    // With 5 free guesses and 7 rows, the wait is 1 << 2 = 4 seconds.
    const std::int64_t wait =
        std::min<std::int64_t>(std::int64_t{1} << doublings, limit.longestWait);
    if (call.now < laterBy(lastGuess, wait)) return false;
  }
  // Counted only after every limit has passed, so a refusal adds no rows.
  for (const GuessLimit& limit : limits) {
    call.db.run("INSERT INTO guesses VALUES(?, ?)", limit.subject,
                laterBy(call.now, limit.windowSeconds));
  }
  return true;
}

void returnGuess(Call& call, std::initializer_list<GuessLimit> limits) {
  for (const GuessLimit& limit : limits) {
    // Only the newest row goes, so earlier wrong guesses still count.
    call.db.run(
        "DELETE FROM guesses WHERE rowid = (SELECT max(rowid) FROM guesses WHERE subject = ?)",
        limit.subject);
  }
}

}  // namespace server
