/*
 * Loads captions from text files into one map and hands out the text for the current language. The
 * first lookup reads the files; later ones use the map until forget() empties it. Each line is
 * split at '|', tidied and checked, and a faulty line is logged and skipped while the rest still
 * load. Changing the language reads nothing again, since the map holds all three texts of a key.
 */
#include "engine/text/Captions.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

// Without the blanks around it, and with "\n" as a line break.
std::string tidy(std::string field) {
  // For a field of blanks alone the search gives npos, so this empties it; below, npos + 1 wraps
  // to 0, which is harmless.
  field.erase(0, field.find_first_not_of(' '));
  field.erase(field.find_last_not_of(' ') + 1);
  for (auto at = field.find("\\n"); at != std::string::npos; at = field.find("\\n", at)) {
    // Drops the backslash, then overwrites the 'n' that moved into its place.
    field.erase(at, 1)[at] = '\n';
  }
  return field;
}

// Whether the UTF-8 text holds a character of the CJK ideograph blocks.
bool holdsHan(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the lead byte's payload bits; each later byte adds six. E4 B8 AD gives 4, then 0x138,
    // then 0x4E2D, which is in the first range.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int next = 1; next < length && at + next < text.size(); ++next) {
      point = (point << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
    }
    if ((point >= 0x3400 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
        (point >= 0x20000 && point <= 0x3134F)) {
      return true;
    }
    at += length;
  }
  return false;
}

}  // namespace

std::string Captions::faultOf(const std::vector<std::string>& fields) {
  if (fields.size() != 4 || std::ranges::any_of(fields, &std::string::empty)) {
    return "a caption needs a key and three texts";
  }
  if (!holdsHan(fields[1]) && fields[1] != fields[3]) {
    return "the simplified Chinese of " + fields[0] +
           " holds no Chinese: a caption is key | simplified | traditional | English";
  }
  return {};
}

Captions& Captions::instance() {
  return forever<Captions>();
}

void Captions::setLanguage(Language language) {
  // Set before the walk, so that a node asking for its caption there gets the new language.
  language_ = language;
  text::useTraditionalForms(language == Language::Traditional);
  Director::instance().root().walk([](Node& node) {
    node.languageChanged();
    return true;
  });
}

const std::map<std::string, Captions::Texts, std::less<>>& Captions::all() {
  if (texts_.empty()) {
    for (const auto& path : Files::instance().list("captions", ".txt")) readFile(path);
  }
  return texts_;
}

std::string Captions::get(std::string_view key) {
  const auto found = all().find(key);
  // The language is the index, so Language and Texts must keep the same order.
  if (found != texts_.end()) return found->second[static_cast<std::size_t>(language_)];
  Log::badAsset("missing caption {}", key);
  return std::string(key);
}

void Captions::readFile(const std::string& path) {
  // Read whole first, as every game file is, so that a read that fails for a moment is tried again.
  std::istringstream file(engine::readFile(path).value_or(""));
  std::string line;
  // Counts skipped lines too, so that the log gives the line's place in the file.
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream columns(line);
    std::vector<std::string> fields;
    for (std::string field; std::getline(columns, field, '|');) fields.push_back(tidy(field));
    if (const std::string fault = faultOf(fields); !fault.empty()) {
      // The first caption of a key stays, even when the second is in another file.
      Log::badAsset("{}:{}: {}", path, number, fault);
    } else if (!texts_.try_emplace(fields[0], Texts{fields[1], fields[2], fields[3]}).second) {
      Log::badAsset("{}:{}: there is another caption {}", path, number, fields[0]);
    }
  }
}

}  // namespace engine
