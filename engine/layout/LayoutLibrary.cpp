/*
 * Parses layout and style files into Element trees and works the styles and templates into them,
 * so that what layout() returns holds neither. The first call of names(), layout() or styled()
 * runs index(), which lists the layouts and defines the styles and templates. expand() then
 * applies styles, instantiates a template and goes on into the children. Each layout is parsed
 * when it is first asked for and stays in the map.
 */
#include "engine/layout/LayoutLibrary.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Deeper than this, a style or template must be using itself.
constexpr int kDeepestNesting = 40;

class XmlSource {
 public:
  XmlSource(std::string name, std::string_view text) : name_(std::move(name)) {
    for (auto at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
      lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  std::string origin(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", name_,
                       std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
  }

  Element convert(pugi::xml_node node) const {
    Element element{node.name(), {}, {}, origin(node.offset_debug())};
    for (const auto attribute : node.attributes())
      element.attributes[attribute.name()] = attribute.value();
    for (const auto child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(convert(child));
    }
    return element;
  }

 private:
  std::string name_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

std::string take(AttributeMap& attributes, const std::string& name) {
  const auto entry = attributes.extract(name);
  return entry ? entry.mapped() : "";
}

// Replaces each "{name}". False when one of them has no value.
bool fillIn(std::string& text, const AttributeMap& values) {
  // Text that uses no parameter stays complete. A hole whose name is not among the values is left
  // as written.
  bool complete = true;
  for (const auto& [name, value] : values) {
    const std::string hole = '{' + name + '}';
    // The search goes on behind the inserted value, so a value that holds its own hole is not
    // filled again without end.
    for (auto at = text.find(hole); at != text.npos; at = text.find(hole, at + value.size())) {
      text.replace(at, hole.size(), value);
      complete &= !value.empty();
    }
  }
  return complete;
}

// Puts the parameters and the user's children into a copy of a template's body. An attribute
// whose parameter is empty is dropped, and so is an element whose `if` is.
void fillIn(Element& body, const AttributeMap& values, const Element& use) {
  // Faults in the body are reported where the template is used. The user's own children keep their
  // origin.
  body.origin = use.origin;
  for (auto entry = body.attributes.begin(); entry != body.attributes.end();) {
    entry = fillIn(entry->second, values) ? std::next(entry) : body.attributes.erase(entry);
  }
  std::vector<Element> children;
  for (Element& child : body.children) {
    if (child.name == "Children") {
      // Copied, so that a body may hold Children more than once.
      children.insert(children.end(), use.children.begin(), use.children.end());
    } else if (std::string condition = take(child.attributes, "if"); fillIn(condition, values)) {
      // The condition was taken out, so it does not reach the reader as an attribute. Where there
      // is none, the text is empty, has no hole to fill, and the element stays.
      fillIn(child, values, use);
      children.push_back(std::move(child));
    }
  }
  body.children = std::move(children);
}

}  // namespace

std::optional<Element> parseXml(const std::filesystem::path& path) {
  // A file that cannot be read becomes empty text, which pugixml refuses for want of a root
  // element, so it takes the same logged way out as a malformed one.
  const std::string text = readFile(path).value_or("");
  const XmlSource source(path.filename().string(), text);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    Log::badAsset("{}: {}", source.origin(result.offset), result.description());
    return std::nullopt;
  }
  return source.convert(document.document_element());
}

LayoutLibrary& LayoutLibrary::instance() {
  return forever<LayoutLibrary>();
}

void LayoutLibrary::index() {
  if (std::exchange(indexed_, true)) return;
  for (const auto& path : Files::instance().list("layouts", ".ccbi")) {
    if (!paths_.emplace(path.filename(), path).second) {
      Log::badAsset("there are two layouts named {}", path.filename().string());
    }
  }
  for (const auto& path : Files::instance().list("styles", ".xml")) {
    if (auto sheet = parseXml(path)) {
      for (Element& definition : sheet->children) define(std::move(definition));
    }
  }
}

void LayoutLibrary::define(Element definition) {
  // Taken out, so that a style does not hand its name to elements and a template does not count it
  // as a parameter.
  const std::string name = take(definition.attributes, "name");
  const bool isTemplate = definition.name == "Template" && definition.children.size() == 1;
  auto& known = isTemplate ? templates_ : styles_;
  if (!isTemplate && definition.name != "Style") {
    definition.complain("expected a Style, or a Template with one element in it");
  } else if (known.contains(name)) {
    definition.complain(name + " is defined already");
  } else {
    known.emplace(name, std::move(definition));
  }
}

std::vector<std::string> LayoutLibrary::names() {
  index();
  std::vector<std::string> names;
  for (const auto& [name, path] : paths_) names.push_back(name);
  return names;
}

// A missing or malformed layout leaves an empty entry, so it is logged on the first call only. Map
// entries do not move, so the returned pointer stays valid.
const Element* LayoutLibrary::layout(const std::string& name) {
  index();
  const auto [entry, isNew] = layouts_.try_emplace(name);
  if (isNew) {
    if (!paths_.contains(name)) {
      Log::badAsset("missing layout {}", name);
    } else if (auto root = parseXml(paths_[name])) {
      entry->second = expand(std::move(*root), 0);
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

Element LayoutLibrary::styled(const std::string& elementName, const std::string& style) {
  index();
  return expand({elementName, {{"style", style}}, {}, "code"}, 0);
}

Element LayoutLibrary::expand(Element element, int depth) const {
  if (depth > kDeepestNesting) {
    element.complain("nested too deeply");
    return {"Node", {}, {}, element.origin};
  }
  // Styles come first, so that a style can also set a template's parameters. The instantiated body
  // goes through expand again, as it may name a style or another template itself.
  applyStyles(element, 0);
  if (const auto found = templates_.find(element.name); found != templates_.end()) {
    return expand(instantiate(found->second, std::move(element)), depth + 1);
  }
  for (Element& child : element.children) child = expand(std::move(child), depth + 1);
  return element;
}

// The element's own attributes win, then later styles over earlier ones, and last the style that
// is named after the element.
void LayoutLibrary::applyStyles(Element& element, int depth) const {
  std::vector<std::string> names = splitWords(take(element.attributes, "style"));
  if (depth == 0 && styles_.contains(element.name)) names.insert(names.begin(), element.name);
  // merge adds only the attributes still lacking, so the strongest goes first: for the style "a b"
  // the order is b, a and then the one named after the element.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const auto found = styles_.find(*name);
    if (found == styles_.end() || depth > kDeepestNesting) {
      element.complain("unknown style " + *name);
      continue;
    }
    // A copy, as merge moves entries out of its source.
    Element style = found->second;
    applyStyles(style, depth + 1);
    element.attributes.merge(style.attributes);
  }
}

// The template's attributes are its parameters, with their defaults. The user's other attributes
// go to the body's outer element.
Element LayoutLibrary::instantiate(const Element& definition, Element use) const {
  AttributeMap values = definition.attributes;
  for (auto& [name, value] : values) {
    if (use.attributes.contains(name)) value = take(use.attributes, name);
  }
  Element body = definition.children.front();
  fillIn(body, values, use);
  // Only attributes that are no parameters are left in the use, and they win over the body's own.
  use.attributes.merge(body.attributes);
  body.attributes = std::move(use.attributes);
  return body;
}

}  // namespace engine
