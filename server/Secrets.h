#pragma once

#include <string>
#include <string_view>

namespace server {

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// A text that cannot be guessed.
std::string randomText(std::size_t length, std::string_view alphabet);

// A quick hash, for looking up secrets that are long and random.
std::string lookupHash(std::string_view secret);

// A salted hash that is slow on purpose, for secrets that a person chose.
std::string passwordHash(std::string_view password);
bool passwordMatches(const std::string& hash, std::string_view password);

}  // namespace server
