#pragma once

#include <optional>
#include <string>

namespace engine {

// Where a notice stands: in the middle, or left of it, clear of the buttons that a list keeps at
// its rows' right ends.
enum class MessagePlace { kCentre, kClearOfTheRight };

struct Message {
  std::string title;
  std::string text;
  MessagePlace place = MessagePlace::kCentre;
};

// Shows a notice above everything else until the player dismisses it. It never blocks, and a new
// notice replaces the one on show.
void showMessageBox(std::string title, std::string text,
                    MessagePlace place = MessagePlace::kCentre);

// Hands over the notice raised since the last call. The director does this every frame.
std::optional<Message> takeMessage();

}  // namespace engine
