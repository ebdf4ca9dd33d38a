#include "platform/Failure.h"

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Whether the locale of the environment has Unicode text, which the box draws in.
bool boxShowsUnicode() {
  const char* current = std::setlocale(LC_ALL, nullptr);
  const std::string before = current ? current : "C";
  const bool known = std::setlocale(LC_ALL, "") != nullptr;
  const std::string_view codeset = nl_langinfo(CODESET);
  const bool unicode = known && codeset == "UTF-8";
  std::setlocale(LC_ALL, before.c_str());
  return unicode;
}

}  // namespace

void reportFailure(const std::string& reason, const std::string& english) {
  fmt::print(stderr, "brackenholt: {}\n", reason);
  // A desktop entry has no terminal, so a refusal written there alone looks like nothing at all.
  if (reason.empty() || isatty(STDERR_FILENO) != 0) return;
  // The box draws in the environment's locale, and draws Chinese right only in a plain Unicode
  // one: under zh_TW.UTF-8 it shows other letters, under LANG=C nothing, and under cmn_TW.UTF-8,
  // yue_HK.UTF-8 and their neighbours, which the X libraries do not know, it never opens.
  setenv("LC_ALL", "C.UTF-8", 1);
  const std::string text = boxText(reason, english, boxShowsUnicode());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brackenholt", text.c_str(), nullptr);
}

std::string boxText(const std::string& reason, const std::string& english, bool showsUnicode) {
  const auto sentence = [](std::string line) {
    // A refusal in Chinese ends in its own full stop.
    if (!line.ends_with("。")) line += ".";
    line.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(line.front())));
    return line;
  };
  const bool ascii = std::ranges::all_of(reason, [](char c) { return (c & 0x80) == 0; });
  if (ascii || english.empty()) return sentence(reason);
  // Where that locale is missing, the player reads the English line rather than an empty box.
  if (!showsUnicode) return sentence(english);
  // The box draws with the X server's own fonts, which often have no Chinese even where the
  // locale is Unicode: the line then comes out as other letters, and the English one under it is
  // what the player can still read.
  return sentence(reason) + "\n" + sentence(english);
}

}  // namespace platform
