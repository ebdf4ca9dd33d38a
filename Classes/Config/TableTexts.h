#pragma once

// The language codes, as the settings store keeps them.
namespace Language {
enum : int { Hans = 0, Hant = 1, English = 2, Count };

constexpr bool IsKnown(int code) {
  return code >= 0 && code < Count;
}
}  // namespace Language

// Copies one language's variant of every shown text into its current field (`nameEn` into `name`).
// An unknown language changes nothing.
void FillTableTexts(int language);
// The language that they were last filled in.
int TableLanguage();
