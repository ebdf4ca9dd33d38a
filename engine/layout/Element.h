#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Geometry.h"

namespace engine {

using AttributeMap = std::map<std::string, std::string, std::less<>>;

// One element of a layout file.
struct Element {
  // Logs a fault in the layout, with the file and line.
  void complain(std::string_view problem) const;

  std::string name;
  AttributeMap attributes;
  std::vector<Element> children;
  // "file:line"
  std::string origin;
};

// Reads an element's attributes as values, and notices those that nothing read.
class Attributes {
 public:
  explicit Attributes(const Element& element) : element_(element) {}

  const Element& element() const { return element_; }
  bool has(std::string_view name) const { return element_.attributes.contains(name); }

  std::optional<std::string> text(std::string_view name);
  std::optional<float> number(std::string_view name);
  // "x y", or one number for both.
  std::optional<Vec2> pair(std::string_view name);
  std::optional<bool> flag(std::string_view name);
  // "#rrggbb"
  std::optional<Color> color(std::string_view name);
  // The index of the value among the options.
  std::optional<int> choice(std::string_view name, std::initializer_list<std::string_view> options);
  template <class Enum>
  Enum choice(std::string_view name, std::initializer_list<std::string_view> options,
              Enum fallback) {
    return static_cast<Enum>(choice(name, options).value_or(static_cast<int>(fallback)));
  }
  // Two lengths, each a number, "fill", "fill-32" or "50%" of the parent. "screen" is all that
  // the window shows.
  std::optional<Size> size(std::string_view name, Size parent);

  struct Place {
    Vec2 position;
    Vec2 anchor;
  };
  // Two coordinates, each a number, "25%" or an edge with an optional distance ("right-16").
  // An edge also puts the anchor on that edge.
  std::optional<Place> place(std::string_view name, Size parent);

  void complainAboutUnread() const;

 private:
  void complainAbout(std::string_view name) const;

  const Element& element_;
  std::set<std::string_view> read_;
};

// The pieces of a text between separators, without the empty ones.
std::vector<std::string> splitWords(std::string_view text, char separator = ' ');
std::optional<float> parseNumber(std::string_view text);

}  // namespace engine
