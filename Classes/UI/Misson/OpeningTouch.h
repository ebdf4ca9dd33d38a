#pragma once

#include <string_view>

#include "Classes/UI/Common/DoubleTap.h"
#include "engine/scene/Node.h"

// A dialog's first moment, in which a touch is still the rest of the quick double tap that
// opened it. A dialog that closes on a touch outside its panel ignores that touch, or it would
// close before the player had seen it.
inline constexpr std::string_view kOpeningTouch = "openingTouch";
inline void HoldOpeningTouch(engine::Node& dialog) {
  dialog.scheduleOnce(kOpeningTouch, kDoubleTapInterval, [] {});
}
inline bool HoldsOpeningTouch(const engine::Node& dialog) {
  return dialog.isScheduled(kOpeningTouch);
}
