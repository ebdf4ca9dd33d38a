#include "engine/text/Captions.h"

#include <fstream>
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
  field.erase(0, field.find_first_not_of(' '));
  field.erase(field.find_last_not_of(' ') + 1);
  for (auto at = field.find("\\n"); at != std::string::npos; at = field.find("\\n", at)) {
    field.erase(at, 1)[at] = '\n';
  }
  return field;
}

}  // namespace

Captions& Captions::instance() {
  return forever<Captions>();
}

void Captions::setLanguage(Language language) {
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
  if (found != texts_.end()) return found->second[static_cast<std::size_t>(language_)];
  Log::badAsset("missing caption {}", key);
  return std::string(key);
}

void Captions::readFile(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream columns(line);
    std::vector<std::string> fields;
    for (std::string field; std::getline(columns, field, '|');) fields.push_back(tidy(field));
    if (fields.size() != 4 || std::ranges::any_of(fields, &std::string::empty)) {
      Log::badAsset("{}:{}: a caption needs a key and three texts", path, number);
    } else if (!texts_.try_emplace(fields[0], Texts{fields[1], fields[2], fields[3]}).second) {
      Log::badAsset("{}:{}: there is another caption {}", path, number, fields[0]);
    }
  }
}

}  // namespace engine
