#pragma once

#include <optional>

// Why one of the mayor's actions did not happen. An action that returns a refusal has changed
// nothing. Most refusals carry the code of the interface text that says why, and some the number
// that text takes (a price, a level); a quiet one carries no text, for the cases where the screen
// already shows the reason, say by a price in red.
//
//   if (const Refusal why = HeroCare::Hire(hero)) return UITextTip::Show(why);
class Refusal {
 public:
  // Nothing stood in the way.
  constexpr Refusal() = default;

  static constexpr Refusal Because(int textCode) { return Refusal(textCode, std::nullopt); }
  static constexpr Refusal Because(int textCode, int number) { return Refusal(textCode, number); }
  static constexpr Refusal Quietly() { return Refusal(0, std::nullopt); }

  // True when the action was refused.
  constexpr explicit operator bool() const { return refused_; }
  constexpr bool HasText() const { return code_ != 0; }
  // The text's code; 0 for a quiet refusal or none.
  constexpr int Code() const { return code_; }
  // The number the text takes, if it takes one.
  constexpr std::optional<int> Number() const { return number_; }

  constexpr bool operator==(const Refusal&) const = default;

 private:
  constexpr Refusal(int code, std::optional<int> number)
      : refused_(true), code_(code), number_(number) {}

  bool refused_ = false;
  int code_ = 0;
  std::optional<int> number_;
};
