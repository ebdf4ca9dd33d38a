#pragma once

#include <string_view>

namespace Helper {

inline constexpr int kIdentityNumberLength = 18;

// Whether the text is 17 digits and their check character (ISO 7064 MOD 11-2).
bool DoVerify(std::string_view number);

}  // namespace Helper
