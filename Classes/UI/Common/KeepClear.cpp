/*
 * Gathers candidate slides, the plain one onto the stage and one to either side of each box to
 * avoid, and keeps the passing one nearest to the plain slide.
 */
#include "Classes/UI/Common/KeepClear.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Director.h"

using engine::Rect;
using engine::Vec2;

SideSlide SlideClear(Rect box, float least, float most, std::span<const Rect> keepOff) {
  // A box keeps this far from what it keeps off.
  constexpr float kClearance = 4;
  constexpr float kRounding = 0.01f;
  const float stageWidth = engine::kStageSize.width;
  // A box 30 past the left side wants 30, one 20 past the right side wants -20; the limits may
  // stop either short.
  const float onStage =
      std::clamp(std::max(0.f, -box.left()) + std::min(0.f, stageWidth - box.right()), least, most);
  const auto clearAt = [&](float shift) {
    const Rect moved{box.origin + Vec2{shift, 0}, box.size};
    return std::ranges::none_of(keepOff, [&](Rect other) { return moved.intersects(other); });
  };

  // Each box may be passed on either side; of the places within reach, the nearest wins.
  std::vector<float> tries = {onStage};
  for (const Rect& other : keepOff) {
    tries.push_back(other.left() - kClearance - box.right());
    tries.push_back(other.right() + kClearance - box.left());
  }
  SideSlide best{.shift = onStage, .clear = false};
  for (const float shift : tries) {
    const Rect moved{box.origin + Vec2{shift, 0}, box.size};
    const bool onStageToo = moved.left() >= -kRounding && moved.right() <= stageWidth + kRounding;
    // The plain slide is tried even when the limits leave it partly off the stage; the others must
    // bring the box fully onto it.
    const bool fits = shift == onStage || (least <= shift && shift <= most && onStageToo);
    if (!fits || !clearAt(shift)) continue;
    if (!best.clear || std::abs(shift - onStage) < std::abs(best.shift - onStage)) {
      best.shift = shift;
    }
    best.clear = true;
  }
  return best;
}
