#pragma once

// The language codes, as the settings store keeps them.
namespace Language {
enum : int { Hans = 0, Hant = 1, English = 2, Count };

constexpr bool IsKnown(int code) {
  return code >= 0 && code < Count;
}
}  // namespace Language
