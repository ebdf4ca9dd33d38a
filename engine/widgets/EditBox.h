#pragma once

#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace engine {

// One line of typed text, anchored at its centre. It draws no background. A tap or beginEditing()
// gives it the keyboard; Return or a click elsewhere ends the editing.
class EditBox : public KeyboardFocus {
 public:
  using Callback = std::function<void(EditBox&)>;

  explicit EditBox(Size size = {});

  void setSize(Size size) override;
  void setStyle(TextStyle style);
  const TextStyle& style() const { return label_->style(); }

  void setText(std::string_view text);
  const std::string& text() const { return text_; }
  // Shown faintly while there is no text.
  void setPlaceholder(std::string text);
  // In characters as a reader sees them; 0 is no limit.
  void setMaxLength(std::size_t length) { maxLength_ = length; }
  // Shows a dot for each character.
  void setMasked(bool masked);
  void setDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }

  void beginEditing();
  void endEditing() override;
  bool isEditing() const;

  // The keyboard, as the window hands it over.
  void insert(std::string_view text);
  void backspace();
  void pressReturn();
  // What the input method is composing and has not yet committed.
  void setComposition(std::string_view text);

  // Any of these may remove the box. Return calls onEnded and then onReturn.
  Callback onBegan;
  Callback onChanged;
  Callback onEnded;
  Callback onReturn;

 protected:
  void drawBranch(Canvas& canvas, const Pen& pen) override;

 private:
  void refresh();
  void notify(const Callback& callback);

  Label* label_;
  std::string text_;
  std::string composition_;
  std::string placeholder_;
  std::size_t maxLength_ = 0;
  bool masked_ = false;
  bool digitsOnly_ = false;
  bool caretLit_ = true;
};

}  // namespace engine
