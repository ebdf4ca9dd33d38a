/*
 * Keeps the tables that tie layout files to code, and works out from them which pictures a layout
 * needs. The register functions fill the tables, makeLayoutClass looks a class up in one, and
 * layoutPictures walks a layout's elements and consults the others on the way. The functions after
 * it pass that list to the texture cache, and work it out afresh at each call.
 */
#include "engine/layout/LayoutRoot.h"

#include <map>
#include <optional>
#include <set>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using Factories = std::map<std::string, Node* (*)(), std::less<>>;
using CodeFigures = std::multimap<std::string, std::string, std::less<>>;
using CodePictures =
    std::multimap<std::string, std::function<std::vector<std::string>()>, std::less<>>;
using NestedPictures =
    std::multimap<std::string, std::function<std::vector<std::string>(const Element&)>,
                  std::less<>>;

// The picture of a figure's atlas, or nothing when the figure cannot be read (which is logged).
std::optional<std::string> figurePicture(const std::string& figure) {
  const auto data = SkeletonData::load(figure + ".json", figure + ".atlas");
  if (!data) return std::nullopt;
  return data->image;
}

}  // namespace

// The first registration of a name stays: a second one changes nothing and returns false.
bool registerLayoutClass(std::string name, Node* (*factory)()) {
  return forever<Factories>().emplace(std::move(name), factory).second;
}

Node* makeLayoutClass(std::string_view name) {
  const auto found = forever<Factories>().find(name);
  return found == forever<Factories>().end() ? nullptr : found->second();
}

// The table is a multimap, so one file may name several figures. The result is a constant true,
// which lets a registration initialise a namespace-scope constant, as kRegistered does in
// MessageView.cpp.
bool registerLayoutFigure(std::string file, std::string figure) {
  forever<CodeFigures>().emplace(std::move(file), std::move(figure));
  return true;
}

bool registerLayoutPictures(std::string file, std::function<std::vector<std::string>()> pictures) {
  forever<CodePictures>().emplace(std::move(file), std::move(pictures));
  return true;
}

bool registerNestedPictures(std::string file,
                            std::function<std::vector<std::string>(const Element&)> pictures) {
  forever<NestedPictures>().emplace(std::move(file), std::move(pictures));
  return true;
}

std::string layoutFileOf(std::string_view className) {
  return fmt::format("{}.ccbi", className);
}

std::vector<std::string> layoutFiles() {
  return LayoutLibrary::instance().names();
}

std::vector<std::string> layoutPictures(const std::string& file) {
  const std::vector<std::string> files = layoutFiles();
  // Element names are turned into file names and looked up here, which tells nested screens from
  // ordinary elements. A `file` that is not in the set gives an empty list.
  const std::set<std::string, std::less<>> known(files.begin(), files.end());
  std::set<std::string, std::less<>> seenLayouts, seenPictures;
  std::vector<std::string> pictures;
  const auto add = [&](const std::string& picture) {
    if (seenPictures.insert(picture).second) pictures.push_back(picture);
  };
  const auto addFigure = [&](const std::string& figure) {
    if (const auto picture = figurePicture(figure)) add(*picture);
  };
  const auto gatherLayout = [&](const std::string& name, const auto& gather) {
    // Marked as seen before its elements are walked, so layouts that nest each other cannot
    // recurse without end.
    if (!seenLayouts.insert(name).second) return;
    if (const Element* layout = LayoutLibrary::instance().layout(name)) gather(*layout, gather);
    const auto [first, last] = forever<CodeFigures>().equal_range(name);
    for (auto figure = first; figure != last; ++figure) addFigure(figure->second);
    const auto [from, to] = forever<CodePictures>().equal_range(name);
    for (auto found = from; found != to; ++found) {
      for (const std::string& picture : found->second()) add(picture);
    }
  };
  // Each lambda gets the other as an argument, since neither can name itself. The return type is
  // written out because the body calls itself through `self` before a deduced one would be known.
  const auto gather = [&](const Element& element, const auto& self) -> void {
    for (const auto& [key, value] : element.attributes) {
      if (value.ends_with(".png")) add(value);
    }
    if (element.name == "Figure") {
      if (const auto found = element.attributes.find("file"); found != element.attributes.end()) {
        addFigure(found->second);
      }
    }
    // A screen nested by its class name brings its own layout.
    if (const std::string nested = layoutFileOf(element.name); known.contains(nested)) {
      gatherLayout(nested, self);
      // Asked for each nesting element, even when gatherLayout has already seen the layout: the
      // answer depends on this element's attributes, so two panels of one class can add different
      // pictures.
      const auto [from, to] = forever<NestedPictures>().equal_range(nested);
      for (auto found = from; found != to; ++found) {
        for (const std::string& picture : found->second(element)) add(picture);
      }
    }
    for (const Element& child : element.children) self(child, self);
  };
  if (known.contains(file)) gatherLayout(file, gather);
  return pictures;
}

void decodeLayoutAhead(const std::string& file) {
  TextureCache::instance().decodeAhead(layoutPictures(file));
}

void readyLayoutAhead(const std::string& file) {
  TextureCache::instance().uploadAhead(layoutPictures(file));
}

void keepLayoutUp(const std::string& file) {
  TextureCache::instance().keepAhead(file, layoutPictures(file));
}

void letLayoutGo(const std::string& file) {
  TextureCache::instance().keepAhead(file, {});
}

void uploadLayoutBehind(const std::string& file) {
  TextureCache::instance().uploadBehind(layoutPictures(file));
}

// Only the library is replaced. The tables of registered classes, figures and pictures stay as
// they are.
void forgetLayouts() {
  LayoutLibrary::instance() = {};
}

}  // namespace engine
