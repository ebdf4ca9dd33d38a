#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Digits and signs from a number font, anchored at their centre. The font file has two lines: the
// name of a picture, and the characters that it holds in one row of equal cells.
class NumberLabel : public Node {
 public:
  NumberLabel() { setAnchor({0.5f, 0.5f}); }
  explicit NumberLabel(const std::string& font, std::string_view text = {});

  void setFont(const std::string& name);
  void setText(std::string_view text);
  const std::string& text() const { return text_; }

 protected:
  void draw(Canvas& canvas, const Pen& pen) override;

 private:
  Size cell() const;

  TextureRef texture_;
  std::string characters_;
  std::string text_;
};

}  // namespace engine
