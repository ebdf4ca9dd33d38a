#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only inside a box: its own, or that of a stencil node anywhere in the tree,
// which may move and need not be seen. Inverted, it shows them only outside the box.
class Clip : public Node {
 public:
  void setStencil(Node* stencil) { stencil_ = stencil; }
  void setInverted(bool inverted) { inverted_ = inverted; }

  bool showsChildrenAt(Vec2 point) const override { return window().contains(point) != inverted_; }

 protected:
  void drawBranch(Canvas& canvas, const Pen& pen) override;

 private:
  Rect window() const { return stencil_.get() ? stencil_.get()->stageBox() : stageBox(); }

  Weak<Node> stencil_;
  bool inverted_ = false;
};

}  // namespace engine
