#include "engine/text/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Forever.h"
#include "engine/text/Captions.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 13.f;

// Screens open with the same words time and again, so a text's pixels are drawn once and shared
// by every label that shows it, until no label has shown it for a while.
class DrawnTexts {
 public:
  // A text's picture, in bands of rows from the top when it is taller than kBandRows pixels.
  std::vector<std::shared_ptr<Texture>> get(std::string_view text, const TextStyle& style,
                                            float width, Size block, float density) {
    const Size whole = text::pixelSize(style, block, density);
    const int height = static_cast<int>(whole.height);
    std::vector<std::shared_ptr<Texture>> bands;
    for (int fromRow = 0; fromRow < std::max(height, 1); fromRow += kBandRows) {
      const int rows = std::min(kBandRows, height - fromRow);
      const bool alone = rows == height;
      std::string key =
          fmt::format("{}|{}|{}|{:08x}|{}|{:08x}|{}|{}|{}|{}|{}x{}|{}|{}|", style.font, style.size,
                      style.outline, Pack(style.color), style.lineHeight, Pack(style.outlineColor),
                      static_cast<int>(style.align), style.onPaper, text::usesTraditionalForms(),
                      width, block.width, block.height, density, alone ? -1 : fromRow);
      key.append(text);
      auto [entry, isNew] = drawn_.try_emplace(std::move(key));
      if (isNew) {
        if (drawn_.size() > kKept) forgetUnshown();
        // Drawn when first painted, in the language's forms of the moment it was asked for.
        entry->second = std::make_shared<Texture>(
            alone ? whole : Size{whole.width, static_cast<float>(rows)}, density,
            [text = std::string(text), style, width, block, density, fromRow, rows, alone,
             traditional = text::usesTraditionalForms()] {
              const bool was = text::usesTraditionalForms();
              text::useTraditionalForms(traditional);
              Pixels pixels =
                  alone ? text::rasterise(text, style, width, block, density)
                        : text::rasterise(text, style, width, block, density, fromRow, rows);
              text::useTraditionalForms(was);
              return pixels;
            });
      }
      bands.push_back(entry->second);
    }
    return bands;
  }

 private:
  static constexpr std::size_t kKept = 600;
  // A long log in one label was drawn whole, some 3,000 rows of which its window showed 500, in
  // the frame that opened it: 48-69 ms. Drawn in bands, each when first painted, what is out of
  // sight is drawn only when it is scrolled to.
  static constexpr int kBandRows = 512;

  static std::uint32_t Pack(Color color) {
    return static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
           static_cast<std::uint32_t>(color.b) << 8 | color.a;
  }

  void forgetUnshown() {
    std::erase_if(drawn_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }

  std::unordered_map<std::string, std::shared_ptr<Texture>> drawn_;
};

// What the window's labels were last drawn at, for those drawn ahead of their screen.
float drawnDensity = 0.f;

}  // namespace

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
  setAnchor({0.5f, 0.5f});
  fit();
}

void Label::setText(std::string_view text) {
  caption_.clear();
  if (text == text_) return;
  text_ = text;
  fit();
}

void Label::setCaption(const std::string& key) {
  setText(caption(key));
  caption_ = key;
}

void Label::languageChanged() {
  if (!caption_.empty()) text_ = caption(caption_);
  fit();
}

void Label::setStyle(TextStyle style) {
  if (style == style_) return;
  style_ = std::move(style);
  fit();
}

void Label::setFontSize(float size) {
  style_.size = size;
  fit();
}

void Label::setTextColor(Color color) {
  if (color != std::exchange(style_.color, color)) textures_.clear();
}

void Label::setOutline(float thickness, Color color) {
  style_.outline = thickness;
  style_.outlineColor = color;
  textures_.clear();
}

void Label::setBox(Size box) {
  box_ = box;
  fit();
}

void Label::setMaxWidth(float width) {
  maxWidth_ = width;
  fit();
}

void Label::fit() {
  // One line may use a little more than a tight box: its height includes the spacing.
  const auto fits = [this](float fontSize) {
    const float width = box_.width > 0.f ? box_.width : maxWidth_;
    return (width <= 0.f || textSize_.width <= width + 0.5f) &&
           (box_.height <= 0.f || textSize_.height <= box_.height + fontSize / 4);
  };
  TextStyle style = style_;
  const bool mayShrink = box_.height > 0.f || maxWidth_ > 0.f;
  for (;; style.size -= 1.f) {
    const bool last = !mayShrink || style.size <= kSmallestFontSize;
    textSize_ = text::measure(text_, style, box_.width, last);
    if (last || fits(style.size)) break;
  }
  fittedSize_ = style.size;
  overflows_ = !text_.empty() && !fits(style.size);
  setSize({box_.width > 0.f ? box_.width : textSize_.width,
           box_.height > 0.f ? box_.height : textSize_.height});
  textures_.clear();
}

Rect Label::textRect() const {
  const Vec2 slack{size().width - textSize_.width, size().height - textSize_.height};
  return {{slack.x * static_cast<float>(style_.align) / 2,
           slack.y - slack.y * static_cast<float>(verticalAlign_) / 2},
          textSize_};
}

void Label::draw(Canvas& canvas, const Pen& pen) {
  // A label faded out all the way draws nothing, and its pixels wait till it shows: a crowd's
  // names that lie on others open so. What it paints reaches past its text by the margin of its
  // outline, which shows at the edge of a clip that the text itself has passed.
  float by = margin_;
  if (textures_.empty()) {
    TextStyle style = style_;
    style.size = fittedSize_;
    by = text::margin(style);
  }
  const Rect text = textRect();
  const Rect reach{text.origin - Vec2{by, by},
                   {text.size.width + 2 * by, text.size.height + 2 * by}};
  if (text_.empty() || pen.tint.a == 0 || !pen.transform.apply(reach).intersects(canvas.clip())) {
    return;
  }
  drawnDensity = canvas.pixelsPerPoint();
  texturesAt(drawnDensity);
  const float height = texturesHeight_;
  const float margin = margin_;
  const Vec2 slack{size().width - textSize_.width, size().height - textSize_.height};
  const float top = size().height - slack.y * static_cast<float>(verticalAlign_) / 2 + margin;
  const Vec2 corner{slack.x * static_cast<float>(style_.align) / 2 - margin, top - height};

  // Text is sharp only when its pixels lie on the screen's.
  Pen snapped = pen;
  const Vec2 onStage = pen.transform.apply(corner);
  const Vec2 nudge = canvas.snap(onStage) - onStage;
  snapped.transform.tx += nudge.x;
  snapped.transform.ty += nudge.y;
  if (textures_.size() == 1) {
    canvas.draw(*firstTexture_, snapped, {corner, firstTexture_->size()});
    return;
  }
  // Each band where the canvas shows some of it, from the top down.
  float above = top;
  for (const auto& band : textures_) {
    const Rect rect{{corner.x, above - band->size().height}, band->size()};
    above = rect.origin.y;
    if (snapped.transform.apply(rect).intersects(canvas.clip())) canvas.draw(*band, snapped, rect);
  }
}

void Label::texturesAt(float density) {
  if (!textures_.empty() && texturesDensity_ == density) return;
  TextStyle style = style_;
  style.size = fittedSize_;
  textures_ = forever<DrawnTexts>().get(text_, style, box_.width, textSize_, density);
  texturesDensity_ = density;
  firstTexture_ = textures_.front().get();
  texturesHeight_ = 0.f;
  for (const auto& band : textures_) texturesHeight_ += band->size().height;
  margin_ = text::margin(style);
}

void Label::drawAhead() {
  if (text_.empty() || drawnDensity <= 0.f) return;
  texturesAt(drawnDensity);
  for (const auto& band : textures_) Texture::drawAhead(band);
}

void drawTextsAhead(Node& root) {
  if (!root.isVisible()) return;
  if (auto* label = dynamic_cast<Label*>(&root)) label->drawAhead();
  for (Node* child : root.children()) drawTextsAhead(*child);
}

}  // namespace engine
