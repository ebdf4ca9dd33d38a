#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Align { Start, Center, End };

struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  // "body" (semi-bold), "plain", "bold" or "title". The name of a font file gives "bold".
  std::string font = "body";
  float size = 22.f;
  Color color;
  // The outline's thickness outside the letters, in points; 0 is none.
  float outline = 0.f;
  Color outlineColor = Color::hex(0x3a2618);
  // A line's height as a multiple of the size.
  float lineHeight = 1.3f;
  Align align = Align::Center;
  // The text lies on a pale ground: its colour is darkened until it can be read there.
  bool onPaper = false;
};

// Lays text out and draws it, with Chinese characters from a fallback font.
namespace text {

// Chooses between the simplified and the traditional forms of shared characters.
void useTraditionalForms(bool traditional);
bool usesTraditionalForms();

// The size of the text, wrapped at `width` unless that is 0. Words are broken only when
// `breakWords` allows it, so the result may be wider than asked.
Size measure(std::string_view text, const TextStyle& style, float width, bool breakWords);

// Has the fonts that the text needs in the style's face loaded, as measuring it would, for a screen
// about to open: the first text with a Chinese character in it brings in their font, some 3 ms.
// The size does not matter: every text is set at one size and scaled.
void loadFonts(std::string_view text, const TextStyle& style);

// The points that rasterise() adds on every side, for the outline and overhanging letters.
float margin(const TextStyle& style);
// The size in pixels of what rasterise() draws for a block of this size.
Size pixelSize(const TextStyle& style, Size block, float pixelsPerPoint);
// Draws the text in a block of the size that measure() gave for the same width: the rows of
// pixels from `fromRow`, `rows` of them, or all to the bottom when that is 0. The rows are those of
// the whole picture, to the last pixel.
Pixels rasterise(std::string_view text, const TextStyle& style, float width, Size block,
                 float pixelsPerPoint, int fromRow = 0, int rows = 0);
// How many times rasterise() has drawn, for the tests that see what a screen's first frame draws.
std::uint64_t rasterised();

// Lets go of the glyphs of the sizes of faces that no text was drawn at for a while, and of the
// pages of the font files read for them: called often, with the time in milliseconds, it does
// its work once a second at most. True when it let some go.
bool letGoOfUnusedSizes(std::uint32_t now);

// The text with each byte that is not valid UTF-8 replaced.
std::string makeValid(std::string_view text);
// The number of characters that no installed font can draw.
int missingGlyphs(std::string_view text);

// In code points.
std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
// In characters as a reader sees them (grapheme clusters): a flag, an emoji family, a letter with
// its accents is one, so that a cut never leaves half of one behind.
std::size_t graphemeCount(std::string_view text);
std::string_view firstGraphemes(std::string_view text, std::size_t count);
// What a player typed, made fit to keep as a name: valid UTF-8, without control characters (DEL
// and the C1 ones included) or line separators, and without direction controls that nothing
// closes, which would turn around the rest of any line the name is shown in.
std::string cleanTyped(std::string_view text);
// Nothing, or only white space and characters that are never seen, such as the ideographic space
// and the zero-width space: a text that shows nothing.
bool isBlank(std::string_view text);

}  // namespace text
}  // namespace engine
