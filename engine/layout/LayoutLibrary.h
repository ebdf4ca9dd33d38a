#pragma once

#include <filesystem>

#include "engine/layout/Element.h"

namespace engine {

// The layout files under "layouts/", each parsed once, with the styles and templates from
// "styles/" already worked in.
class LayoutLibrary {
 public:
  static LayoutLibrary& instance();

  std::vector<std::string> names();
  // Null, and one line in the log, when the file is missing or malformed.
  const Element* layout(const std::string& name);
  // An element with a style's attributes and no others.
  Element styled(const std::string& elementName, const std::string& style);

 private:
  void index();
  void define(Element definition);
  // The element as the reader sees it: no `style`, no template left in it.
  Element expand(Element element, int depth) const;
  void applyStyles(Element& element, int depth) const;
  Element instantiate(const Element& definition, Element use) const;

  bool indexed_ = false;
  std::map<std::string, std::filesystem::path> paths_;
  std::map<std::string, std::optional<Element>> layouts_;
  std::map<std::string, Element> styles_;
  std::map<std::string, Element> templates_;
};

// The root element of an XML file. A missing or malformed file is logged.
std::optional<Element> parseXml(const std::filesystem::path& path);

}  // namespace engine
