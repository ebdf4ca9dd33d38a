/*
 * Shows a message's title and text in a modal layout that removes itself when closed.
 */
#include "engine/widgets/MessageView.h"

namespace engine {
namespace {

const bool kRegistered = registerLayoutClass<MessageView>("MessageView");

}  // namespace

MessageView::MessageView(const Message& message) {
  // Loaded first, because the labels filled below are bound from the layout.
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
