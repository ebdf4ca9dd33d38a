#include "engine/layout/MessageView.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

const bool kRegistered = registerLayoutClass<MessageView>("MessageView");

}  // namespace

void MessageView::Install() {
  Director::showMessagesWith(
      [](const Message& message) -> Node* { return make<MessageView>(message); });
}

MessageView::MessageView(const Message& message) {
  load("MessageView.ccbi");
  title_->setText(message.title);
  text_->setText(message.text);
  if (message.place == MessagePlace::kClearOfTheRight) {
    // Its right edge then stands 150 points right of the middle, short of a row's right-hand
    // buttons. Only the frame moves; the dimming beside it, its sibling, still covers the whole
    // screen.
    constexpr float kLeftward = 190.f;
    Node* frame = text_;
    while (frame->parent() && frame->parent()->parent() != this) frame = frame->parent();
    frame->setPosition(frame->position() - Vec2{kLeftward, 0.f});
  }
  setTouchHandler({.modal = true});
}

void MessageView::Bind(Binder& binder) {
  binder.Member("mTitle", title_);
  binder.Member("mText", text_);
  binder.Button("OnClose", [this](Sender, Event) { removeFromParent(); });
}

}  // namespace engine
