// Moving a player's towns to another device. An export sets a copy of the uploaded archives aside,
// where later uploads cannot replace them; the import hands that copy over.

#include <fmt/format.h>

#include <cctype>

#include "server/GuessLimit.h"
#include "server/Handlers.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr std::size_t kCodeLength = 10;
// Without the characters that are easily misread.
constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::size_t kPasswordLength = 6;
constexpr int kWaitBetweenTransfers = 3 * kDay;

// Guessers are slowed at each of their accounts, at their address and at the code, by each of
// them, so that whoever else holds the code and its password is not shut out by them.
constexpr int kFreeGuessesPerUser = 5;
constexpr int kFreeGuessesPerAddress = 20;
constexpr int kLongestAddressWait = 60;
constexpr int kFreeGuessesAtCodeFromAddress = 10;
// Everyone's guesses together, from many addresses, slow each address that has guessed wrong at
// the code.
constexpr int kFreeGuessesAtCode = 100;
constexpr int kLongestCodeWait = 10 * 60;

struct Export {
  std::int64_t owner = 0;
  std::string passwordHash;
  bool operator==(const Export&) const = default;
};

Export findExport(Database& db, const std::string& code) {
  Rows rows = db.query("SELECT user, password_hash FROM exports WHERE code = ?", code);
  return rows.next() ? Export{rows.number(0), rows.text(1)} : Export{};
}

std::string openExportCode(Call& call) {
  Rows rows = call.db.query("SELECT code FROM exports WHERE user = ?", call.user);
  return rows.next() ? rows.text(0) : "";
}

void requireExportAllowed(Call& call) {
  // The game deletes its saves after an export, so there must be something to come back to.
  const bool hasArchive = call.db.exists("SELECT 1 FROM archives WHERE user = ?", call.user);
  const bool mustWait = call.db.exists("SELECT 1 FROM users WHERE id = ? AND transferred_at > ?",
                                       call.user, laterBy(call.now, -kWaitBetweenTransfers));
  if (!hasArchive || mustWait || !openExportCode(call).empty()) throw Refusal{Code::NotAllowed};
}

void startWait(Call& call) {
  call.db.run("UPDATE users SET transferred_at = ? WHERE id = ?", call.now, call.user);
}

// The fish coins go with the towns, and so does each town's sign-in.
void moveStates(Database& db, std::int64_t from, std::int64_t to) {
  db.run(
      "INSERT INTO states SELECT ?2, state, value FROM states WHERE user = ?1 AND state = ?3"
      " ON CONFLICT DO UPDATE SET value = min(value + excluded.value, 2147483647)",
      from, to, kFishCoinState);
  // The exporter is left a balance of nothing, which is not the same as no balance at all.
  db.run("UPDATE states SET value = 0 WHERE user = ? AND state = ?", from, kFishCoinState);
  db.run(
      "UPDATE OR REPLACE states SET user = ?2 WHERE user = ?1"
      " AND state IN (SELECT slot - 1 + ?3 FROM exported_archives WHERE user = ?1)",
      from, to, kFirstSignInState);
}

void moveArchives(Database& db, std::int64_t from, std::int64_t to) {
  // A town that was started and uploaded after the export stays with its owner.
  db.run(
      "DELETE FROM archives WHERE user = ?1 AND (slot, created_at) IN"
      " (SELECT slot, created_at FROM exported_archives WHERE user = ?1)",
      from);
  db.run(
      "REPLACE INTO archives SELECT ?2, slot, created_at, 0, data FROM exported_archives"
      " WHERE user = ?1",
      from, to);
  db.run("DELETE FROM exported_archives WHERE user = ?", from);
}

}  // namespace

Object exportArchives(Call& call) {
  if (call.form.text("password", 0).empty()) return Object().add("usercode", openExportCode(call));
  const std::string& password = call.form.text("password", kPasswordLength, kPasswordLength);

  requireExportAllowed(call);
  std::string hash;
  call.transaction.pauseFor([&] { hash = passwordHash(password); });
  requireExportAllowed(call);

  std::string code;
  do {
    code = randomText(kCodeLength, kCodeAlphabet);
  } while (findExport(call.db, code).owner != 0);
  call.db.run("INSERT INTO exports VALUES(?, ?, ?)", call.user, code, hash);
  call.db.run(
      "INSERT INTO exported_archives SELECT user, slot, created_at, data FROM archives"
      " WHERE user = ?",
      call.user);
  startWait(call);
  return Object().add("usercode", code);
}

Object importArchives(Call& call) {
  std::string code = call.form.text("userCode", kCodeLength, kCodeLength);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string& password = call.form.text("password", kPasswordLength, kPasswordLength);

  const std::string codeHash = lookupHash(code);
  const std::string fromAddress = fmt::format("transfer code {} from {}", codeHash, call.address);
  const std::initializer_list<GuessLimit> limits = {
      {fmt::format("transfer user {}", call.user), kFreeGuessesPerUser, kHour, kHour},
      {fmt::format("transfer address {}", call.address), kFreeGuessesPerAddress, kHour,
       kLongestAddressWait},
      {fromAddress, kFreeGuessesAtCodeFromAddress, kDay, kHour},
      // Mends the holder shut out: everyone's guesses together once slowed every taker of the code.
      {fmt::format("transfer code {}", codeHash), kFreeGuessesAtCode, kDay, kLongestCodeWait,
       fromAddress}};
  if (!takeGuess(call, limits)) throw Refusal{Code::TooManyGuesses};

  const Export offer = findExport(call.db, code);
  bool matches = false;
  call.transaction.pauseFor([&] {
    // An unknown code costs the same check as a wrong password, so the time tells nothing.
    static const std::string unknownCodeHash = passwordHash(randomText(kCodeLength, kCodeAlphabet));
    const bool known = offer.owner != 0;
    matches = passwordMatches(known ? offer.passwordHash : unknownCodeHash, password) && known;
  });
  if (!matches || findExport(call.db, code) != offer) throw Refusal{Code::NotAllowed};
  returnGuess(call, limits);

  if (offer.owner != call.user) moveStates(call.db, offer.owner, call.user);
  moveArchives(call.db, offer.owner, call.user);
  call.db.run("DELETE FROM exports WHERE user = ?", offer.owner);
  startWait(call);
  return {};
}

}  // namespace server
