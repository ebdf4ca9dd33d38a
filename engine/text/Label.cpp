#include "engine/text/Label.h"

#include <fmt/format.h>

#include <unordered_map>
#include <utility>

#include "engine/base/Forever.h"
#include "engine/text/Captions.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 13.f;

// Screens open with the same words time and again, so a text's pixels are drawn once and shared
// by every label that shows it, until no label has shown it for a while.
class DrawnTexts {
 public:
  std::shared_ptr<Texture> get(std::string_view text, const TextStyle& style, float width,
                               Size block, float density) {
    std::string key =
        fmt::format("{}|{}|{}|{:08x}|{}|{:08x}|{}|{}|{}|{}|{}x{}|{}|", style.font, style.size,
                    style.outline, Pack(style.color), style.lineHeight, Pack(style.outlineColor),
                    static_cast<int>(style.align), style.onPaper, text::usesTraditionalForms(),
                    width, block.width, block.height, density);
    key.append(text);
    auto [entry, isNew] = drawn_.try_emplace(std::move(key));
    if (isNew) {
      if (drawn_.size() > kKept) forgetUnshown();
      // Drawn when first painted, in the language's forms of the moment it was asked for.
      entry->second = std::make_shared<Texture>(
          text::pixelSize(style, block, density), density,
          [text = std::string(text), style, width, block, density,
           traditional = text::usesTraditionalForms()] {
            const bool was = text::usesTraditionalForms();
            text::useTraditionalForms(traditional);
            Pixels pixels = text::rasterise(text, style, width, block, density);
            text::useTraditionalForms(was);
            return pixels;
          });
    }
    return entry->second;
  }

 private:
  static constexpr std::size_t kKept = 600;

  static std::uint32_t Pack(Color color) {
    return static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
           static_cast<std::uint32_t>(color.b) << 8 | color.a;
  }

  void forgetUnshown() {
    std::erase_if(drawn_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }

  std::unordered_map<std::string, std::shared_ptr<Texture>> drawn_;
};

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
  if (color != std::exchange(style_.color, color)) texture_.reset();
}

void Label::setOutline(float thickness, Color color) {
  style_.outline = thickness;
  style_.outlineColor = color;
  texture_.reset();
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
  texture_.reset();
}

void Label::draw(Canvas& canvas, const Pen& pen) {
  // A label faded out all the way draws nothing, and its pixels wait till it shows: a crowd's
  // names that lie on others open so.
  if (text_.empty() || pen.tint.a == 0 ||
      !pen.transform.apply(bounds()).intersects(canvas.clip())) {
    return;
  }
  TextStyle style = style_;
  style.size = fittedSize_;
  if (const float density = canvas.pixelsPerPoint(); !texture_ || texture_->density() != density) {
    texture_ = forever<DrawnTexts>().get(text_, style, box_.width, textSize_, density);
  }

  const float margin = text::margin(style);
  const Vec2 slack{size().width - textSize_.width, size().height - textSize_.height};
  const float top = size().height - slack.y * static_cast<float>(verticalAlign_) / 2 + margin;
  const Vec2 corner{slack.x * static_cast<float>(style.align) / 2 - margin,
                    top - texture_->size().height};

  // Text is sharp only when its pixels lie on the screen's.
  Pen snapped = pen;
  const Vec2 onStage = pen.transform.apply(corner);
  const Vec2 nudge = canvas.snap(onStage) - onStage;
  snapped.transform.tx += nudge.x;
  snapped.transform.ty += nudge.y;
  canvas.draw(*texture_, snapped, {corner, texture_->size()});
}

}  // namespace engine
