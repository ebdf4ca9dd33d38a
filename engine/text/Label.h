#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace engine {

// A text, anchored at its centre. Its size is right as soon as the text is set; its pixels are
// made when it is next drawn, and again only when it changes.
class Label : public Node {
 public:
  explicit Label(std::string_view text = {}, TextStyle style = {});

  void setText(std::string_view text);
  const std::string& text() const { return text_; }
  // Shows the caption, and follows the language until another text is set.
  void setCaption(const std::string& key);

  void setStyle(TextStyle style);
  const TextStyle& style() const { return style_; }
  void setFontSize(float size);
  void setTextColor(Color color);
  Color textColor() const { return style_.color; }
  void setOutline(float thickness, Color color);
  // A label's colour is its text colour.
  void setColor(Color) = delete;

  // Fixes the label's size. The text wraps at the width and then shrinks to fit the height. A
  // height of 0 grows with the text; a width of 0 too means no box.
  void setBox(Size box);
  // Keeps the text on its lines and shrinks it to this width.
  void setMaxWidth(float width);
  void setVerticalAlign(Align align) { verticalAlign_ = align; }

  // The size of the text itself, which may be smaller than its box.
  Size textSize() const { return textSize_; }
  // Where in the label's own space its text lies, as its alignments place it in its box.
  Rect textRect() const;
  // Even at the smallest readable size the text does not fit.
  bool overflows() const { return overflows_; }
  // The font size after shrinking.
  float fittedSize() const { return fittedSize_; }

  void languageChanged() override;

  // For a screen still to open: has its text's pixels drawn and uploaded between frames, at the
  // density that labels were last drawn at (Texture::drawAhead), so that the frame that shows it
  // finds them up.
  void drawAhead();

 protected:
  void draw(Canvas& canvas, const Pen& pen) override;

 private:
  void fit();
  // Its picture's bands at this density, made anew only when that or the text changed.
  void texturesAt(float density);

  std::string text_;
  std::string caption_;
  TextStyle style_;
  Size box_;
  float maxWidth_ = 0.f;
  Align verticalAlign_ = Align::Center;

  Size textSize_;
  float fittedSize_ = 0.f;
  bool overflows_ = false;
  // Its picture, in bands from the top when it is tall.
  std::vector<std::shared_ptr<Texture>> textures_;
  // What each draw asks of the bands, worked out as they are made and good while there are any:
  // the density they were made at, the first of them, their height and the text's margin within
  // them. Asked of the bands themselves, which the frame's paint has pushed out of the processor's
  // caches by the next frame's draw, it held each of the town's 40 labels on two reads from memory
  // a frame for the same answer.
  float texturesDensity_ = 0.f;
  Texture* firstTexture_ = nullptr;
  float texturesHeight_ = 0.f;
  float margin_ = 0.f;
};

// The same for every label under `root` that shows: the texts of a screen made ahead of its tap.
void drawTextsAhead(Node& root);

}  // namespace engine
