/*
 * Breaks a text by walking down its parsed JSON to one randomly chosen value and rebuilding the
 * levels above it around the change. The two Damage overloads call each other, so a string holding
 * JSON is parsed, damaged and stored as a string again.
 */
#pragma once

#include <array>
#include <string>

#include "Classes/Util/Json.h"
#include "engine/base/Random.h"

// Damages texts at random: mostly a value somewhere inside a JSON text, at times the bytes
// themselves. Texts inside texts, as the saves and replies nest them, are damaged too.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed = 2024) : random_(seed) {}

  std::string Damage(std::string text) {
    const Json json = Json::Parse(text);
    if (!json.IsNull() && random_.range(0, 9) > 0) return Damage(json).Text();
    // A text that parses to null always lands here. The position may equal the text's length,
    // which replace accepts, so even an empty text can gain a byte.
    const int at = random_.range(0, static_cast<int>(text.size()));
    return text.replace(at, random_.range(0, 3), random_.range(0, 1), random_.range(0, 255));
  }

  engine::Random& random() { return random_; }

 private:
  Json Damage(const Json& json) {
    const std::string& text = json.AsString();
    if (text.starts_with('{') || text.starts_with('[')) return Damage(text);
    // The descent ends at a value without children; now and then a whole container is swapped as
    // well.
    if (json.Size() == 0 || random_.range(0, 19) == 0) return Json::Parse(random_.pick(kOddValues));

    const auto victim = static_cast<std::size_t>(random_.range(0, json.Size() - 1));
    const bool drop = random_.range(0, 9) == 0;
    Json copy = json.IsArray() ? Json::Array() : Json::Object();
    for (std::size_t i = 0; i < json.Size(); ++i) {
      if (i == victim && drop) continue;
      const Json& value = json.IsArray() ? json.At(i) : json.Members()[i].value;
      Json kept = i == victim ? Damage(value) : value;
      json.IsArray() ? copy.Append(std::move(kept)) : copy.Set(json.Members()[i].key, kept);
    }
    return copy;
  }

  static constexpr std::array kOddValues{
      "0",          "-1",    "2",   "9",    "100", "-999", "2147483647", "-2147483648",
      "2147483648", "1e300", "0.5", "null", "[]",  "{}",   "true",       "\"%s|%n\""};
  engine::Random random_;
};
