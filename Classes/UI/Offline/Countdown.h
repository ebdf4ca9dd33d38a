#pragma once

#include <cstdint>

#include "Classes/UI/Common/Screen.h"

// Reports the seconds left until `endTime` on the wall clock: at once, and then every second while
// the owner is open. The last report is 0.
void CountDownTo(Node& owner, std::int64_t endTime, std::function<void(int)> show);
