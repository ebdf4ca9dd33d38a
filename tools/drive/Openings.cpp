#include "tools/drive/Openings.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Canvas.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace drive {

namespace {

double processorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMs() {
  using Ms = std::chrono::duration<double, std::milli>;
  return Ms(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A window in memory with the game's own renderer: what is painted into it is rasterised as a
// window's frame is, and reading a pixel back waits until it is.
class Target {
 public:
  // As the window's.
  static constexpr auto kUploadingBehind = std::chrono::milliseconds(4);

  explicit Target(engine::Size size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = SDL_CreateWindow("openings", 0, 0, static_cast<int>(size.width),
                               static_cast<int>(size.height), 0);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
    if (!renderer_) throw std::runtime_error(SDL_GetError());
    device_ = std::make_unique<engine::SdlDevice>(renderer_);
    canvas_ = engine::Canvas(device_.get());
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() {
    engine::Texture::releaseAll();
    device_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::string rendererName() const {
    SDL_RendererInfo info{};
    return device_->describe(&info) == 0 ? info.name : "unknown";
  }

  // Draws the scene, rasterises it to the last pixel and presents it.
  void paint() {
    int width = 0, height = 0;
    device_->outputSize(&width, &height);
    const engine::Rect stage = engine::Director::instance().visibleRect();
    canvas_.begin(stage, {{}, {static_cast<float>(width), static_cast<float>(height)}});
    engine::Director::instance().draw(canvas_);
    canvas_.end();
    device_->setDrawColor(24, 16, 10, 255);
    device_->clear();
    canvas_.paint();
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    device_->readPixels(&corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    device_->present();
  }

  // What the window does after a frame it has shown: it has the pictures of a covered screen go
  // up, for as long as a frame may spend on them.
  void uploadBehind() { canvas_.uploadBehind(std::chrono::steady_clock::now() + kUploadingBehind); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::SdlDevice> device_;
  engine::Canvas canvas_;
};

// The layouts that some button opens, as its `opens` says.
std::set<std::string> openedByButtons() {
  std::set<std::string> opened;
  const auto gather = [&](const engine::Element& element, const auto& self) -> void {
    if (const auto found = element.attributes.find("opens"); found != element.attributes.end()) {
      opened.insert(found->second);
    }
    for (const engine::Element& child : element.children) self(child, self);
  };
  for (const std::string& layout : engine::layoutFiles()) {
    if (const engine::Element* element = engine::LayoutLibrary::instance().layout(layout)) {
      gather(*element, gather);
    }
  }
  return opened;
}

// Whether the layout's name starts with one of the beginnings between the commas.
bool chosen(const std::string& layout, const std::string& only) {
  for (std::size_t from = 0;;) {
    const std::size_t comma = std::min(only.find(',', from), only.size());
    if (layout.starts_with(std::string_view(only).substr(from, comma - from))) return true;
    if (comma == only.size()) return false;
    from = comma + 1;
  }
}

}  // namespace

Openings timeOpenings(Driver& driver, const std::string& only, int pressMs) {
  const std::set<std::string> opened = openedByButtons();
  Target target(driver.size());
  // The screen the driver started on (the town, for the gallery's options) is drawn first, as a
  // player has seen it before tapping: its pictures are uploaded and the renderer has made ready
  // what drawing it needs.
  for (int frame = 0; frame < 3; ++frame) {
    driver.frame();
    target.paint();
  }
  // A new player's first screen, the title under its splash, shows for 1.5 s before the splash
  // fades; it is painted in real time at 60 frames a second for most of that, with what the window
  // does between frames, so that the title's first frame meets what a player's would.
  if (driver.town() == Driver::Town::None) {
    constexpr int kSplashFrames = 84;
    const auto begun = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kSplashFrames; ++frame) {
      driver.frame();
      target.paint();
      target.uploadBehind();
      std::this_thread::sleep_until(begun + (frame + 1) * std::chrono::microseconds(16667));
    }
  }
  Openings openings{target.rendererName(), {}};
  for (const std::string& layout : engine::layoutFiles()) {
    if (!chosen(layout, only)) continue;
    auto* scene = engine::make<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    driver.frame();
    target.paint();

    if (pressMs > 0 && opened.contains(layout)) {
      engine::decodeLayoutAhead(layout);
      SDL_Delay(static_cast<Uint32>(pressMs));
    }
    const double wallStart = wallMs(), processorStart = processorMs();
    if (engine::Node* root = engine::loadLayout(layout)) {
      root->setAnchor({0.5f, 0.5f});
      root->setPosition(engine::kStageSize.center());
      scene->addChild(root);
    }
    const double loaded = wallMs();
    driver.frame();
    const double stepped = wallMs();
    target.paint();
    const double painted = wallMs();
    openings.layouts.push_back({layout, painted - wallStart, processorMs() - processorStart,
                                loaded - wallStart, stepped - loaded, painted - stepped});
    // Lets its opening movement run on, as a player would watch it.
    driver.wait(0.4f);
  }
  std::ranges::sort(openings.layouts, std::ranges::greater{}, &Opening::wallMs);
  return openings;
}

}  // namespace drive
