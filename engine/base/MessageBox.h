#pragma once

#include <optional>
#include <string>

namespace engine {

struct Message {
  std::string title;
  std::string text;
};

// Shows a notice above everything else until the player dismisses it. It never blocks, and a new
// notice replaces the one on show.
void showMessageBox(std::string title, std::string text);

// Hands over the notice raised since the last call. The director does this every frame.
std::optional<Message> takeMessage();

}  // namespace engine
