#pragma once

#include <string>

namespace platform {

// Tells the player why the game stopped, such as another copy holding the data folder: on the
// terminal that started it, or, for a game started from the desktop, in a box of its own.
void reportFailure(const std::string& reason);

}  // namespace platform
