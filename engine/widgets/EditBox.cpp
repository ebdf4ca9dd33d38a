#include "engine/widgets/EditBox.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kPadding = 12.f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretWidth = 2.f;
constexpr std::uint8_t kPlaceholderOpacity = 110;

}  // namespace

EditBox::EditBox(Size size) : label_(addChild(make<Label>())) {
  setAnchor({0.5f, 0.5f});
  label_->setAnchor({0.f, 0.5f});
  Node::setSize(size);
  setStyle({.size = 24.f, .color = Color::hex(0x3a2618)});
  setTouchHandler(
      {.began = [this](const Touch& touch) { return containsStagePoint(touch.location); },
       .ended = [this](const Touch&) { beginEditing(); }});
}

void EditBox::setSize(Size size) {
  Node::setSize(size);
  refresh();
}

void EditBox::setStyle(TextStyle style) {
  label_->setStyle(std::move(style));
  refresh();
}

// The length is counted in characters as a reader sees them, so that the cut never splits a flag
// or an emoji family, and what cannot be shown in a name (controls, a direction that nothing
// closes) never gets in.
void EditBox::setText(std::string_view text) {
  text_ = text::cleanTyped(text);
  // Cleaned again after the cut, which may leave a direction open whose close lay beyond it.
  if (maxLength_ > 0) text_ = text::cleanTyped(text::firstGraphemes(text_, maxLength_));
  refresh();
}

void EditBox::setPlaceholder(std::string text) {
  placeholder_ = std::move(text);
  refresh();
}

void EditBox::setMasked(bool masked) {
  masked_ = masked;
  refresh();
}

bool EditBox::isEditing() const {
  return Director::instance().focus() == this;
}

void EditBox::beginEditing() {
  if (isEditing()) return;
  auto& director = Director::instance();
  if (EditBox* other = director.focus()) other->endEditing();
  director.setFocus(this);
  schedule("blink", kBlinkSeconds, [this] { caretLit_ = !caretLit_; });
  notify(onBegan);
}

void EditBox::endEditing() {
  if (!isEditing()) return;
  Director::instance().setFocus(nullptr);
  unschedule("blink");
  setComposition({});
  notify(onEnded);
}

void EditBox::insert(std::string_view text) {
  std::string typed(text);
  std::erase_if(typed, [this](unsigned char byte) {
    return digitsOnly_ ? byte < '0' || byte > '9' : byte < ' ';
  });
  composition_.clear();
  setText(text_ + typed);
  notify(onChanged);
}

void EditBox::backspace() {
  if (text_.empty() || !composition_.empty()) return;
  setText(text::firstGraphemes(text_, text::graphemeCount(text_) - 1));
  notify(onChanged);
}

void EditBox::pressReturn() {
  if (!composition_.empty()) return;
  endEditing();
  notify(onReturn);
}

void EditBox::setComposition(std::string_view text) {
  composition_ = text;
  refresh();
}

void EditBox::notify(const Callback& callback) {
  if (const Callback kept = callback) kept(*this);
}

void EditBox::refresh() {
  std::string shown = masked_ ? "" : text_;
  for (std::size_t i = 0; masked_ && i < text::graphemeCount(text_); ++i) shown += "•";
  shown += composition_;
  label_->setText(shown.empty() ? placeholder_ : shown);
  label_->setOpacity(shown.empty() ? kPlaceholderOpacity : 255);
  // A text too long for the box shows its end, where the typing is.
  const float overhang = shown.empty() ? 0.f : label_->size().width + 2 * kPadding - size().width;
  label_->setPosition(kPadding - std::max(0.f, overhang), size().height / 2);
  caretLit_ = true;
}

void EditBox::drawBranch(Canvas& canvas, const Pen& pen) {
  canvas.pushClip(pen.transform.apply(bounds()));
  Node::drawBranch(canvas, pen);
  if (isEditing() && caretLit_) {
    const bool empty = text_.empty() && composition_.empty();
    const float height = label_->style().size;
    canvas.fill({pen.transform, pen.tint * label_->textColor()},
                {empty ? kPadding - kCaretWidth : label_->boundingBox().right() + 1,
                 (size().height - height) / 2, kCaretWidth, height});
  }
  canvas.popClip();
}

}  // namespace engine
