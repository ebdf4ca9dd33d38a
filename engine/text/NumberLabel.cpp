/*
 * Cuts each character of a text from one row of cells in a picture and keeps the node's size in
 * step, whichever of font and text is set first.
 */
#include "engine/text/NumberLabel.h"

#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Neighbours overlap by their outlines.
constexpr float kAdvance = 0.84f;

}  // namespace

NumberLabel::NumberLabel(const std::string& font, std::string_view text) : NumberLabel() {
  setFont(font);
  setText(text);
}

void NumberLabel::setFont(const std::string& name) {
  std::istringstream lines(Files::instance().read(name).value_or(""));
  std::string picture;
  std::string characters;
  // On failure the earlier font and size stay. A font that is kept has at least one character, so
  // the divisions by their count hold.
  if (!std::getline(lines, picture) || !std::getline(lines, characters) || characters.empty()) {
    return Log::badAsset("missing or malformed number font {}", name);
  }
  texture_ = TextureCache::instance().load(picture);
  characters_ = characters;
  setText(std::string(text_));
}

Size NumberLabel::cell() const {
  if (!texture_) return {};
  return {texture_->size().width / static_cast<float>(characters_.size()), texture_->size().height};
}

void NumberLabel::setText(std::string_view text) {
  text_ = text;
  // The first character takes a whole cell, each later one 0.84: three make 2.68 cells. Empty text
  // is apart, since size() - 1 would wrap.
  const float cells = text_.empty() ? 0.f : 1 + kAdvance * static_cast<float>(text_.size() - 1);
  setSize({cell().width * cells, cell().height});
}

void NumberLabel::draw(Canvas& canvas, const Pen& pen) {
  if (!texture_) return;
  const float share = 1.f / static_cast<float>(characters_.size());
  Vec2 corner;
  for (const char character : text_) {
    if (const auto index = characters_.find(character); index != std::string::npos) {
      const float left = share * static_cast<float>(index);
      canvas.draw(*texture_, pen, {corner, cell()}, {left, 0.f, left + share, 1.f});
    }
    // A character the font lacks still advances, leaving a gap, as the width counted it.
    corner.x += cell().width * kAdvance;
  }
}

}  // namespace engine
