#include "server/GuessLimit.h"

namespace server {

bool takeGuess(Call& call, std::initializer_list<GuessLimit> limits) {
  call.db.run("DELETE FROM guesses WHERE expires_at <= ?", call.now);
  for (const GuessLimit& limit : limits) {
    const auto used =
        call.db.number("SELECT count(*) FROM guesses WHERE subject = ?", limit.subject);
    if (used >= limit.guesses) return false;
  }
  for (const GuessLimit& limit : limits) {
    call.db.run("INSERT INTO guesses VALUES(?, ?)", limit.subject, call.now + limit.perSeconds);
  }
  return true;
}

void returnGuess(Call& call, std::initializer_list<GuessLimit> limits) {
  for (const GuessLimit& limit : limits) {
    call.db.run(
        "DELETE FROM guesses WHERE rowid = (SELECT max(rowid) FROM guesses WHERE subject = ?)",
        limit.subject);
  }
}

}  // namespace server
