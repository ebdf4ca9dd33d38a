#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

// Why one of the mayor's actions did not happen. An action that returns a refusal has changed
// nothing. Most refusals carry the code of the interface text that says why, and some the number
// that text takes (a price, a level); a few texts name a thing after that number ("Lv 2 Hall of
// Honour", "3 Granite"), and their refusals carry the thing by its id, for the screen to name in
// the player's language. A quiet one carries no text, for the cases where the screen already
// shows the reason, say by a price in red.
//
//   if (const Refusal why = HeroCare::Hire(hero, price_)) return UITextTip::Show(why);
class Refusal {
 public:
  // Nothing stood in the way.
  constexpr Refusal() = default;

  // The thing that a text names after its number, by its id.
  struct Named {
    // A building is named as at the level that the refusal's number gives.
    enum Kind : std::uint8_t { kBuilding = 1, kMaterial } kind;
    int id;
    constexpr bool operator==(const Named&) const = default;
  };

  static constexpr Refusal Because(int textCode) { return Refusal(textCode, std::nullopt); }
  static constexpr Refusal Because(int textCode, int number) { return Refusal(textCode, number); }
  static constexpr Refusal Because(int textCode, int number, Named thing) {
    Refusal refusal(textCode, number);
    refusal.named_ = thing;
    return refusal;
  }
  static constexpr Refusal Quietly() { return Refusal(0, std::nullopt); }

  // True when the action was refused.
  constexpr explicit operator bool() const { return refused_; }
  constexpr bool HasText() const { return code_ != 0; }
  // The text's code; 0 for a quiet refusal or none.
  constexpr int Code() const { return code_; }
  // The number the text takes, if it takes one.
  constexpr std::optional<int> Number() const { return number_; }
  // The thing the text names after the number, if it names one.
  constexpr std::optional<Named> Thing() const { return named_; }

  constexpr bool operator==(const Refusal&) const = default;

 private:
  constexpr Refusal(int code, std::optional<int> number)
      : refused_(true), code_(code), number_(number) {}

  bool refused_ = false;
  int code_ = 0;
  std::optional<int> number_;
  std::optional<Named> named_;
};

// How a test prints one: its code, its words in the current language, and its number and thing.
// The tests' support library defines it, as only a failing expectation needs it.
void PrintTo(const Refusal& refusal, std::ostream* out);
