#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace server {

// The fields of a request's body. Anything malformed, missing or out of range throws a Refusal.
class Form {
 public:
  static constexpr std::size_t kShortText = 256;

  explicit Form(std::string_view body);

  bool has(std::string_view key) const { return fields_.contains(key); }

  std::int64_t number(std::string_view key, std::int64_t low = std::numeric_limits<int>::min(),
                      std::int64_t high = std::numeric_limits<int>::max()) const;
  const std::string& text(std::string_view key, std::size_t minBytes = 1,
                          std::size_t maxBytes = kShortText) const;

 private:
  std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace server
