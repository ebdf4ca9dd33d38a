#include "engine/layout/LayoutRoot.h"

#include <set>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Factories = std::map<std::string, Node* (*)(), std::less<>>;

}  // namespace

bool registerLayoutClass(std::string name, Node* (*factory)()) {
  return forever<Factories>().emplace(std::move(name), factory).second;
}

Node* makeLayoutClass(std::string_view name) {
  const auto found = forever<Factories>().find(name);
  return found == forever<Factories>().end() ? nullptr : found->second();
}

std::string layoutFileOf(std::string_view className) {
  return fmt::format("{}.ccbi", className);
}

std::vector<std::string> layoutFiles() {
  return LayoutLibrary::instance().names();
}

std::vector<std::string> layoutPictures(const std::string& file) {
  const std::vector<std::string> files = layoutFiles();
  const std::set<std::string, std::less<>> known(files.begin(), files.end());
  std::set<std::string, std::less<>> seenLayouts, seenPictures;
  std::vector<std::string> pictures;
  const auto gather = [&](const Element& element, const auto& self) -> void {
    for (const auto& [key, value] : element.attributes) {
      if (value.ends_with(".png") && seenPictures.insert(value).second) pictures.push_back(value);
    }
    // A screen nested by its class name brings its own layout.
    if (const std::string nested = layoutFileOf(element.name);
        known.contains(nested) && seenLayouts.insert(nested).second) {
      if (const Element* layout = LayoutLibrary::instance().layout(nested)) self(*layout, self);
    }
    for (const Element& child : element.children) self(child, self);
  };
  if (known.contains(file) && seenLayouts.insert(file).second) {
    if (const Element* layout = LayoutLibrary::instance().layout(file)) gather(*layout, gather);
  }
  return pictures;
}

void decodeLayoutAhead(const std::string& file) {
  TextureCache::instance().decodeAhead(layoutPictures(file));
}

void forgetLayouts() {
  LayoutLibrary::instance() = {};
}

}  // namespace engine
