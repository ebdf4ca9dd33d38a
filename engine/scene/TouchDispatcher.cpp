#include "engine/scene/TouchDispatcher.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {

bool isUnder(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->parent();
  return node != nullptr;
}

// Brings the places of a node and of all it lies in up to date, from the node out, as drawing
// does: a row whose children changed since the last frame has not moved them yet.
void arrangeOutward(Node& node) {
  for (Node* inside = &node; inside; inside = inside->parent()) inside->arrange();
}

}  // namespace

void TouchDispatcher::collect(Node& node, Vec2 point, std::vector<Node*>& found) {
  if (!node.isVisible()) return;
  node.arrange();
  auto child = node.showsChildrenAt(point) ? node.children_.rbegin() : node.children_.rend();
  for (; child != node.children_.rend() && (*child)->zOrder() >= 0; ++child) {
    collect(**child, point, found);
  }
  if (node.touchHandler()) found.push_back(&node);
  for (; child != node.children_.rend(); ++child) collect(**child, point, found);
}

std::vector<Node*> TouchDispatcher::candidates(Node& root, Vec2 point) {
  std::vector<Node*> found;
  collect(root, point, found);
  const auto modal = std::ranges::find_if(found, [](Node* n) { return n->touchHandler()->modal; });
  if (modal != found.end()) found.erase(modal + 1, found.end());
  return found;
}

void TouchDispatcher::begin(Node& root, Vec2 point) {
  cancel();
  touch_ = {point, point, point};
  down_ = true;
  TextureCache::instance().pressBegins();
  // Pressed where the pointer rests: what it read ahead is for the screen this touch may open.
  if (hovered_.get() && reached(root, point) == hovered_.get()) {
    TextureCache::instance().pressPointer();
  }
  Events::instance().post(kBegan);

  const Node* pressed = nullptr;
  for (Node* node : candidates(root, point)) {
    const auto handler = node->touchHandler();
    if (!handler || !node->isRunning()) continue;
    if (pressed && !(handler->drags && isUnder(pressed, node))) continue;
    const bool claimed = handler->began && handler->began(touch_);
    if (!claimed && !handler->modal) continue;
    claims_.push_back({node, handler});
    if (handler->yieldsToDrag) {
      pressed = node;
    } else if (handler->swallows) {
      break;
    }
  }
}

void TouchDispatcher::move(Vec2 point) {
  if (!down_) return;
  touch_.previous = std::exchange(touch_.location, point);
  Events::instance().post(kMoved);
  if (touch_.isDrag()) cancelButtonsOfDrag();
  for (const Claim& claim : std::vector(claims_)) tell(claim, &TouchHandler::moved);
}

void TouchDispatcher::cancelButtonsOfDrag() {
  const bool dragged = std::ranges::any_of(claims_, [](auto& c) { return c.handler->drags; });
  const auto button =
      std::ranges::find_if(claims_, [](auto& c) { return c.handler->yieldsToDrag; });
  if (!dragged) return;
  // A drag opens nothing: what the pointer read for the button it last came over goes, whether the
  // press began on that button or elsewhere (a press's own frame drops the hover before it, so the
  // entering button of the closed slot list could still be read for). Kept on, the town's ground
  // and bgitem were let go whenever the dragged map held still at its edge, and decoded again as
  // it moved back (17.5 MB each).
  hovered_ = nullptr;
  hovering_ = false;
  // What the press readied stays a while, kept before the pointer's goes: the next drag is often
  // begun on the same door.
  TextureCache::instance().pressBecameDrag();
  TextureCache::instance().letPointerGo();
  if (button == claims_.end()) return;
  const Claim claim = *button;
  claims_.erase(button);
  tell(claim, &TouchHandler::cancelled);
}

void TouchDispatcher::end(Vec2 point) {
  if (point != touch_.location) move(point);
  finish(&TouchHandler::ended);
}

void TouchDispatcher::cancel() {
  finish(&TouchHandler::cancelled);
}

void TouchDispatcher::finish(Phase phase) {
  if (!std::exchange(down_, false)) return;
  Events::instance().post(kEnded);
  for (const Claim& claim : std::exchange(claims_, {})) tell(claim, phase);
}

void TouchDispatcher::tell(const Claim& claim, Phase phase) const {
  const auto& callback = (*claim.handler).*phase;
  if (claim.node.running() && callback) callback(touch_);
}

void TouchDispatcher::wheel(Node& root, Vec2 point, Vec2 notches) {
  for (Node* node : candidates(root, point)) {
    const auto handler = node->touchHandler();
    if (handler && handler->wheel && handler->wheel(point, notches)) return;
  }
}

Node* TouchDispatcher::reached(Node& root, Vec2 point) {
  for (Node* node : candidates(root, point)) {
    const auto handler = node->touchHandler();
    if (!handler || !node->isRunning()) continue;
    const bool takes =
        handler->modal || (handler->takes ? handler->takes(point)
                                          : handler->began && node->containsStagePoint(point));
    // One that claims the touch and lets it go on is no cover, as in begin(); below a button only
    // what scrolls hears the touch, and none of those is hovered.
    if (takes && (handler->swallows || handler->yieldsToDrag || handler->modal)) return node;
  }
  return nullptr;
}

void TouchDispatcher::hover(Node& root, Vec2 point) {
  if (down_) return;
  Node* node = reached(root, point);
  // Over nothing, or over a node gone since it was hovered, what was read for it is let go too.
  if (node == hovered_.get() && node) return;
  TextureCache::instance().letPointerGo();
  hovering_ = node != nullptr;
  if (node == hovered_.get()) return;
  hovered_ = node;
  // Kept, as the callback may change the tree and the node's handler with it.
  const auto handler = node ? node->touchHandler() : nullptr;
  if (handler && handler->hovered) TextureCache::instance().readForPointer(handler->hovered);
}

void TouchDispatcher::unhover() {
  hovered_ = nullptr;
  hovering_ = false;
  TextureCache::instance().letPointerGo();
}

void TouchDispatcher::forgetGoneHover() {
  // Mends a read-ahead kept, and a press on it still counted, until the pointer next moved: the
  // walkers' sheets rested all that while for a screen long since up, or for a stage shut down.
  if (hovering_ && !hovered_.get()) unhover();
}

void TouchDispatcher::answerKey(Node& button, std::string key) {
  answerKey(button, std::move(key), {});
}

void TouchDispatcher::answerKey(Node& screen, std::string key, std::function<bool()> action) {
  std::erase_if(keys_, [&screen, &key](const KeyAnswer& kept) {
    return !kept.node.get() || (kept.node.get() == &screen && kept.key == key);
  });
  keys_.push_back({std::move(key), &screen, std::move(action)});
}

void TouchDispatcher::hideOnEscape(Node& popUp, std::function<void()> hide) {
  std::erase_if(popUps_, [&popUp](const PopUp& kept) {
    return !kept.node.get() || kept.node.get() == &popUp;
  });
  popUps_.push_back({&popUp, std::move(hide)});
}

// The pop-ups on show, in the order they are drawn, the last on top; the first of them from the
// top that nothing modal covers is hidden.
bool TouchDispatcher::hideTopPopUp(Node& root) {
  // A snapshot, as hiding one may open or close others.
  const std::vector<PopUp> popUps = popUps_;
  const auto kept = [&popUps](const Node* node) {
    return std::ranges::find_if(popUps, [node](const PopUp& p) { return p.node.get() == node; });
  };
  if (std::ranges::none_of(popUps, [](const PopUp& p) { return p.node.running(); })) return false;
  std::map<const Node*, int> drawn;
  std::vector<Node*> shown;
  root.walk([&](Node& node) {
    if (!node.isVisible()) return false;
    drawn[&node] = static_cast<int>(drawn.size());
    if (kept(&node) != popUps.end()) shown.push_back(&node);
    return true;
  });
  for (auto popUp = shown.rbegin(); popUp != shown.rend(); ++popUp) {
    const std::vector<Node*> over = candidates(root, (*popUp)->stageBox().center());
    const bool covered = std::ranges::any_of(over, [&](Node* node) {
      return node->touchHandler()->modal && drawn[node] > drawn[*popUp] && !isUnder(node, *popUp);
    });
    if (covered) continue;
    if (const auto& hide = kept(*popUp)->hide) {
      hide();
    } else {
      (*popUp)->setVisible(false);
    }
    return true;
  }
  return false;
}

bool TouchDispatcher::pressKey(Node& root, std::string_view key) {
  if (down_) return false;
  if (key == kEscape && hideTopPopUp(root)) return true;
  // A snapshot, as an answer may open or close screens and name keys of their own.
  const std::vector<KeyAnswer> answers = keys_;
  for (auto kept = answers.rbegin(); kept != answers.rend(); ++kept) {
    Node* node = kept->node.running();
    if (!node || kept->key != key) continue;
    // Where the button is now, as the touch below will find it, not where the last frame drew it.
    arrangeOutward(*node);
    const Vec2 middle = node->stageBox().center();
    if (kept->action) {
      // A modal screen takes every touch wherever it lands: the screen is uncovered while a touch
      // could reach it, before it meets one.
      const std::vector<Node*> reachable = candidates(root, middle);
      if (std::ranges::find(reachable, node) == reachable.end()) continue;
      if (kept->action()) return true;
      continue;
    }
    if (reached(root, middle) != node) continue;
    keyTap_ = true;
    begin(root, middle);
    end(middle);
    keyTap_ = false;
    return true;
  }
  return false;
}

bool TouchDispatcher::isHeldBy(const Node* node) const {
  return std::ranges::any_of(claims_, [node](auto& claim) { return claim.node.get() == node; });
}

}  // namespace engine
