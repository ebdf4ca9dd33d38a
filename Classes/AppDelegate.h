#pragma once

#include "engine/base/Geometry.h"

// The game's start-up, and what it does when it is put away and brought back.
class AppDelegate {
 public:
  ~AppDelegate();

  // Sets up the view for a window of this many pixels, starts the services and opens the login.
  bool applicationDidFinishLaunching(engine::Size frameSize);
  // Before anything else, the window too: starts on what the first screen will need.
  void applicationWillOpenWindow();

  // The caller stops and restarts the frames.
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();
};
