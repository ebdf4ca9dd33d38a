#include "platform/Failure.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cctype>

namespace platform {

void reportFailure(const std::string& reason) {
  fmt::print(stderr, "brackenholt: {}\n", reason);
  // A desktop entry has no terminal, so a refusal written there alone looks like nothing at all.
  if (reason.empty() || isatty(STDERR_FILENO) != 0) return;
  // A refusal in Chinese ends in its own full stop.
  std::string text = reason.ends_with("。") ? reason : reason + ".";
  text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brackenholt", text.c_str(), nullptr);
}

}  // namespace platform
