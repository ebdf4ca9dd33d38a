#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// The values of "reCode".
enum class Code {
  Ok = 200,
  BadRequest = 400,
  NotLoggedIn = 401,
  NotAllowed = 403,
  NotFound = 404,
  TooLarge = 413,
  TooManyGuesses = 429,
  ServerError = 500,
  // Too many bodies or large answers are held at once: try again later.
  Busy = 503,
  // The game has a text for each of these.
  AwardUnknownUser = 501,
  AwardUnknownCode = 502,
  AwardAlreadyRedeemed = 505,
  AwardFailed = 508,
  AlreadyUploadedToday = 505,
};

// Thrown to end a request. Whatever it has changed since its last commit is undone.
struct Refusal {
  Code code;
};

// A JSON object under construction.
class Object {
 public:
  Object& add(std::string_view key, std::int64_t number);
  Object& add(std::string_view key, std::string_view text);
  Object& add(std::string_view key, const Object& object);
  Object& add(std::string_view key, const std::vector<Object>& list);

  std::string text() const { return '{' + members_ + '}'; }

 private:
  Object& addJson(std::string_view key, std::string_view json);

  std::string members_;
};

}  // namespace server
