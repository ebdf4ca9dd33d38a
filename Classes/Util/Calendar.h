#pragma once

#include "engine/base/Clock.h"

namespace Helper {

// The number of a time's local day. It is stored, and counts 365 days to every year.
inline int GetDays(std::int64_t seconds) {
  const std::tm local = engine::Clock::localTime(seconds);
  return local.tm_year * 365 + local.tm_yday;
}

}  // namespace Helper
