#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The texts that layouts write as "@key". They are read from the files in "captions/", a line
// each:  key | simplified Chinese | traditional Chinese | English
// the order of the game's tables and of its language codes.
class Captions {
 public:
  enum class Language { Simplified, Traditional, English };
  // By Language.
  using Texts = std::array<std::string, 3>;

  static Captions& instance();

  // Labels that show a caption follow at once.
  void setLanguage(Language language);
  Language language() const { return language_; }

  // A missing key is logged and stands in for its text.
  std::string get(std::string_view key);
  const std::map<std::string, Texts, std::less<>>& all();

  // Reads the files again when next asked.
  void forget() { texts_.clear(); }

  // What is wrong with a line's fields, the key first; empty when nothing is. A line whose
  // simplified text holds no Chinese character, and is not the English either, is taken for one
  // written in another order.
  static std::string faultOf(const std::vector<std::string>& fields);

 private:
  void readFile(const std::string& path);

  Language language_ = Language::English;
  std::map<std::string, Texts, std::less<>> texts_;
};

// The caption in the current language.
inline std::string caption(std::string_view key) {
  return Captions::instance().get(key);
}

}  // namespace engine
