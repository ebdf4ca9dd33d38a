#pragma once

#include <string_view>

#include "Classes/UI/Common/DoubleTap.h"
#include "engine/scene/Node.h"

// Called as a drop-down closes on the option chosen. For a moment it keeps the touches that land
// where its options were: the rest of a quick double tap on one would otherwise press what lay
// beneath, such as a stall's Buy in the market or a slot of the warehouse.
inline void HoldRestOfDoubleTap(engine::Node& dropDown, const engine::Node& options) {
  static constexpr std::string_view kRestOfDoubleTap = "restOfDoubleTap";
  const engine::Rect covered = options.stageBox();
  const auto inside = [covered](engine::Vec2 at) { return covered.contains(at); };
  dropDown.setTouchHandler(
      {.began = [inside](const engine::Touch& touch) { return inside(touch.location); },
       .takes = inside});
  dropDown.scheduleOnce(kRestOfDoubleTap, kDoubleTapInterval,
                        [&dropDown] { dropDown.clearTouchHandler(); });
}
