#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/render/Device.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/SoftDevice.h"
#include "tests/support/OffscreenOpenGL.h"

// The device that paints the window, by the name a test gives it: "processor" for the game's own,
// painting the window's surface, or one of SDL's renderers by its name, made into `renderer` for
// the test to destroy after the device. Null where the window has no such device.
inline std::unique_ptr<engine::Device> deviceNamed(SDL_Window* window, std::string_view name,
                                                   SDL_Renderer*& renderer) {
  renderer = nullptr;
  if (!window) return nullptr;
  if (name == "processor") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto soft = std::make_unique<engine::SoftDevice>(window);
    if (!soft->held()) return nullptr;
    return soft;
  }
  renderer = rendererNamed(window, name);
  if (!renderer) return nullptr;
  return std::make_unique<engine::SdlDevice>(renderer);
}
