#include "platform/Failure.h"

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <string_view>

namespace platform {

bool boxShowsUnicode() {
  const char* current = std::setlocale(LC_ALL, nullptr);
  const std::string before = current ? current : "C";
  const bool known = std::setlocale(LC_ALL, "") != nullptr;
  const std::string_view codeset = nl_langinfo(CODESET);
  const bool unicode = known && (codeset == "UTF-8" || codeset == "utf8");
  std::setlocale(LC_ALL, before.c_str());
  return unicode;
}

void reportFailure(const std::string& reason, const std::string& english) {
  fmt::print(stderr, "brackenholt: {}\n", reason);
  // A desktop entry has no terminal, so a refusal written there alone looks like nothing at all.
  if (reason.empty() || isatty(STDERR_FILENO) != 0) return;
  // A refusal in Chinese shows as an empty box where the locale has no Unicode, as under LANG=C.
  const bool ascii = std::ranges::all_of(reason, [](char c) { return (c & 0x80) == 0; });
  std::string text = ascii || english.empty() || boxShowsUnicode() ? reason : english;
  // A refusal in Chinese ends in its own full stop.
  if (!text.ends_with("。")) text += ".";
  text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brackenholt", text.c_str(), nullptr);
}

}  // namespace platform
