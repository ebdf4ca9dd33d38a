#include "engine/scene/Stack.h"

#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Scale is left out, so that a child may pulse without pushing its neighbours about.
void placeBox(Node& node, const Rect& cell, Vec2 alignment) {
  const Size size = node.size();
  node.setPosition(
      cell.left() + (cell.size.width - size.width) * alignment.x + size.width * node.anchor().x,
      cell.bottom() + (cell.size.height - size.height) * alignment.y +
          size.height * node.anchor().y);
}

float span(const std::vector<float>& lengths, float gap) {
  return std::accumulate(lengths.begin(), lengths.end(), 0.f) +
         gap * static_cast<float>(lengths.size() - 1);
}

}  // namespace

Size placeInGrid(const std::vector<Node*>& nodes, int columns, Vec2 gap, Vec2 alignment) {
  if (nodes.empty()) return {};
  const std::size_t across =
      columns == Stack::kOneRow ? nodes.size() : std::min<std::size_t>(columns, nodes.size());
  std::vector<float> widths(across);
  std::vector<float> heights((nodes.size() + across - 1) / across);
  // Each column and row is whole points wide and high, so that a picture beside a text that is
  // a fraction of a point long still lies on whole points: at a fraction its edges would blur,
  // and a window and a picture kept of it could round their samples differently.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    widths[i % across] = std::max(widths[i % across], std::ceil(nodes[i]->size().width));
    heights[i / across] = std::max(heights[i / across], std::ceil(nodes[i]->size().height));
  }

  const Size whole{span(widths, gap.x), span(heights, gap.y)};
  Vec2 corner{0.f, whole.height + gap.y};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Size cell{widths[i % across], heights[i / across]};
    if (i % across == 0) corner = {0.f, corner.y - gap.y - cell.height};
    placeBox(*nodes[i], {corner, cell}, alignment);
    corner.x += cell.width + gap.x;
  }
  return whole;
}

void Stack::arrange() {
  Node::arrange();
  std::vector<Node*> shown = children();
  std::erase_if(shown, [this](Node* child) { return !keepsGaps_ && !child->isVisible(); });
  for (Node* child : shown) child->arrange();
  setSize(placeInGrid(shown, columns_, gap_, alignment_));
}

}  // namespace engine
