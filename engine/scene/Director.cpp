#include "engine/scene/Director.h"

#include <utility>

#include "engine/base/Forever.h"

namespace engine {
namespace {

constexpr int kMessageLayer = 1;

Director::MessageMaker& messageMaker() {
  static Director::MessageMaker maker;
  return maker;
}

}  // namespace

Director& Director::instance() {
  return forever<Director>();
}

Director::Director() : root_(make<Node>()) {
  root_->enter();
}

void Director::step(float dt) {
  // Freed at the end of the last frame, after that frame was drawn.
  touches_.forgetGoneHover();
  if (nextScene_) switchScene();
  Scheduler::instance().advance(dt);
  // Removed nodes live until the end of the frame, so these pointers stay good. Most frames
  // step the same nodes as the one before, and the walk over the tree that finds them, some 160
  // to 190 nodes of the town for 50 to 80 that step, is made only after the set may have changed.
  if (const std::uint64_t changes = Node::activityChanges(); changes != activeAt_) {
    active_.clear();
    root_->collectActive(active_);
    activeAt_ = changes;
    ++activeWalks_;
  }
  for (Node* node : active_) node->step(dt);
  showPendingMessage();
  Node::freeLooseNodes();
}

void Director::switchScene() {
  touches_.cancel();
  if (scene_) scene_->removeFromParent();
  scene_ = std::exchange(nextScene_, nullptr);
  root_->addChild(scene_.get());
}

void Director::showMessagesWith(MessageMaker maker) {
  messageMaker() = std::move(maker);
}

void Director::showPendingMessage() {
  if (!messageMaker()) return;
  const auto withdrawn = takeWithdrawn();
  if (!shownAbout_.empty() && withdrawn.contains(shownAbout_)) {
    root_->removeChildByTag(kMessageLayer);
    shownAbout_.clear();
  }
  if (noticeToRead_ && root_->childByTag(kMessageLayer)) return;
  const auto message = takeMessage();
  if (!message) return;
  noticeToRead_ = message->mustBeRead;
  shownAbout_ = message->about;
  root_->removeChildByTag(kMessageLayer);
  root_->addChild(messageMaker()(*message), kMessageLayer, kMessageLayer);
}

void Director::draw(Canvas& canvas) {
  root_->render(canvas, {});
}

void Director::touchBegan(Vec2 point) {
  // Editing ends before the click is handled, so that a Yes button sees the typed text.
  if (KeyboardFocus* box = focus_.running(); box && !box->containsStagePoint(point))
    box->endEditing();
  touches_.begin(root(), point);
}

void Director::hover(Vec2 point) {
  if (visibleRect().contains(point)) return touches_.hover(root(), point);
  touches_.unhover();
}

void Director::shutDown() {
  touches_.cancel();
  touches_.unhover();
  root_->removeAllChildren();
  scene_ = nextScene_ = nullptr;
  Node::freeLooseNodes();
}

}  // namespace engine
