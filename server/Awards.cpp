#include <fmt/format.h>

#include "server/GuessLimit.h"
#include "server/Handlers.h"
#include "server/Secrets.h"

namespace server {
namespace {

// The game's digit pad takes nothing else.
constexpr std::size_t kCodeLength = 10;

constexpr int kFreeGuessesPerUser = 10;
// Anyone can register more users, but many players may share one address behind a proxy: its
// guessers are slowed, and its other players wait a minute at most.
constexpr int kFreeGuessesPerAddress = 50;
constexpr int kLongestAddressWait = 60;

}  // namespace

Object redeemCode(Call& call) {
  const std::string& code = call.form.text("giftID", 0);
  call.form.number("channelId", 0);

  const std::initializer_list<GuessLimit> limits = {
      {fmt::format("award user {}", call.user), kFreeGuessesPerUser, kHour, kHour},
      {fmt::format("award address {}", call.address), kFreeGuessesPerAddress, kHour,
       kLongestAddressWait}};
  if (!takeGuess(call, limits)) throw Refusal{Code::AwardFailed};
  if (!call.db.exists("SELECT 1 FROM award_codes WHERE code = ?", code)) {
    call.transaction.commit();
    throw Refusal{Code::AwardUnknownCode};
  }
  returnGuess(call, limits);

  // A player whose answer was lost asks again, and is told the same gift once more. A code that
  // has been told twice holds its redeemer's id negated, and is told no more.
  const std::int64_t again = call.form.has("again");
  const auto gift = call.db.number(
      "UPDATE award_codes SET redeemed_by = iif(redeemed_by IS NULL, ?1, -?1)"
      " WHERE code = ?2 AND (redeemed_by IS NULL OR (redeemed_by = ?1 AND ?3)) RETURNING gift",
      call.user, code, again);
  if (gift == 0) throw Refusal{Code::AwardAlreadyRedeemed};
  return Object().add("AwardIndexId", gift).add("giftID", code);
}

std::string issueCode(Store& store, int giftId) {
  if (giftId <= 0) throw std::runtime_error("a gift id is a positive number");
  Transaction transaction(store, /*waitForDisk=*/true);
  std::string code;
  do {
    code = randomText(1, kDigits.substr(1)) + randomText(kCodeLength - 1, kDigits);
  } while (store.db.exists("SELECT 1 FROM award_codes WHERE code = ?", code));
  store.db.run("INSERT INTO award_codes(code, gift) VALUES(?, ?)", code, giftId);
  transaction.commit();
  return code;
}

}  // namespace server
