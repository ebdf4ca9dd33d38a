/*
 * Turns attribute text into numbers, lengths, coordinates, colors and options. Every typed getter
 * goes through text(), which marks the attribute as read, so complainAboutUnread must come after
 * all the reads of an element. An absent attribute gives nullopt silently, while a malformed one
 * is logged and also gives nullopt, so the caller's default stands in both cases. Sizes and places
 * are measured against the parent passed in and the area the Director says is visible.
 */
#include "engine/layout/Element.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// A word, then an optional signed distance: "right-16".
std::optional<float> distanceAfter(std::string_view text, std::string_view word) {
  // "right-16" leaves "-16", so the sign is part of the distance, and "right" alone gives 0. Any
  // other tail, as in "rightmost", fails in parseNumber.
  if (!text.starts_with(word)) return std::nullopt;
  return text == word ? 0.f : parseNumber(text.substr(word.size()));
}

std::optional<float> numberOrShare(std::string_view text, float whole) {
  if (!text.ends_with('%')) return parseNumber(text);
  const auto percent = parseNumber(text.substr(0, text.size() - 1));
  return percent ? std::optional(*percent * whole / 100) : std::nullopt;
}

// A share of the parent's length is kept an even number of whole points shorter than the parent:
// where the parent is whole points long, a picture a share of its cell's size lies in its middle on
// whole points, where at a fraction of one its edges would blur, and a window and a picture kept
// of it could round their samples differently. A parent a fraction long leaves it a fraction too.
std::optional<float> parseLength(std::string_view text, float parent, float screen) {
  if (const auto extra = distanceAfter(text, "fill")) return parent + *extra;
  if (const auto extra = distanceAfter(text, "screen")) return screen + *extra;
  const auto length = numberOrShare(text, parent);
  if (!length || !text.ends_with('%')) return length;
  // 50% of 101 is 50.5; half the rest, 25.25, rounds to 25 on each side, which gives 101 - 50 =
  // 51.
  return parent - 2 * std::round((parent - *length) / 2);
}

struct Coordinate {
  float position;
  float anchor;
};

// With a parent of 480 and 44 points beyond the stage, "screen-right-16" becomes 480 - 16 + 44 =
// 508 with anchor 1, and "screen-left+10" becomes 10 - 44 = -34 with anchor 0. Center and plain
// numbers are not shifted outward.
std::optional<Coordinate> parseCoordinate(std::string_view text, float parent, std::string_view low,
                                          std::string_view high, float beyondStage) {
  constexpr std::string_view kScreen = "screen-";
  const float outward = text.starts_with(kScreen) ? beyondStage : 0.f;
  if (text.starts_with(kScreen)) text.remove_prefix(kScreen.size());
  if (const auto by = distanceAfter(text, low)) return Coordinate{*by - outward, 0.f};
  if (const auto by = distanceAfter(text, high)) return Coordinate{parent + *by + outward, 1.f};
  if (const auto by = distanceAfter(text, "center")) return Coordinate{parent / 2 + *by, 0.5f};
  if (const auto at = numberOrShare(text, parent)) return Coordinate{*at, 0.5f};
  return std::nullopt;
}

}  // namespace

std::vector<std::string> splitWords(std::string_view text, char separator) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const auto end = std::min(text.find(separator), text.size());
    if (end > 0) words.emplace_back(text.substr(0, end));
    // Past the last word there is no separator to skip, so the step is held to the text's end.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

// from_chars takes no leading plus, so it is removed first. The whole text must be a number:
// "12px" and empty text give nullopt.
std::optional<float> parseNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0.f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void Element::complain(std::string_view problem) const {
  Log::badAsset("{}: <{}>: {}", origin, name, problem);
}

// The attribute must be present: callers get here only after text() found it.
void Attributes::complainAbout(std::string_view name) const {
  element_.complain(
      fmt::format("{} cannot be \"{}\"", name, element_.attributes.find(name)->second));
}

void Attributes::complainAboutUnread() const {
  for (const auto& [name, value] : element_.attributes) {
    if (!read_.contains(name)) element_.complain("unknown attribute " + name);
  }
}

std::optional<std::string> Attributes::text(std::string_view name) {
  const auto found = element_.attributes.find(name);
  if (found == element_.attributes.end()) return std::nullopt;
  // The set holds views, so it gets the map's own key, which lives as long as the element's entry,
  // and not the caller's argument.
  read_.insert(found->first);
  return found->second;
}

std::optional<float> Attributes::number(std::string_view name) {
  const auto value = text(name);
  if (!value) return std::nullopt;
  const auto parsed = parseNumber(*value);
  if (!parsed) complainAbout(name);
  return parsed;
}

std::optional<Vec2> Attributes::pair(std::string_view name) {
  const auto value = text(name);
  if (!value) return std::nullopt;
  if (const auto words = splitWords(*value); words.size() == 1 || words.size() == 2) {
    // With a single word, front and back are the same one, so "2" gives (2, 2).
    const auto x = parseNumber(words.front());
    const auto y = parseNumber(words.back());
    if (x && y) return Vec2{*x, *y};
  }
  complainAbout(name);
  return std::nullopt;
}

std::optional<bool> Attributes::flag(std::string_view name) {
  const auto index = choice(name, {"false", "true"});
  return index ? std::optional(*index == 1) : std::nullopt;
}

std::optional<Color> Attributes::color(std::string_view name) {
  const auto value = text(name);
  if (!value) return std::nullopt;
  std::uint32_t rgb = 0;
  const char* end = value->data() + value->size();
  // from_chars stops at the first character that is not a hex digit, so reaching the end proves
  // that all six are.
  if (value->size() == 7 && value->starts_with('#') &&
      std::from_chars(value->data() + 1, end, rgb, 16).ptr == end) {
    return Color::hex(rgb);
  }
  complainAbout(name);
  return std::nullopt;
}

std::optional<int> Attributes::choice(std::string_view name,
                                      std::initializer_list<std::string_view> options) {
  const auto value = text(name);
  if (!value) return std::nullopt;
  const auto* found = std::ranges::find(options, *value);
  if (found != options.end()) return static_cast<int>(found - options.begin());
  complainAbout(name);
  return std::nullopt;
}

std::optional<Size> Attributes::size(std::string_view name, Size parent) {
  const auto value = text(name);
  if (!value) return std::nullopt;
  if (const auto words = splitWords(*value); words.size() == 1 || words.size() == 2) {
    const Size screen = Director::instance().visibleRect().size;
    const auto width = parseLength(words.front(), parent.width, screen.width);
    const auto height = parseLength(words.back(), parent.height, screen.height);
    if (width && height) return Size{*width, *height};
  }
  complainAbout(name);
  return std::nullopt;
}

std::optional<Attributes::Place> Attributes::place(std::string_view name, Size parent) {
  const auto value = text(name);
  if (!value) return std::nullopt;
  if (const auto words = splitWords(*value); words.size() == 2) {
    // Where the visible area starts at -44, the margin is 44, and it serves the left and the right
    // side alike. Vertically it is 0, so "screen-" changes nothing there.
    const float margin = -Director::instance().visibleRect().left();
    const auto x = parseCoordinate(words[0], parent.width, "left", "right", margin);
    const auto y = parseCoordinate(words[1], parent.height, "bottom", "top", 0.f);
    if (x && y) return Place{{x->position, y->position}, {x->anchor, y->anchor}};
  }
  complainAbout(name);
  return std::nullopt;
}

}  // namespace engine
