/*
 * Plain float value types for 2D layout, with 8-bit colours beside them. A rectangle is a
 * lower-left point plus a size, and a transform carries points and rectangles from one space into
 * another. Transforms chain by multiplication and are undone by inverse(). Nothing here allocates
 * or shares state, so values can be copied freely and much of the arithmetic can run at compile
 * time.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A point or a step, in design points. x runs right and y runs up.
struct Vec2 {
  constexpr Vec2() = default;
  // Takes two different number types, so Vec2(3, 0.5f) needs no casts at the call.
  template <class X, class Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Compares the floats exactly, so points that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  float distanceTo(Vec2 other) const { return (other - *this).length(); }
  // The same direction at length 1; the zero step stays zero.
  Vec2 normalized() const { return length() > 0.f ? *this / length() : Vec2{}; }

  float x = 0.f;
  float y = 0.f;
};

struct Size {
  constexpr Size() = default;
  template <class W, class H>
  constexpr Size(W width, H height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;

  // A negative side counts as empty too, not just zero.
  constexpr bool empty() const { return width <= 0.f || height <= 0.f; }
  constexpr Vec2 center() const { return {width / 2, height / 2}; }

  float width = 0.f;
  float height = 0.f;
};

struct Rect {
  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
  constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

  constexpr bool operator==(const Rect&) const = default;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }

  // The edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  // Touching edges count: spans 0 to 10 and 10 to 20 intersect, although their intersection() has
  // no width and is empty().
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }
  // Rectangles that lie apart give a side of zero, never a negative one: spans 0 to 10 and 15 to
  // 20 give x = 15 and width max(0, 10 - 15) = 0.
  constexpr Rect intersection(const Rect& other) const {
    const float x = std::max(left(), other.left());
    const float y = std::max(bottom(), other.bottom());
    return {x, y, std::max(0.f, std::min(right(), other.right()) - x),
            std::max(0.f, std::min(top(), other.top()) - y)};
  }

  Vec2 origin;
  Size size;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  // Scales, then turns clockwise, then moves.
  static Transform place(Vec2 position, float degrees = 0.f, Vec2 scale = {1, 1}) {
    // Without a turn the cross terms are exactly zero and no sine or cosine is needed.
    if (degrees == 0.f) return {scale.x, 0.f, 0.f, scale.y, position.x, position.y};
    // Degrees to radians, negated because a positive angle turns anticlockwise where y runs up. So
    // 90 degrees takes (1, 0) to (0, -1), within rounding.
    const float radians = degrees * -0.017453292f;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
  }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const {
    // The map takes centre to centre, and absolute values keep the sides positive under turns and
    // mirrored scales. A 4 by 2 rectangle turned by 90 degrees has |a| = 0 and |c| = 1, so its box
    // is 2 wide and 4 high.
    const Vec2 middle = apply(rect.center());
    const Size size{std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                    std::abs(b) * rect.size.width + std::abs(d) * rect.size.height};
    return {middle - size.center(), size};
  }

  // Applies `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    // The inner move goes through the whole outer map, its own move included: an outer scale of 2
    // and move of 10 turn an inner move of 3 into 16.
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }

  // Needs a determinant other than zero, so a map with a scale of 0 on either axis has no inverse.
  // For a scale of 2 and a move of 10 along x, det is 4, a becomes 0.5 and tx becomes -5, which
  // takes 16 back to 3.
  constexpr Transform inverse() const {
    const float det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
};

struct Color {
  // Color::hex(0x3a2618)
  static constexpr Color hex(std::uint32_t rgb) {
    // Each cast keeps the low 8 bits: 0x3a2618 gives 0x3a, then 0x3a26 cut to 0x26, then 0x18.
    // Bits above the lowest 24 are dropped, and alpha keeps its default of 255.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }

  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  // Tints one colour by another.
  constexpr Color operator*(Color other) const {
    // The product is an int, so it cannot overflow, and the division rounds down: 128 by 128 gives
    // 64. A factor of 255 leaves the other channel as it was, so white is the neutral tint.
    const auto mix = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
  }

  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
