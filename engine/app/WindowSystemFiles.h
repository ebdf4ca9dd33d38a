#pragma once

#include <optional>

#include "engine/base/FifoServer.h"

namespace engine {

// Xlib and Mesa read files of the player's home as a window opens, each without O_NONBLOCK and to
// its end: a FIFO as ~/.Xauthority, ~/.XCompose or ~/.drirc held the start for good, before the
// game's loop could take even a SIGTERM, and a link to /dev/zero as either of the first two was
// read for ever. For as long as this lives, a FIFO as ~/.drirc is served as an empty file; a
// compose file that is not a regular file gives way to the one of the player's language, and a
// file of cookies that is not one is read as none, each as where the player has none. Made before
// the video starts and kept until the window can be drawn in.
class WindowSystemFiles {
 public:
  WindowSystemFiles();

 private:
  std::optional<FifoServer> driverSettings_;
};

}  // namespace engine
