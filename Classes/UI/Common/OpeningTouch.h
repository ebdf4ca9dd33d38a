#pragma once

#include <string_view>

#include "Classes/UI/Common/DoubleTap.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

// A pop-up's first moment, in which a touch is still the rest of the quick double tap that opened
// it. Mends a double tap on what opens a pop-up showing it for a frame: the second touch, outside
// its panel or anywhere, closed it again, or turned its page, before the player had seen it. A
// pop-up that closes on such a touch keeps a touch that begins in this moment, and lets it go no
// further. A key's tap is no rest of a double tap, and is never kept: Escape pressed as a
// failed mission's report came up did nothing.
inline constexpr std::string_view kOpeningTouch = "openingTouch";
inline void HoldOpeningTouch(engine::Node& popUp) {
  popUp.scheduleOnce(kOpeningTouch, kDoubleTapInterval, [] {});
}
inline bool HoldsOpeningTouch(const engine::Node& popUp) {
  return popUp.isScheduled(kOpeningTouch) && !engine::Director::instance().touches().isKeyTap();
}
