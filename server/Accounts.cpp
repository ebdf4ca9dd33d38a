#include "server/Handlers.h"
#include "server/Secrets.h"

namespace server {
namespace {

// The newest version that must update. A game of this version or below nags its player.
constexpr int kRetiredVersion = 2910;

constexpr std::size_t kTokenLength = 48;
// Each run of the game logs in anew; the oldest cookies are dropped.
constexpr int kLoginsKept = 16;
constexpr int kLastState = 10;

}  // namespace

Object getTime(Call& call) {
  return Object().add("timestamp", call.now);
}

Object getVersion(Call&) {
  return Object().add("version", kRetiredVersion);
}

bool isLoggedIn(Call& call, std::int64_t user) {
  return call.db.exists("SELECT 1 FROM logins WHERE token_hash = ? AND user = ?",
                        lookupHash(call.token), user);
}

Object registerDevice(Call& call) {
  const std::string device = lookupHash(call.form.text("uuid"));
  call.form.text("channelId");

  std::int64_t user = call.db.number("SELECT id FROM users WHERE device_hash = ?", device);
  if (user == 0) {
    user = call.db.number("INSERT INTO users(device_hash) VALUES(?) RETURNING id", device);
  }
  if (!isLoggedIn(call, user)) {
    call.token = randomText(kTokenLength, kHexDigits);
    call.db.run("INSERT INTO logins(token_hash, user) VALUES(?, ?)", lookupHash(call.token), user);
    call.db.run(
        "DELETE FROM logins WHERE id IN"
        " (SELECT id FROM logins WHERE user = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        user, kLoginsKept);
  }
  return Object().add("userID", user);
}

Object readState(Call& call) {
  const auto state = call.form.number("stateId", 1, kLastState);
  Rows rows =
      call.db.query("SELECT value FROM states WHERE user = ? AND state = ?", call.user, state);
  if (rows.next()) return Object().add("s" + std::to_string(state), rows.number(0));
  // So that a game does not give up what it holds to a server that has lost its store.
  return Object().add("s" + std::to_string(state), 0).add("unset", 1);
}

Object writeState(Call& call) {
  using Limits = std::numeric_limits<std::int64_t>;
  const auto state = call.form.number("stateId", 1, kLastState);
  const auto value = state == kFishCoinState
                         ? call.form.number("stateData", 0)
                         : call.form.number("stateData", Limits::min(), Limits::max());
  call.db.run("REPLACE INTO states VALUES(?, ?, ?)", call.user, state, value);
  return Object().add("stateData", value);
}

}  // namespace server
