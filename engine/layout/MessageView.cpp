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
  setTouchHandler({.modal = true});
}

void MessageView::Bind(Binder& binder) {
  binder.Member("mTitle", title_);
  binder.Member("mText", text_);
  binder.Button("OnClose", [this](Sender, Event) { removeFromParent(); });
}

}  // namespace engine
