#include "engine/layout/LayoutRoot.h"

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/LayoutReader.h"

namespace engine {
namespace {

using Factories = std::map<std::string, Node* (*)(), std::less<>>;

}  // namespace

void LayoutRoot::load(const std::string& file) {
  LayoutReader(*this).read(file, nullptr);
  Loaded();
}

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

LayoutRoot* loadLayout(const std::string& file) {
  const Element* layout = LayoutLibrary::instance().layout(file);
  if (!layout) return nullptr;
  auto* root = dynamic_cast<LayoutRoot*>(makeLayoutClass(layout->name));
  if (root) {
    root->load(file);
  } else {
    Log::badAsset("{}: there is no screen class {}", file, layout->name);
  }
  return root;
}

void forgetLayouts() {
  LayoutLibrary::instance() = {};
}

}  // namespace engine
