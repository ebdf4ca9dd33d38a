#include "platform/Failure.h"

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "platform/RefusalScreen.h"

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

// Written as it can be: fmt's print throws where the file refuses it, which ended the game before
// the player was told in its window.
void tellTerminal(const std::string& line) {
  std::fputs(fmt::format("brackenholt: {}\n", line).c_str(), stderr);
}

void reportFailure(const Refusal& refusal, engine::Size windowSize) {
  const std::string reason = refusal.what();
  const std::string& english = refusal.english;
  tellTerminal(reason);
  // A desktop entry has no terminal, so a refusal written there alone looks like nothing at all.
  if (reason.empty() || isatty(STDERR_FILENO) != 0) return;
  // The system's box draws with the X server's fonts, in which Chinese is often missing and all
  // is small: the game's own window shows the refusal as the game shows its notices.
  if (showRefusalInWindow(refusal, windowSize)) return;
  // The box draws in the environment's locale, and draws Chinese right only in a plain Unicode
  // one: under zh_TW.UTF-8 it shows other letters, under LANG=C nothing, and under cmn_TW.UTF-8,
  // yue_HK.UTF-8 and their neighbours, which the X libraries do not know, it never opens.
  setenv("LC_ALL", "C.UTF-8", 1);
  const std::string text = boxText(reason, english, boxShowsUnicode());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brackenholt", text.c_str(), nullptr);
}

std::string asSentence(std::string line) {
  if (line.empty()) return line;
  // A refusal in Chinese ends in its own full stop, where it was given a Latin one after its last
  // character. The letters from U+3000 to U+9FFF, Chinese and its punctuation, lead with these
  // bytes.
  const bool chinese = std::ranges::any_of(line, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xE3 && byte <= 0xE9;
  });
  const bool ended =
      std::ranges::any_of(std::initializer_list<std::string_view>{"。", "！", "？", ".", "!", "?"},
                          [&](std::string_view stop) { return line.ends_with(stop); });
  if (!ended) line += chinese ? "。" : ".";
  line.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(line.front())));
  return line;
}

std::string boxText(const std::string& reason, const std::string& english, bool showsUnicode) {
  const bool ascii = std::ranges::all_of(reason, [](char c) { return (c & 0x80) == 0; });
  if (ascii || english.empty()) return asSentence(reason);
  // Where that locale is missing, the player reads the English line rather than an empty box.
  if (!showsUnicode) return asSentence(english);
  // The box draws with the X server's own fonts, which often have no Chinese even where the
  // locale is Unicode: the line then comes out as other letters, and the English one under it is
  // what the player can still read.
  return asSentence(reason) + "\n" + asSentence(english);
}

}  // namespace platform
