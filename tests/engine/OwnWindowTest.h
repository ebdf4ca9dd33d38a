#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>

#include "tests/engine/StageTest.h"
#include "tests/support/BareXServer.h"
#include "tests/support/OffscreenOpenGL.h"

// The game's window under an X server of its own, drawn on the processor as under Xvfb. Skipped
// where Xvfb or the program the test reads the window with (`tool`) is missing.
class OwnWindowTest : public StageTest {
 protected:
  explicit OwnWindowTest(std::string tool) : tool_(std::move(tool)) {}

  void SetUp() override {
    const std::string found = "command -v Xvfb >/dev/null && command -v " + tool_ + " >/dev/null";
    if (system(found.c_str()) != 0) GTEST_SKIP() << "no Xvfb or " << tool_ << " here";
    server_.emplace("640x360x24");
    ASSERT_FALSE(server_->display().empty());
    // Tests before it in the same process leave SDL's offscreen video up.
    endOffscreenVideo();
    setenv("DISPLAY", server_->display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("BRACKENHOLT_RENDERER", "own", 1);
  }
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("BRACKENHOLT_RENDERER");
  }

  std::optional<BareXServer> server_;

 private:
  std::string tool_;
};
