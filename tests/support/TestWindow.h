#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Canvas.h"
#include "engine/render/Device.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/SoftDevice.h"
#include "engine/render/Texture.h"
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

// One frame of `draw` painted by `painting` over black, `stage` (in points) shown over the
// device's `width` x `height` pixels, read back and then presented.
inline std::vector<std::uint32_t> paintFrame(engine::Device& device, engine::Canvas& painting,
                                             int width, int height, const engine::Rect& stage,
                                             const std::function<void(engine::Canvas&)>& draw) {
  device.setDrawColor(0, 0, 0, 255);
  painting.begin(stage, {0, 0, static_cast<float>(width), static_cast<float>(height)});
  draw(painting);
  painting.end();
  painting.paint();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  device.readPixels(nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
  device.present();
  painting.presented();
  return pixels;
}

// A hidden window of SDL's offscreen video, painted by the device of that name with a canvas that
// paints it a frame at a time, as the game's window is painted. No canvas where there is no such
// device. What it made goes in the order the game lets it go: the canvas, every picture, the
// device, the renderer and the window.
struct TestWindow {
  TestWindow(const char* title, int width, int height, std::string_view driver)
      : width(width), height(height) {
    if (!startOffscreenVideo()) return;
    window = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_HIDDEN);
    device = deviceNamed(window, driver, renderer);
    if (device) canvas.emplace(device.get());
    if (canvas && !renderer) canvas->presentsKeepTarget();
  }
  ~TestWindow() {
    canvas.reset();
    engine::Texture::releaseAll();
    device.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  // One frame of `draw` painted by `painting` over the ground colour, `stage` (in points) shown
  // over the whole window; the window's pixels read back, and then presented unless `present` is
  // false.
  std::vector<std::uint32_t> paint(engine::Canvas& painting, const engine::Rect& stage,
                                   SDL_Color ground,
                                   const std::function<void(engine::Canvas&)>& draw,
                                   bool present = true) {
    device->setDrawColor(ground.r, ground.g, ground.b, ground.a);
    painting.begin(stage, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    draw(painting);
    painting.end();
    painting.paint();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    device->readPixels(nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    if (present) {
      device->present();
      painting.presented();
    }
    return pixels;
  }

  int width, height;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::Device> device;
  std::optional<engine::Canvas> canvas;
};
