#pragma once

#include "engine/layout/Element.h"
#include "engine/layout/LayoutRoot.h"

namespace engine {

// Builds one layout into its root and binds it.
class LayoutReader {
 public:
  explicit LayoutReader(LayoutRoot& root) : root_(root), binder_(root) {}

  // `embedding` is the element of another layout that stands for this one, if there is one.
  bool read(const std::string& file, Attributes* embedding);

 private:
  void readRoot(const Element& element);
  void readProperties(Attributes& attributes);
  void build(const Element& element, Node& parent);
  void buildChildren(const Element& element, Node& node);
  void bindNames(Node& node, Attributes& attributes);
  void bindHandler(Node& node, Attributes& attributes);
  void standInForMissingMembers(const Element* layout);

  void readTimeline(const Element& element);
  void readTracks(const Element& element, Timeline& timeline);
  void readCue(const Element& element, Timeline& timeline);

  LayoutRoot& root_;
  Binder binder_;
  std::map<std::string, Node*> named_;
  std::vector<const Element*> timelines_;
  std::string firstTimeline_;
};

}  // namespace engine
