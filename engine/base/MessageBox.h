#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Where a notice stands: in the middle, or left of it, clear of the buttons that a list keeps at
// its rows' right ends.
enum class MessagePlace { kCentre, kClearOfTheRight };

struct Message {
  std::string title;
  std::string text;
  MessagePlace place = MessagePlace::kCentre;
  // Stays until the player closes it, whatever comes meanwhile.
  bool mustBeRead = false;
  // What it tells of, for withdrawMessage(); empty for a notice that only the player closes.
  std::string about = {};
};

// Shows a notice above everything else until the player dismisses it. It never blocks, and a new
// notice replaces the one on show, unless that one must be read.
void showMessageBox(std::string title, std::string text, MessagePlace place = MessagePlace::kCentre,
                    std::string about = {});

// Takes down the notice about that, on show or still to show, once what it told no longer holds.
// Any other notice stays.
void withdrawMessage(std::string_view about);
// Hands over what was withdrawn since the last call, for the director to take down.
std::set<std::string, std::less<>> takeWithdrawn();

// Shows a notice that the player must read, such as where their saves went: a later notice waits
// until it is closed, and then the newest of those that waited shows. Notices of this kind show
// one after another, in the order they came.
void showMessageToRead(std::string title, std::string text);

// Hands over the next notice to show: the first that must be read and has not been handed over,
// else the newest other one raised since the last call. The director asks every frame, unless a
// notice that must be read is on show.
std::optional<Message> takeMessage();

}  // namespace engine
