#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

// A list of equal cells, top to bottom or left to right, of which only those in view exist. A cell
// that scrolls out leaves the scene and comes back, filled afresh, for another index.
class TableView : public ScrollView {
 public:
  struct Source {
    Size cellSize;
    std::function<int()> count;
    // Fills a cell for an index, before it enters the scene. A new cell has no children; a reused
    // one has those it was last given. Its tag is the index.
    std::function<void(Node& cell, int index)> fill;
    // A cell tapped, by its index; what lies in it hears the touch as well.
    std::function<void(int index)> touched = {};
  };

  // Loads the list and scrolls to its start.
  void setSource(Source source);
  // Asks the source again, and stays where it is as far as the new length allows.
  void reload();

  int count() const { return count_; }
  Size cellSize() const { return source_.cellSize; }
  // Null for a cell that is out of view.
  Node* cellAt(int index) const;
  // The cells in view, by index.
  const std::map<int, Node*>& liveCells() const { return live_; }
  // The bottom left corner of a cell in the content.
  Vec2 cellPosition(int index) const;

 protected:
  void scrolled() override;
  void tapped(const Touch& touch) override;

 private:
  bool sideways() const { return direction() == Direction::Horizontal; }
  void retire(int index);
  void show(int index);

  Source source_;
  int count_ = 0;
  std::map<int, Node*> live_;
  std::vector<Ref<Node>> spare_;
};

}  // namespace engine
