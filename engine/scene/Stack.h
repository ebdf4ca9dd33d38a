#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Lines its visible children up, left to right and then top to bottom, and takes their joint
// size. It follows them as they change, so it owns their positions.
class Stack : public Node {
 public:
  static constexpr int kOneRow = 0;
  static constexpr int kOneColumn = 1;

  explicit Stack(int columns = kOneRow) : columns_(columns) {}

  void setColumns(int columns) { columns_ = columns; }
  void setGap(Vec2 gap) { gap_ = gap; }
  // Where a child lies in a cell larger than itself: (0, 0) bottom left, (1, 1) top right.
  void setAlignment(Vec2 alignment) { alignment_ = alignment; }
  // Hidden children keep their places.
  void setKeepsGaps(bool keeps) { keepsGaps_ = keeps; }

  void arrange() override;

 private:
  int columns_;
  Vec2 gap_;
  Vec2 alignment_{0.5f, 0.5f};
  bool keepsGaps_ = false;
};

// Places the nodes in a grid whose bottom left corner is the origin, and returns its size. Each
// column is as wide as its widest node and each row as high as its highest.
Size placeInGrid(const std::vector<Node*>& nodes, int columns, Vec2 gap,
                 Vec2 alignment = {0.5f, 0.5f});

}  // namespace engine
