#pragma once

#include <string>

#include "engine/layout/LayoutRoot.h"

// Whether `a` is drawn before `b`: the higher one first, and on one line from left to right.
bool nodeComparisonLess_(const engine::Node* a, const engine::Node* b);

// A floor that figures walk on. Lower ones overlap higher ones, whatever their z-orders.
class SortNode final : public engine::Node {
 public:
  static SortNode* create() { return engine::make<SortNode>(); }

  // Sorts the children before the next frame is drawn. Adding a child, or changing one's z-order,
  // does so too; taking one away leaves the order as it is.
  void sortDepth() { markOrderStale(); }
  void arrange() override;

  // Moves a background that is wider than the stage so that `target`, which stands on it, is as
  // near the middle as the background's edges allow.
  static void sceneScroll(const engine::Node* target, engine::Node* background);

  // Makes an untagged node an endless strip of the pictures numbered 1 to `count`, which slides
  // left at `speed` points a second. The node's tag then names the picture at its head.
  static void MovePng(engine::Node* strip, const std::string& format, int count, float speed,
                      int gap);

 private:
  static inline const bool SortNodeLoader = engine::registerLayoutClass<SortNode>("SortNode");
};
