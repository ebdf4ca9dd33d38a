/*
 * Sorts a floor's children by position when their order is marked stale, and moves scenery: a
 * background that follows a target, and a strip that recycles its pictures. The strip keeps its
 * state in tags, its own naming the child at its head.
 */
#include "Classes/UI/Common/SortNode.h"

#include "Classes/UI/Common/Screen.h"
#include "Classes/Util/Format.h"
#include "engine/actions/Actions.h"

namespace {

void BuildStrip(Node* strip, const std::string& format, int count, int gap) {
  strip->setTag(0);
  float x = 0.f;
  for (int i = 0; i < count; ++i) {
    Sprite* picture = strip->addChild(make<Sprite>(Helper::Format(format, i + 1)), 0, i);
    picture->setAnchor({});
    picture->setPosition(x, 0.f);
    x = std::trunc(x + picture->size().width + gap);
  }
}

}  // namespace

bool nodeComparisonLess_(const Node* a, const Node* b) {
  constexpr float kSameLine = 1e-5f;
  const Vec2 first = a->position();
  const Vec2 second = b->position();
  return first.y > second.y || (std::abs(first.y - second.y) < kSameLine && first.x < second.x);
}

void SortNode::arrange() {
  if (!takeOrderStale()) return;
  sortChildren(nodeComparisonLess_);
}

void SortNode::sceneScroll(const Node* target, Node* background) {
  const Size whole = background->size();
  if (whole.width <= engine::kStageSize.width) return;
  const Vec2 middle = engine::kStageSize.center();
  // On a background twice the stage's width W, the focus runs from W/2 to 3W/2, so the
  // background's x runs from 0 to -W and no edge shows.
  Vec2 focus{std::clamp(target->position().x, middle.x, whole.width - middle.x),
             std::max(target->position().y, middle.y)};
  if (whole.height > engine::kStageSize.height)
    focus.y = std::min(focus.y, whole.height - middle.y);
  background->setPosition(middle - focus);
}

void SortNode::MovePng(Node* strip, const std::string& format, int count, float speed, int gap) {
  if (strip->tag() == kNoTag) BuildStrip(strip, format, count, gap);
  Node* head = strip->childByTag(strip->tag());
  const float stride = head ? head->size().width + gap : 0.f;
  // Also stops an empty strip, which has no head, before the division by speed and the modulo by
  // count.
  if (stride <= 0.f || speed <= 0.f) return;

  const auto sendHeadToTail = [=] {
    // With three pictures and head 0 the tail is 2; head 0 goes behind it and 1 becomes the head.
    const Node* tail = strip->childByTag((strip->tag() + count - 1) % count);
    head->setPosition(tail->position() + Vec2{tail->size().width + gap, 0});
    strip->setTag((strip->tag() + 1) % count);
    MovePng(strip, format, count, speed, gap);
  };
  strip->run(act::sequence({act::moveBy(stride / speed, {-stride, 0}), act::call(sendHeadToTail)}));
}
