#include "engine/layout/LayoutRoot.h"

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLibrary.h"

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

void forgetLayouts() {
  LayoutLibrary::instance() = {};
}

}  // namespace engine
