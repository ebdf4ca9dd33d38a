#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/text/Captions.h"

namespace platform {

// Why the game cannot run, in the player's language, with the same in English for where their
// language cannot be shown.
struct Refusal : std::runtime_error {
  Refusal(const std::string& line, std::string inEnglish,
          engine::Captions::Language in = engine::Captions::Language::English)
      : std::runtime_error(line), english(std::move(inEnglish)), language(in) {}
  std::string english;
  // The language of the first line.
  engine::Captions::Language language;
  // The caption of the notice's title.
  std::string title = "game.refused.title";
};

// Tells the player why the game stopped, such as another copy holding the data folder: on the
// terminal that started it, or, for a game started from the desktop, in a window of its own, as
// the game's own notice. Only where no window can be made does the system's box show it, with the
// English line where the computer cannot show the other.
void reportFailure(const Refusal& refusal, engine::Size windowSize);

// Writes the line, after the game's name, on the terminal that started the game, or the file its
// errors go to.
void tellTerminal(const std::string& line);

// A refusal's line as a sentence: a capital letter, and its full stop.
std::string asSentence(std::string line);

// What that box says: the line in the player's language, and the English one under it when the
// first is not plain ASCII, or the English alone where the locale cannot show the other.
std::string boxText(const std::string& reason, const std::string& english, bool showsUnicode);

}  // namespace platform
