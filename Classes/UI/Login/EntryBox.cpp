/*
 * Puts an edit box over a label's parent and takes it away again, finding it by one fixed tag.
 */
#include "Classes/UI/Login/EntryBox.h"

#include "engine/widgets/EditBox.h"

namespace {

constexpr int kEntryBoxTag = 123;

}  // namespace

void OpenEntryBox(Label* label, EntryRules rules, std::function<void(const std::string&)> done) {
  // A box still open on this parent goes first, without its `done` being called from here, so that
  // the tag stays unique among the children.
  CloseEntryBox(label);
  Node* frame = label->parent();
  EditBox* box = frame->addChild(make<EditBox>(frame->size()), 0, kEntryBoxTag);
  box->setPosition(frame->size().center());
  box->setStyle({.font = label->style().font, .size = label->style().size, .color = rules.colour});
  box->setMaxLength(rules.maxLength);
  box->setMasked(rules.masked);
  box->onEnded = [label, done = std::move(done)](EditBox& ended) {
    CloseEntryBox(label);
    done(ended.text());
  };
  label->setVisible(false);
  box->beginEditing();
}

void CloseEntryBox(Label* label) {
  label->setVisible(true);
  label->parent()->removeChildByTag(kEntryBoxTag);
}
