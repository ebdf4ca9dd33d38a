// Fish coins move as changes: the game says what it earned or spent, under an id of its own, and
// the server applies each change once. Two games on one account (a copied data folder) then add up,
// where balances written whole took turns at overwriting each other.

#include <algorithm>
#include <limits>

#include "server/Handlers.h"

namespace server {
namespace {

constexpr std::size_t kShortestChangeId = 8;
constexpr std::size_t kLongestChangeId = 64;
constexpr std::int64_t kMostCoins = std::numeric_limits<int>::max();

bool isChangeIdCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
         c == '_';
}

struct Balance {
  std::int64_t coins = 0;
  // No balance was ever written, as in a new store after a damaged one was set aside.
  bool unset = true;
};

Balance readBalance(Call& call) {
  Rows rows = call.db.query("SELECT value FROM states WHERE user = ? AND state = ?", call.user,
                            kFishCoinState);
  if (!rows.next()) return {};
  return {rows.number(0), false};
}

void writeBalance(Call& call, std::int64_t coins) {
  call.db.run("REPLACE INTO states VALUES(?, ?, ?)", call.user, kFishCoinState, coins);
}

Object answerChange(const std::string& id, bool applied, std::int64_t balance) {
  return Object().add("changeId", id).add("applied", applied ? 1 : 0).add("balance", balance);
}

}  // namespace

Object changeCoins(Call& call) {
  const std::string& id = call.form.text("changeId", kShortestChangeId, kLongestChangeId);
  if (!std::ranges::all_of(id, isChangeIdCharacter)) throw Refusal{Code::BadRequest};
  const std::int64_t change = call.form.number("change");
  // A change whose answer never came is settled by asking again with `cancel`: one that did not
  // arrive is then turned down for good, so that it cannot go through late.
  const bool cancel = call.form.has("cancel") && call.form.number("cancel", 0, 1) == 1;

  // The game's own copy, for a server that has lost its record, so that coins that were paid for
  // are not given up to it.
  // Not an optional: at -O1 g++ 12 takes its value for one that may be read unset.
  const bool sentHeld = call.form.has("held");
  const std::int64_t held = sentHeld ? call.form.number("held", 0, kMostCoins) : 0;

  Balance balance = readBalance(call);
  if (balance.unset && sentHeld) {
    balance.coins = held;
    writeBalance(call, balance.coins);
  }

  Rows known = call.db.query("SELECT change, applied FROM coin_changes WHERE user = ? AND id = ?",
                             call.user, id);
  if (known.next()) {
    // A change sent again is answered as it was the first time, with the balance as it is now.
    if (known.number(0) != change) throw Refusal{Code::BadRequest};
    return answerChange(id, known.number(1) != 0, balance.coins);
  }

  const std::int64_t after = balance.coins + change;
  // A spend beyond the balance is turned down; earnings beyond the most that the game can count
  // stop there.
  const bool applied = !cancel && after >= 0;
  if (applied) {
    balance.coins = std::min(after, kMostCoins);
    writeBalance(call, balance.coins);
  }
  call.db.run("INSERT INTO coin_changes VALUES(?, ?, ?, ?, ?)", call.user, id, change,
              applied ? 1 : 0, call.now);
  return answerChange(id, applied, balance.coins);
}

}  // namespace server
