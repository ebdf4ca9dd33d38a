#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// Why the game cannot run, in the player's language, with the same in English for where their
// language cannot be shown.
struct Refusal : std::runtime_error {
  Refusal(const std::string& line, std::string inEnglish)
      : std::runtime_error(line), english(std::move(inEnglish)) {}
  std::string english;
};

// Tells the player why the game stopped, such as another copy holding the data folder: on the
// terminal that started it, or, for a game started from the desktop, in a box of its own. The box
// shows the English line where the computer cannot show the other.
void reportFailure(const std::string& reason, const std::string& english);

// What that box says: the line in the player's language, and the English one under it when the
// first is not plain ASCII, or the English alone where the locale cannot show the other.
std::string boxText(const std::string& reason, const std::string& english, bool showsUnicode);

}  // namespace platform
