#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/SoftDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

// The running scene painted on the game's own device as a window paints it, each frame in part
// over the one before, and the same frame painted whole on a canvas of its own: a picture that a
// window paints differently from what the scene draws shows as pixels that differ. Both draw from
// copies at the size drawn, as a window does.
class WindowPixels {
 public:
  static constexpr int kWidth = 1280, kHeight = 720;
  static constexpr std::chrono::milliseconds kBetween{14};
  using Pixels = std::vector<std::uint32_t>;

  WindowPixels() : window_(std::in_place, &device_) {
    window_->presentsKeepTarget();
    window_->setHoldStill(true);
    window_->setSizedCopies(true);
    fresh_ =
        device_.makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  }
  ~WindowPixels() {
    if (fresh_) device_.destroy(fresh_);
    window_.reset();
    engine::Texture::releaseAll();
  }
  bool ready() const { return device_.held() && fresh_; }

  // The frame the window shows now.
  Pixels Shown() {
    Paint(*window_);
    Pixels shown = Read();
    device_.present();
    window_->presented();
    return shown;
  }
  // The window's canvas, as it painted the frame shown last.
  const engine::Canvas& Canvas() const { return *window_; }
  // The next frame painted whole, as the window paints one whose picture it no longer holds.
  void PaintWholeNext() { window_->targetLost(); }
  // The time between frames, as a window gives it after presenting one.
  void Between() { window_->uploadBehind(std::chrono::steady_clock::now() + kBetween); }
  // The same frame painted whole.
  Pixels Afresh() {
    engine::Canvas afresh(&device_);
    afresh.setSizedCopies(true);
    device_.setTarget(fresh_);
    Paint(afresh);
    Pixels drawn = Read();
    device_.setTarget(nullptr);
    afresh.letGoOfPictures();
    return drawn;
  }

  // How many pixels differ within a box of the stage (the whole window by default), which is
  // laid on the window one point to a pixel.
  static long Differing(const Pixels& one, const Pixels& other,
                        engine::Rect box = {0, 0, kWidth, kHeight}) {
    return Compared(one, other, box).pixels;
  }
  // How many pixels differ within the box, and by how many steps the channel that differs most.
  struct Difference {
    long pixels = 0;
    int largestStep = 0;
  };
  static Difference Compared(const Pixels& one, const Pixels& other,
                             engine::Rect box = {0, 0, kWidth, kHeight}) {
    Difference difference;
    const int left = std::max(0, static_cast<int>(box.left()));
    const int right = std::min(kWidth, static_cast<int>(box.right()));
    const int top = std::max(0, kHeight - static_cast<int>(box.top()));
    const int bottom = std::min(kHeight, kHeight - static_cast<int>(box.bottom()));
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * kWidth + x;
        if (one[at] == other[at]) continue;
        ++difference.pixels;
        for (int shift = 0; shift < 24; shift += 8) {
          const int a = static_cast<int>(one[at] >> shift & 255);
          const int b = static_cast<int>(other[at] >> shift & 255);
          difference.largestStep = std::max(difference.largestStep, std::abs(a - b));
        }
      }
    }
    return difference;
  }

  // A finger's drag in strokes of whole steps: it presses at `finger`, moves by each stroke's step
  // for as many frames as the stroke says, and lifts there; `frame(what)` shows each picture.
  struct Stroke {
    const char* what;
    engine::Vec2 step;
    int frames;
  };
  template <typename Frame, std::size_t N>
  static engine::Vec2 DragThrough(engine::Vec2 finger, const Stroke (&strokes)[N], Frame&& frame) {
    engine::Director::instance().touchBegan(finger);
    frame("pressed");
    for (const Stroke& stroke : strokes) {
      for (int i = 0; i < stroke.frames; ++i) {
        finger = finger + stroke.step;
        engine::Director::instance().touches().move(finger);
        frame(stroke.what);
      }
    }
    engine::Director::instance().touches().end(finger);
    return finger;
  }

 private:
  void Paint(engine::Canvas& canvas) {
    device_.setDrawColor(24, 16, 10, 255);
    canvas.begin(engine::Director::instance().visibleRect(), {0, 0, kWidth, kHeight});
    engine::Director::instance().draw(canvas);
    canvas.end();
    canvas.paint();
  }
  // The window's alpha is read as opaque; what the colours hold is compared.
  Pixels Read() {
    Pixels shown(static_cast<std::size_t>(kWidth) * kHeight);
    device_.readPixels(nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), kWidth * 4);
    for (std::uint32_t& pixel : shown) pixel &= 0x00ffffffu;
    return shown;
  }

  engine::SoftDevice device_{kWidth, kHeight};
  std::optional<engine::Canvas> window_;
  engine::Picture* fresh_ = nullptr;
};
