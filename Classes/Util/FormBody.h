#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The body of a request to the game server: FormBody().Add("userID", 7).Add("giftID", code).
class FormBody {
 public:
  FormBody& Add(std::string_view key, std::int64_t number);
  // The text is percent-encoded.
  FormBody& Add(std::string_view key, std::string_view text);

  operator const std::string&() const { return mBody; }

 private:
  std::string mBody;
};
