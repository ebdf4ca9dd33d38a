/*
 * Makes labels and emitters for code by running an XML element through configureNode, with an
 * empty parent size for anything measured against a parent.
 */
#include "engine/layout/Styles.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/NodeKinds.h"

namespace engine {
namespace {

template <class T>
T* makeFrom(const Element& element) {
  T* node = make<T>();
  Attributes attributes(element);
  configureNode(*node, attributes, {});
  attributes.complainAboutUnread();
  return node;
}

}  // namespace

Label* makeLabel(const std::string& style, std::string_view text) {
  auto* label = makeFrom<Label>(LayoutLibrary::instance().styled("Label", style));
  label->setText(text);
  return label;
}

Particles* makeParticles(const std::string& file) {
  const std::string path = Files::instance().resolve(file);
  if (path.empty()) Log::badAsset("missing particle file {}", file);
  // A file that is missing or cannot be parsed still gives an emitter, unconfigured, so callers
  // get no null.
  const auto element = path.empty() ? std::nullopt : parseXml(path);
  return element ? makeFrom<Particles>(*element) : make<Particles>();
}

}  // namespace engine
