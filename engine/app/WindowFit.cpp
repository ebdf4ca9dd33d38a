#include "engine/app/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowPlace fitWindow(Size wanted, Rect usable) {
  const Size room = usable.size;
  if (wanted.width <= room.width && wanted.height <= room.height) return {wanted, std::nullopt};
  const float scale = std::min(room.width / wanted.width, room.height / wanted.height);
  // Rounded, the side that fills the area keeps its whole length and the other stays within it.
  const Size size{std::max(std::round(wanted.width * scale), kSmallestWindow.width),
                  std::max(std::round(wanted.height * scale), kSmallestWindow.height)};
  const Vec2 margin{std::max(0.f, std::floor((room.width - size.width) / 2)),
                    std::max(0.f, std::floor((room.height - size.height) / 2))};
  return {size, usable.origin + margin};
}

}  // namespace engine
