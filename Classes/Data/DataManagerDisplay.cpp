/*
 * Splits seconds for a printf format: 3725 gives 1, 2 and 5.
 */
#include <fmt/printf.h>

#include <algorithm>

#include "Classes/Data/DataManager.h"

std::string DataManager::FormatTime(const char* format, int seconds) {
  seconds = std::max(0, seconds);
  return fmt::sprintf(format, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}
