#include "engine/text/Text.h"

#include <pango/pangocairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/base/Forever.h"
#include "engine/text/FontFolders.h"

namespace engine::text {
namespace {

constexpr Color kInk = Color::hex(0x3a2618);

// From the ideographic space on: Chinese characters and their punctuation.
bool hasChinese(std::string_view text) {
  return std::ranges::any_of(text,
                             [](char byte) { return static_cast<unsigned char>(byte) >= 0xe3; });
}

// Pango layouts, set up for each text. Metrics are unhinted, so a text has the same size in points
// at every window scale.
class Typesetter {
 public:
  Typesetter() {
    // Mends a FIFO among the player's fonts or in their cache holding the start for ever.
    holdFifosAmongFonts();
    // Mends a FIFO as the player's fonts.conf, or among their conf.d, holding the start for ever.
    loadFontConfiguration();
    context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
    layout_ = newLayout();
  }

  // Every text is set at one size and scaled, which spares Pango a font lookup for each size. A
  // long text keeps its layout: the town's chronicle of a hundred lines takes some 4-7 ms to lay
  // out (bench/TownLogBench.cpp, a first opening against one again), and was laid out once to be
  // measured and again for each band of its picture.
  PangoLayout* set(std::string_view text, const TextStyle& style, float width, bool breakWords) {
    scale = style.size / kSetSize / PANGO_SCALE;
    if (text.size() < kLongText) {
      setUp(layout_, text, style, width, breakWords);
      return layout_;
    }
    Setting setting{std::string(text), style.font, style.size, width, breakWords, traditional};
    const auto found = std::ranges::find(kept_, setting, &Kept::setting);
    if (found != kept_.end()) {
      std::rotate(kept_.begin(), found, found + 1);
      return kept_.front().layout;
    }
    if (kept_.size() == kKeptLayouts) {
      g_object_unref(kept_.back().layout);
      kept_.pop_back();
    }
    PangoLayout* layout = newLayout();
    setUp(layout, text, style, width, breakWords);
    kept_.insert(kept_.begin(), {std::move(setting), layout});
    return layout;
  }

  float widthOf(PangoLayoutLine* line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(logical.width) * scale;
  }

  bool traditional = false;
  // Points per Pango unit of the text last set.
  float scale = 1.f;

 private:
  static constexpr float kSetSize = 32.f;
  // Texts of at least this many bytes keep their layouts, the most recently set of them.
  static constexpr std::size_t kLongText = 1024;
  static constexpr std::size_t kKeptLayouts = 4;

  // All that a layout's lines depend on.
  struct Setting {
    std::string text;
    std::string font;
    float size;
    float width;
    bool breakWords;
    bool traditional;
    bool operator==(const Setting&) const = default;
  };
  struct Kept {
    Setting setting;
    PangoLayout* layout;
  };

  PangoLayout* newLayout() const {
    PangoLayout* layout = pango_layout_new(context_);
    // Vollkorn's default figures hang below the line.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_features_new("lnum"));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    return layout;
  }

  void setUp(PangoLayout* layout, std::string_view text, const TextStyle& style, float width,
             bool breakWords) const {
    const std::string chinese = std::string("Noto Sans CJK ") + (traditional ? "TC" : "SC");
    // Vollkorn's figures sit high beside Chinese characters: a Chinese title is set in one face.
    const std::string families = style.font == "title"
                                     ? (hasChinese(text) ? chinese : "Vollkorn," + chinese)
                                     : "Cabin," + chinese;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, style.font == "plain"  ? PANGO_WEIGHT_NORMAL
                                            : style.font == "body" ? PANGO_WEIGHT_SEMIBOLD
                                                                   : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, kSetSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, width > 0.f ? static_cast<int>(width / scale) : -1);
    pango_layout_set_wrap(layout, breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    const std::string valid = makeValid(text);
    pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
  }

  PangoContext* context_;
  PangoLayout* layout_;
  std::vector<Kept> kept_;
};

// Cairo keeps the glyphs it has drawn of each face at each size on the screen, and keeps the last
// 256 sizes that nothing uses any longer, glyphs and all, up to 512 pages of 32 glyphs in every
// size together: some 1.6 KB a Chinese character at 20 points, which the screens of a game in
// Chinese, each drawing its own characters at its own sizes, soon fill. The sizes drawn lately are
// held here; those not drawn for a while are let go and pushed out of cairo's keeping, which frees
// their glyphs. A size drawn again has its glyphs drawn again, some 10 us a Chinese character.
class DrawnSizes {
 public:
  // Holds the sizes that the line's runs are drawn at with the pen as it stands.
  void hold(cairo_t* pen, PangoLayoutLine* line) {
    for (GSList* run = line->runs; run; run = run->next) {
      PangoFont* font = static_cast<PangoGlyphItem*>(run->data)->item->analysis.font;
      if (!PANGO_IS_CAIRO_FONT(font)) continue;
      cairo_scaled_font_t* set = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
      if (!set) continue;
      // The size that cairo draws the run at, as Pango's renderer sets it.
      cairo_save(pen);
      cairo_set_scaled_font(pen, set);
      cairo_scaled_font_t* drawn = cairo_get_scaled_font(pen);
      if (cairo_scaled_font_status(drawn) == CAIRO_STATUS_SUCCESS) {
        const auto [entry, isNew] = held_.try_emplace(drawn, now_);
        if (isNew) {
          cairo_scaled_font_reference(drawn);
          if (held_.size() > kMostHeld) letGoOldest(drawn);
        } else {
          entry->second = now_;
        }
      }
      cairo_restore(pen);
    }
  }

  // Once a second at most, lets go of the sizes not drawn for kUnusedMilliseconds; true when any
  // went.
  bool letGoUnused(std::uint32_t now) {
    now_ = now;
    if (now - swept_ < kSweepEveryMilliseconds) return false;
    swept_ = now;
    const std::size_t before = held_.size();
    std::erase_if(held_, [now](const auto& entry) {
      if (now - entry.second < kUnusedMilliseconds) return false;
      cairo_scaled_font_destroy(entry.first);
      return true;
    });
    if (held_.size() == before) return false;
    pushOutLetGo();
    return true;
  }

 private:
  static constexpr std::uint32_t kSweepEveryMilliseconds = 1000;
  static constexpr std::uint32_t kUnusedMilliseconds = 10000;
  // How many sizes that nothing uses cairo keeps, and it keeps the one last asked for besides.
  static constexpr int kKeptByCairo = 256 + 1;
  static constexpr std::size_t kMostHeld = 256;

  // Where nothing lets go of the sizes unused (the driver), cairo's own keeping bounds them.
  void letGoOldest(cairo_scaled_font_t* spared) {
    auto oldest = held_.end();
    for (auto entry = held_.begin(); entry != held_.end(); ++entry) {
      if (entry->first != spared && (oldest == held_.end() || entry->second < oldest->second)) {
        oldest = entry;
      }
    }
    cairo_scaled_font_destroy(oldest->first);
    held_.erase(oldest);
  }

  // Sizes of a face with no glyphs, each new, take the place of those kept.
  void pushOutLetGo() {
    if (!standIn_) standIn_ = cairo_user_font_face_create();
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    for (int i = 0; i < kKeptByCairo; ++i) {
      cairo_matrix_t size;
      const double points = static_cast<double>(++standIns_);
      cairo_matrix_init_scale(&size, points, points);
      cairo_scaled_font_destroy(cairo_scaled_font_create(standIn_, &size, &identity, options));
    }
    cairo_font_options_destroy(options);
  }

  std::unordered_map<cairo_scaled_font_t*, std::uint32_t> held_;
  std::uint32_t now_ = 0;
  std::uint32_t swept_ = 0;
  cairo_font_face_t* standIn_ = nullptr;
  std::uint64_t standIns_ = 0;
};

bool isFontFile(std::string_view path) {
  const auto endsWith = [&](std::string_view end) {
    return path.size() >= end.size() &&
           std::equal(
               end.begin(), end.end(), path.end() - static_cast<std::ptrdiff_t>(end.size()),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  return endsWith(".ttf") || endsWith(".otf") || endsWith(".ttc");
}

// FreeType and HarfBuzz read a font file where it is mapped, and every page they read stays
// resident: a visit of every screen in Chinese left 11 MB of the Chinese face's 20 MB file so,
// most of it for characters that no open screen shows. The pages are the file's own, never
// written, and are read again from the system's cache when next needed.
void giveBackFontPages() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    void* from = nullptr;
    void* to = nullptr;
    char access[5] = {};
    int pathAt = 0;
    if (std::sscanf(line.c_str(), "%p-%p %4s %*s %*s %*s %n", &from, &to, access, &pathAt) < 3 ||
        pathAt == 0 || std::string_view(access) != "r--p" ||
        !isFontFile(std::string_view(line).substr(static_cast<std::size_t>(pathAt)))) {
      continue;
    }
    madvise(from, static_cast<std::size_t>(static_cast<char*>(to) - static_cast<char*>(from)),
            MADV_DONTNEED);
  }
}

// White becomes ink, and a bright colour a deeper shade of itself.
Color readableOnPaper(Color color) {
  constexpr float kBrightestInk = 92.f;
  constexpr int kPale = 200;
  if (std::min({color.r, color.g, color.b}) >= kPale) return kInk;
  const float brightness = 0.4f * color.r + 0.65f * color.g + 0.1f * color.b;
  if (brightness <= kBrightestInk * 1.3f && std::max({color.r, color.g, color.b}) < 230)
    return color;
  const auto level = static_cast<std::uint8_t>(255 * std::min(0.78f, kBrightestInk / brightness));
  return color * Color{level, level, level};
}

void setSource(cairo_t* cairo, Color color) {
  cairo_set_source_rgb(cairo, color.r / 255., color.g / 255., color.b / 255.);
}

// Cairo multiplies colour by opacity; the renderer wants them apart. Clear pixels take the edge's
// colour, so that filtering draws no dark fringe.
Pixels straighten(cairo_surface_t* surface, Color edge) {
  cairo_surface_flush(surface);
  Pixels pixels{
      cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  pixels.colors.resize(static_cast<std::size_t>(pixels.width) * pixels.height, edge.withAlpha(0));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
    std::uint32_t argb = 0;
    std::memcpy(&argb, data + i * sizeof argb, sizeof argb);
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) continue;
    const auto channel = [&](int shift) {
      return static_cast<std::uint8_t>((argb >> shift & 0xff) * 255 / alpha);
    };
    pixels.colors[i] = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
  }
  return pixels;
}

bool startsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

// What decides a text's size: a label that is filled again with the same text, or shrunk to fit
// as it was before, asks the same question each time it opens.
struct Measuring {
  std::string text;
  std::string font;
  float size;
  float lineHeight;
  float width;
  bool breakWords;
  bool traditional;
  bool operator==(const Measuring&) const = default;
};

struct HashMeasuring {
  std::size_t operator()(const Measuring& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    const auto mix = [&hash](std::size_t value) {
      hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<std::string>{}(key.font));
    mix(std::hash<float>{}(key.size));
    mix(std::hash<float>{}(key.lineHeight));
    mix(std::hash<float>{}(key.width));
    mix(static_cast<std::size_t>(key.breakWords) << 1 | static_cast<std::size_t>(key.traditional));
    return hash;
  }
};

// Forgotten all at once when full: texts that change by the second, such as clocks, would
// otherwise keep every value they ever showed.
constexpr std::size_t kMeasuredTexts = 8192;

Size typeset(std::string_view text, const TextStyle& style, float width, bool breakWords) {
  auto& typesetter = forever<Typesetter>();
  PangoLayout* layout = typesetter.set(text, style, width, breakWords);
  const int lines = pango_layout_get_line_count(layout);
  float widest = 0.f;
  for (int i = 0; i < lines; ++i) {
    widest = std::max(widest, typesetter.widthOf(pango_layout_get_line_readonly(layout, i)));
  }
  return {widest, static_cast<float>(lines) * style.size * style.lineHeight};
}

}  // namespace

void useTraditionalForms(bool traditional) {
  forever<Typesetter>().traditional = traditional;
}

bool usesTraditionalForms() {
  return forever<Typesetter>().traditional;
}

Size measure(std::string_view text, const TextStyle& style, float width, bool breakWords) {
  if (text.empty()) return {0.f, style.size * style.lineHeight};
  auto& measured = forever<std::unordered_map<Measuring, Size, HashMeasuring>>();
  Measuring key{std::string(text),     style.font, style.size, style.lineHeight, width, breakWords,
                usesTraditionalForms()};
  if (const auto found = measured.find(key); found != measured.end()) return found->second;
  if (measured.size() == kMeasuredTexts) measured.clear();
  const Size size = typeset(text, style, width, breakWords);
  measured.emplace(std::move(key), size);
  return size;
}

void loadFonts(std::string_view text, const TextStyle& style) {
  if (!text.empty()) typeset(text, style, 0.f, false);
}

float margin(const TextStyle& style) {
  return std::ceil(style.outline + style.size / 10);
}

Size pixelSize(const TextStyle& style, Size block, float pixelsPerPoint) {
  constexpr float kLargestSide = 8192.f;
  const float edge = margin(style);
  const auto side = [&](float points) {
    return std::min(kLargestSide, std::ceil((points + 2 * edge) * pixelsPerPoint));
  };
  return {side(block.width), side(block.height)};
}

namespace {
std::uint64_t rasterisedSoFar = 0;
}  // namespace

std::uint64_t rasterised() {
  return rasterisedSoFar;
}

Pixels rasterise(std::string_view text, const TextStyle& style, float width, Size block,
                 float pixelsPerPoint, int fromRow, int rows) {
  ++rasterisedSoFar;
  // The middle of capitals and of Chinese characters lies this far above the baseline.
  constexpr float kMiddleAboveBaseline = 0.36f;
  auto& typesetter = forever<Typesetter>();
  PangoLayout* layout = typesetter.set(text, style, width, true);
  const float edge = margin(style);
  const Size drawn = pixelSize(style, block, pixelsPerPoint);
  const int height = static_cast<int>(drawn.height);
  fromRow = std::clamp(fromRow, 0, height);
  rows = rows > 0 ? std::min(rows, height - fromRow) : height - fromRow;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(drawn.width), rows);
  cairo_t* cairo = cairo_create(surface);
  // A line whose baseline lies this far from a row reaches none of it, overhanging letters
  // included.
  const float reach = 2.f * style.size * pixelsPerPoint;

  // Draws the lines that reach the rows from `top` on, `count` of them, into a surface that holds
  // those rows.
  const auto eachLine = [&](cairo_t* pen, int top, int count, auto&& draw) {
    for (int i = 0; i < pango_layout_get_line_count(layout); ++i) {
      const float baseline =
          ((static_cast<float>(i) + 0.5f) * style.lineHeight + kMiddleAboveBaseline) * style.size;
      // In whole pixels of the whole picture, then moved up to the rows drawn, so that each row
      // is as the whole picture has it.
      const float row = std::round((edge + baseline) * pixelsPerPoint);
      if (row + reach < static_cast<float>(top) || row - reach > static_cast<float>(top + count)) {
        continue;
      }
      PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
      const float x =
          (block.width - typesetter.widthOf(line)) * static_cast<float>(style.align) / 2;
      const double scale = pixelsPerPoint * typesetter.scale * PANGO_SCALE;
      cairo_identity_matrix(pen);
      cairo_move_to(pen, (edge + x) * pixelsPerPoint, row - static_cast<float>(top));
      cairo_scale(pen, scale, scale);
      forever<DrawnSizes>().hold(pen, line);
      draw(pen, line);
    }
    cairo_identity_matrix(pen);
  };
  const auto showLine = [](cairo_t* pen, PangoLayoutLine* line) {
    pango_cairo_show_layout_line(pen, line);
  };

  const bool outlined = style.outline > 0.f;
  const Color color = style.onPaper && !outlined ? readableOnPaper(style.color) : style.color;
  if (outlined) {
    // The letters are stamped in the outline's colour around circles as wide as the outline, and
    // then once in their own. That looks like stroking their paths, and is four times quicker.
    const double radius = style.outline * pixelsPerPoint;
    // The letters of the rows an outline reaches from, as far as the whole picture has them.
    const int reachOfOutline = static_cast<int>(std::ceil(radius)) + 1;
    const int lettersTop = std::max(0, fromRow - reachOfOutline);
    const int lettersRows = std::min(height, fromRow + rows + reachOfOutline) - lettersTop;
    cairo_surface_t* letters = cairo_image_surface_create(
        CAIRO_FORMAT_A8, cairo_image_surface_get_width(surface), lettersRows);
    cairo_t* pen = cairo_create(letters);
    eachLine(pen, lettersTop, lettersRows, showLine);
    cairo_destroy(pen);
    setSource(cairo, style.outlineColor);
    const double above = lettersTop - fromRow;
    const int rings = static_cast<int>(std::ceil(radius / 1.5));
    std::set<std::pair<int, int>> offsets;
    for (int ring = 1; ring <= rings; ++ring) {
      const double around = radius * ring / rings;
      const int stamps = std::max(8, static_cast<int>(std::ceil(2 * M_PI * around)));
      for (int stamp = 0; stamp < stamps; ++stamp) {
        const double angle = 2 * M_PI * stamp / stamps;
        offsets.emplace(std::lround(around * std::cos(angle)),
                        std::lround(around * std::sin(angle)));
      }
    }
    for (const auto& [dx, dy] : offsets) cairo_mask_surface(cairo, letters, dx, dy + above);
    setSource(cairo, color);
    cairo_mask_surface(cairo, letters, 0, above);
    cairo_surface_destroy(letters);
  } else {
    setSource(cairo, color);
    eachLine(cairo, fromRow, rows, showLine);
  }

  Pixels pixels = straighten(surface, outlined ? style.outlineColor : color);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return pixels;
}

bool letGoOfUnusedSizes(std::uint32_t now) {
  if (!forever<DrawnSizes>().letGoUnused(now)) return false;
  giveBackFontPages();
  Texture::giveBackHeapSoon();
  return true;
}

std::string makeValid(std::string_view text) {
  if (text.empty()) return {};
  gchar* valid = g_utf8_make_valid(text.data(), std::ssize(text));
  std::string result(valid);
  g_free(valid);
  return result;
}

int missingGlyphs(std::string_view text) {
  return pango_layout_get_unknown_glyphs_count(forever<Typesetter>().set(text, {}, 0.f, false));
}

std::size_t characterCount(std::string_view text) {
  return std::ranges::count_if(text, startsCharacter);
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (startsCharacter(text[i]) && count-- == 0) return text.substr(0, i);
  }
  return text;
}

namespace {

// The byte offsets at which the valid UTF-8 text's grapheme clusters begin, and its end.
std::vector<std::size_t> graphemeStarts(std::string_view text) {
  const auto characters = static_cast<int>(g_utf8_strlen(text.data(), std::ssize(text)));
  std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(characters) + 1);
  pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, pango_language_get_default(),
                      attributes.data(), characters + 1);
  std::vector<std::size_t> starts;
  const gchar* at = text.data();
  for (int i = 0; i < characters; ++i, at = g_utf8_next_char(at)) {
    if (attributes[static_cast<std::size_t>(i)].is_cursor_position) {
      starts.push_back(static_cast<std::size_t>(at - text.data()));
    }
  }
  starts.push_back(text.size());
  return starts;
}

// The direction controls that open a run (embeddings, overrides, isolates), and what closes each.
enum class Opens { Nothing, Embedding, Isolate };
Opens opens(gunichar c) {
  if (c >= 0x202A && c <= 0x202E && c != 0x202C) return Opens::Embedding;
  if (c >= 0x2066 && c <= 0x2068) return Opens::Isolate;
  return Opens::Nothing;
}
constexpr gunichar kPopDirectionalFormatting = 0x202C;
constexpr gunichar kPopDirectionalIsolate = 0x2069;

bool isControl(gunichar c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::size_t graphemeCount(std::string_view text) {
  if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) return characterCount(text);
  return graphemeStarts(text).size() - 1;
}

std::string_view firstGraphemes(std::string_view text, std::size_t count) {
  if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) {
    return firstCharacters(text, count);
  }
  const std::vector<std::size_t> starts = graphemeStarts(text);
  return count + 1 >= starts.size() ? text : text.substr(0, starts[count]);
}

std::string cleanTyped(std::string_view text) {
  const std::string valid = makeValid(text);
  std::vector<gunichar> kept;
  // Where each open run began in `kept`, innermost last, to drop those never closed.
  std::vector<std::pair<std::size_t, Opens>> open;
  for (const gchar* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    if (isControl(c)) continue;
    if (const Opens kind = opens(c); kind != Opens::Nothing) {
      open.emplace_back(kept.size(), kind);
    } else if (c == kPopDirectionalFormatting) {
      // It closes the innermost embedding, never past an isolate.
      if (open.empty() || open.back().second != Opens::Embedding) continue;
      open.pop_back();
    } else if (c == kPopDirectionalIsolate) {
      // It closes the innermost isolate and whatever was opened within it.
      const auto innermost = std::find_if(
          open.rbegin(), open.rend(), [](const auto& run) { return run.second == Opens::Isolate; });
      if (innermost == open.rend()) continue;
      open.erase(std::prev(innermost.base()), open.end());
    }
    kept.push_back(c);
  }
  // Innermost first, so that the positions of those before stay right.
  for (auto run = open.rbegin(); run != open.rend(); ++run) {
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(run->first));
  }
  std::string cleaned;
  for (const gunichar c : kept) {
    char bytes[6];
    cleaned.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(c, bytes)));
  }
  return cleaned;
}

bool isBlank(std::string_view text) {
  const std::string valid = makeValid(text);
  for (const gchar* at = valid.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    const GUnicodeType type = g_unichar_type(character);
    if (!g_unichar_isspace(character) && type != G_UNICODE_FORMAT && type != G_UNICODE_CONTROL) {
      return false;
    }
  }
  return true;
}

}  // namespace engine::text
