#include "engine/app/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/app/Probe.h"
#include "engine/app/WindowFit.h"
#include "engine/app/WindowManager.h"
#include "engine/app/WindowSystemFiles.h"
#include "engine/base/Files.h"
#include "engine/base/QuietStderr.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/SoftDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "engine/widgets/EditBox.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was rather than leaping ahead.
constexpr float kLongestFrame = 0.25f;
constexpr auto kMinimisedNap = std::chrono::milliseconds(100);
// The longest the window stays off the screen waiting for its first picture.
constexpr auto kLongestUnseen = std::chrono::milliseconds(500);
// How long a frame may spend uploading pictures that are decoded; the rest go up in later frames.
constexpr auto kUploadingAFrame = std::chrono::milliseconds(6);
// Once a frame has been held back for them, the tries after it spend the whole of their time
// uploading, painting on what is up as they go: a screen with large figures shows sooner, and the
// try that shows it stays within its budget and a frame's time.
constexpr auto kUploadingHeld = std::chrono::milliseconds(16);
// The longest a frame is held back for its pictures: past it, what the target holds of the frame
// (the screen's frame and panel, and whatever else is up) is shown, and the rest fills in as its
// pictures come, each picture shown no later than this after the one before. A tap's new screen
// is then on the screen within a frame, with what is left of the frame's time to paint and present
// it, however long one of its pictures takes to decode.
constexpr auto kHeldAtMost = std::chrono::milliseconds(12);
// What the renderer takes to paint a screen's worth of pictures, about, on two threads (the
// square's first frame, 3.7 screens, 20-23 ms), and the longest a try at a held frame may take.
constexpr auto kPaintingAScreen = std::chrono::duration<float, std::milli>(6.f);
constexpr auto kLongestTry = std::chrono::milliseconds(28);
// While a held frame is painted on, what came up is painted and handed to the renderer this often
// within a try, so that it paints beside the uploads rather than after them.
constexpr auto kPaintingOnEvery = std::chrono::milliseconds(4);
// How long a frame that was shown may spend uploading the pictures of a covered screen, or of one
// whose button is pressed, while the renderer paints it. In the late town with the square's button
// held for 100 ms (a logging build): 8 ms after the present made the press's frames 28 ms long
// against 18, 14 ms while the renderer paints made them 19-21 ms; its figures' uploads take 60 ms.
constexpr auto kUploadingBehind = std::chrono::milliseconds(14);
// Input that took this long to handle and put up a new scene leaves the scene's building to the
// next frame: the tap on Enter loads the town (12-17 ms in logged frames), and building it, its
// first step and writing its first frame down take another 15-20 ms.
constexpr auto kLongInput = std::chrono::milliseconds(6);
// A frame that answers the hand or a new screen, and this many after it, share their paint with the
// processor's painters early (SoftDevice::setUnhurried), so that what a tap opens is up at once.
constexpr int kAnsweringFrames = 3;
// The pictures let go after which the renderer's scenes are turned over (see turnScenes).
constexpr std::size_t kScenesTurnedFrom = 6u << 20;

[[noreturn]] void fail(const std::string& what) {
  const std::string reason = what + ": " + SDL_GetError();
  SDL_Quit();
  throw std::runtime_error(reason);
}

bool startVideo() {
  const QuietStderr quiet;
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

int whole(float value) {
  return static_cast<int>(std::lround(value));
}

// With BRACKENHOLT_FRAME_LOG=FILE, each frame writes a line there: when it began (seconds of the
// monotonic clock), how long it took in milliseconds, and what happened in it: t a tap began,
// u a touch ended, s the scene changed, p a picture was presented, h it was held back for pictures
// not yet uploaded (with p as well: shown as far as it was painted, the rest still to come), w the
// game saved (and save=MS, at the line's end, how long its saves took of the frame). A frame that
// went on working after its picture was presented writes shown=MS before that: when the picture
// went to the screen, in ms from the frame's start. tools/window-cost reads it. With
// BRACKENHOLT_FRAME_SPLIT=1 as well, an empty set of marks is written "-", and the line goes on
// with where the frame's time went, in ms: events (and the caller's work before the frame), step,
// record (the scene written down; none in the tries at a held frame painted on), ready (pictures
// uploaded for it, make included, and in those tries the painting on between uploads), make
// (textures made by the renderer), paint, hand (the painted frame handed to the renderer:
// llvmpipe's threads start on it only once the game's thread has worked through its draw calls
// there), present, behind (pictures of a covered screen or a pressed button's uploaded while the
// renderer paints, after the present where the game's own device painted the frame, or after a
// frame not painted), made=PATH:MB, the largest picture whose texture was made in it, and in a
// presented frame whose quads are those of the picture before, shift=PX, the farthest any of them
// moved since: how far motion steps from one picture to the next.
class FrameLog {
 public:
  using Clock = std::chrono::steady_clock;

  // The moments a frame passes, in order; a part it skipped takes none of its time.
  struct Split {
    Clock::time_point events, step, draw, present;
    Clock::duration record{}, ready{}, hand{}, behind{};
    std::chrono::nanoseconds makingBefore{}, savingBefore{};
    // How far the quads moved since the last picture, or -1 when they differ from its quads.
    float shift = -1.f;
    // When the picture went to the screen, where the frame went on working after it.
    std::optional<Clock::time_point> shown;
  };

  FrameLog() {
    if (const char* path = std::getenv("BRACKENHOLT_FRAME_LOG")) file_ = std::fopen(path, "w");
    const char* split = std::getenv("BRACKENHOLT_FRAME_SPLIT");
    split_ = file_ && split && std::string_view(split) == "1";
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;
  ~FrameLog() {
    if (file_) std::fclose(file_);
  }

  explicit operator bool() const { return file_ != nullptr; }
  void write(Clock::time_point start, bool tapped, bool released, bool switched, bool presented,
             bool held, const Split& split) {
    using Seconds = std::chrono::duration<double>;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto now = Clock::now();
    const auto saving = Settings::savingTime() - split.savingBefore;
    const bool saved = saving.count() > 0;
    const bool marked = tapped || released || switched || presented || held || saved;
    std::fprintf(file_, "%.4f %.3f %s%s%s%s%s%s%s", Seconds(start.time_since_epoch()).count(),
                 Seconds(now - start).count() * 1e3, tapped ? "t" : "", released ? "u" : "",
                 switched ? "s" : "", presented ? "p" : "", held ? "h" : "", saved ? "w" : "",
                 split_ && !marked ? "-" : "");
    if (split_) {
      const auto ms = [](Clock::duration span) { return Milliseconds(span).count(); };
      const Clock::duration draw = split.draw - split.step;
      const auto [made, megabytes] = Texture::takeLargestMade();
      std::fprintf(file_,
                   " events=%.2f step=%.2f record=%.2f ready=%.2f make=%.2f paint=%.2f "
                   "hand=%.2f present=%.2f behind=%.2f",
                   ms(split.events - start), ms(split.step - split.events), ms(split.record),
                   ms(split.ready), ms(Texture::timeMaking() - split.makingBefore),
                   ms(draw - split.record - split.ready), ms(split.hand),
                   ms(split.present - split.draw - split.hand - split.behind), ms(split.behind));
      if (!made.empty()) std::fprintf(file_, " made=%s:%.1f", made.c_str(), megabytes);
      if (presented && split.shift >= 0.f) std::fprintf(file_, " shift=%.2f", split.shift);
    }
    if (presented && split.shown) {
      std::fprintf(file_, " shown=%.3f", Milliseconds(*split.shown - start).count());
    }
    if (saved) std::fprintf(file_, " save=%.2f", Milliseconds(saving).count());
    std::fputc('\n', file_);
    if (now - flushed_ > std::chrono::seconds(1)) {
      std::fflush(file_);
      flushed_ = now;
    }
  }

 private:
  std::FILE* file_ = nullptr;
  bool split_ = false;
  Clock::time_point flushed_;
};

// Whether the renderer draws on the processor: SDL's own software renderer, or an OpenGL whose
// driver is Mesa's llvmpipe, softpipe or swrast.
bool drawsOnTheProcessor(const Device& device) {
  SDL_RendererInfo info{};
  if (device.describe(&info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || !std::string_view(info.name).starts_with("opengl")) return false;
  constexpr unsigned kRenderer = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(device.glFunction("glGetString"));
  const unsigned char* named = getString ? getString(kRenderer) : nullptr;
  if (!named) return false;
  const std::string_view name(reinterpret_cast<const char*>(named));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
         name.find("swrast") != name.npos;
}

// The game started again to find out whether OpenGL draws on the processor here, asked as the
// game starts.
std::optional<Probe>& probeAhead() {
  static std::optional<Probe> probe;
  return probe;
}

// Whether the window is to ask, that is neither drawn offscreen nor told which to use.
bool mustAskHowOpenGlDraws(bool offscreen) {
  const char* asked = SDL_getenv("BRACKENHOLT_RENDERER");
  const std::string_view chosen = asked ? asked : "";
  return !offscreen && chosen != "own" && chosen != "opengl";
}

// What the game started again found; nothing when that cannot be found out so. It takes 160 ms or
// so, and longer under load.
std::optional<bool> howOpenGlDraws(const Probe& probe) {
  constexpr std::chrono::seconds kPatience{3};
  const std::optional<std::string> told = answerOf(probe, kPatience);
  if (told == "processor\n") return true;
  if (told == "graphics\n") return false;
  return std::nullopt;
}

// Asked ahead where the game did so as it started, else now.
std::optional<bool> askHowOpenGlDraws() {
  std::optional<Probe> probe = std::exchange(probeAhead(), std::nullopt);
  if (!probe) probe = startProbe(Window::kProbeOpenGl);
  return probe ? howOpenGlDraws(*probe) : std::nullopt;
}

}  // namespace

Window::Window(const Options& options) : offscreen_(options.offscreen) {
  const WindowSystemFiles playersFiles;
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Without a graphics card Mesa draws on the processor, by default with a thread for each core,
  // which costs several cores to fill one window. Measured with tools/window-cost in the late town:
  // the default took 4 to 5 cores with frames of 29 ms at the most; two threads took under 2 cores
  // with frames of 56 ms at the most; drawing on the game's own thread alone kept one core busy, so
  // that the town fell behind its frames. Two it is. A graphics card's driver ignores this, and a
  // player's own setting stands.
  if (!options.offscreen) setenv("LP_NUM_THREADS", "2", 0);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (!startVideo()) fail("there is no display");
  // SDL falls back to drawing into memory, where a player would see nothing.
  if (!options.offscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
      std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    SDL_SetError("neither X11 nor Wayland answered");
    fail("there is no display");
  }
  // A window larger than the screen opened with its sides off it, out of the player's reach. The
  // offscreen display is a fixed size that nobody sees, and drawings there keep the size asked for.
  WindowPlace place{options.size, std::nullopt};
  if (SDL_Rect usable; !options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0)
    place = fitWindow(options.size, {Vec2{usable.x, usable.y}, Size{usable.w, usable.h}});
  if (place.size != options.size) shrunkTo_ = place.size;
  const int x = place.corner ? whole(place.corner->x) : SDL_WINDOWPOS_CENTERED;
  const int y = place.corner ? whole(place.corner->y) : SDL_WINDOWPOS_CENTERED;
  // What was queued before this window was made, a window of the same process closed before it
  // taken off the screen among it, is not this window's.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const auto open = [&] {
    // Hidden until its first picture is presented (show()).
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, whole(place.size.width),
                               whole(place.size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) fail("the window cannot be opened");
    SDL_SetWindowMinimumSize(window_, whole(kSmallestWindow.width), whole(kSmallestWindow.height));
  };
  const auto openGl = [&] {
    renderer_ = SDL_CreateRenderer(window_, -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) fail("the window cannot be drawn in");
  };
  open();
  // Where the only OpenGL there is draws on the processor, the game's own device draws for less
  // (docs/performance.md); the driver's screenshots are drawn with OpenGL, as ever.
  // BRACKENHOLT_RENDERER=own or =opengl chooses either, to measure them in turns.
  const char* asked = SDL_getenv("BRACKENHOLT_RENDERER");
  bool own = !options.offscreen && asked && std::string_view(asked) == "own";
  if (mustAskHowOpenGlDraws(options.offscreen)) {
    // Asked of a process of its own: an OpenGL driver once loaded stays in memory, libLLVM's
    // 60 MB of it for llvmpipe.
    const std::optional<bool> onProcessor = askHowOpenGlDraws();
    if (onProcessor) {
      own = *onProcessor;
    } else {
      openGl();
      own = drawsOnTheProcessor(SdlDevice(renderer_));
      if (own) SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    }
  }
  if (own) {
    // The window's surface in memory of its own, not a texture of a renderer's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto soft = std::make_unique<SoftDevice>(window_);
    if (soft->held()) {
      soft_ = soft.get();
      device_ = std::move(soft);
    }
  }
  if (!device_) {
    if (!renderer_) openGl();
    device_ = std::make_unique<SdlDevice>(renderer_);
  }
  canvas_ = Canvas(device_.get());
  connection_ = displayConnection(window_);
  watchForWindowLoss(window_);
  // The window's surface keeps its pixels from one present to the next.
  if (soft_) canvas_.presentsKeepTarget();
  canvas_.setHoldStill(!options.offscreen);
  canvas_.setSizedCopies(!options.offscreen);
  // As a held frame does: handing more on while the renderer still paints what it had left it
  // more scenes to keep, 15 MB more resident after the hero list.
  canvas_.setHandOn([this] { handOn(); });
  // llvmpipe paints what it was given only once flushed, which the present would do.
  if (SDL_RendererInfo info;
      device_->describe(&info) == 0 && std::string_view(info.name).starts_with("opengl")) {
    flush_ = reinterpret_cast<void (*)()>(device_->glFunction("glFlush"));
    fenceSync_ = reinterpret_cast<decltype(fenceSync_)>(device_->glFunction("glFenceSync"));
    clientWaitSync_ =
        reinterpret_cast<decltype(clientWaitSync_)>(device_->glFunction("glClientWaitSync"));
    deleteSync_ = reinterpret_cast<decltype(deleteSync_)>(device_->glFunction("glDeleteSync"));
    if (!fenceSync_ || !clientWaitSync_ || !deleteSync_) fenceSync_ = nullptr;
  }
  SDL_StopTextInput();
}

void Window::askHowOpenGlDrawsAhead() {
  if (mustAskHowOpenGlDraws(false) && !probeAhead()) probeAhead() = startProbe(kProbeOpenGl);
}

int Window::probeOpenGl() {
  const WindowSystemFiles playersFiles;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  const bool known = renderer != nullptr;
  const bool onProcessor = known && drawsOnTheProcessor(SdlDevice(renderer));
  if (known) std::fputs(onProcessor ? "processor\n" : "graphics\n", stdout);
  std::fflush(stdout);
  // What the driver would do on its way out is of no use here.
  std::_Exit(known ? 0 : 1);
}

Window::~Window() {
  Texture::releaseAll();
  forgetHandedOn();
  if (sceneTurner_) destroyPicture(sceneTurner_);
  device_.reset();
  // A window its server let go of is not destroyed again: the server's answer, an error, would
  // end the process after its last save.
  if (windowLost()) return;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Mends the offscreen choice outliving its window: over SDL_VIDEODRIVER, it had the next window
  // of the process, meant for a display, drawn into memory where nobody sees it.
  if (offscreen_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void Window::setIcon(const std::string& picture) {
  SDL_Surface* icon = IMG_Load(Files::instance().resolve(picture).c_str());
  if (icon) SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::hide() {
  // Taken off before its first picture, it is not put on the screen with it.
  shown_ = true;
  SDL_HideWindow(window_);
}

void Window::holdPicture(bool held) {
  pictureHeld_ = held;
  // What it shows now is drawn again once it is let go.
  if (!held) mustPaint_ = true;
}

void Window::bringBack() {
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
  mustPaint_ = true;
}

Size Window::pixelSize() const {
  int width = 0, height = 0;
  device_->outputSize(&width, &height);
  return {width, height};
}

Size Window::windowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

Rect Window::viewport(Size target) {
  const Size visible = Director::instance().visibleRect().size;
  const Size shown =
      visible * std::min(target.width / visible.width, target.height / visible.height);
  const Vec2 corner = target.center() - shown.center();
  return {{std::floor(corner.x), std::floor(corner.y)}, shown};
}

Vec2 Window::toStage(int x, int y) const {
  const Rect visible = Director::instance().visibleRect();
  const Rect shown = viewport(windowSize());
  const Vec2 inside = (Vec2{x, y} - shown.origin) * (visible.size.height / shown.size.height);
  return {visible.left() + inside.x, visible.top() - inside.y};
}

void Window::run(float frameSeconds, const std::function<void()>& beforeFrame) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<float>;
  // A little short, so that the display's own rhythm decides where there is one. In the clock's own
  // ticks, as a float cannot hold the time of a computer that has been on for days.
  const auto pace = std::chrono::duration_cast<Clock::duration>(Seconds(frameSeconds * 0.97f));
  auto lastFrame = Clock::now();
  const auto opened = lastFrame;
  FrameLog log;
  for (running_ = true; running_;) {
    Texture::frameUnderWay(true);
    const auto start = Clock::now();
    const auto savingBefore = Settings::savingTime();
    bool tapped = false, released = false;
    handleInput(tapped, released);
    // Mends the game ending on the spot, its last changes unsaved, when another client destroyed
    // its window or the X server let go of it: that is a close, as the window manager's.
    if (windowLost() && !std::exchange(lossTold_, true)) {
      onCloseRequested ? onCloseRequested() : quit();
    }
    if (hoverAt_) Director::instance().hover(*std::exchange(hoverAt_, std::nullopt));
    beforeFrame();
    if (minimised_) {
      Texture::frameUnderWay(false);
      // Woken at once by the window's return, whose picture is wanted then, not a nap later.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(kMinimisedNap.count()));
      lastFrame = Clock::now();
      continue;
    }
    if (pictureHeld_) {
      const auto now = Clock::now();
      Director::instance().step(
          std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
      Texture::frameUnderWay(false);
      waitForFrame(now + pace);
      continue;
    }
    const auto now = Clock::now();
    FrameLog::Split split;
    split.events = now;
    split.makingBefore = Texture::timeMaking();
    split.savingBefore = savingBefore;
    const Scene* scene = Director::instance().runningScene();
    // Slow input that put up a new scene leaves its building to the next frame (kLongInput),
    // whose step is then as long as both: the rules lose no time.
    if (now - start < kLongInput || !Director::instance().sceneWaiting()) {
      const float dt = Seconds(now - std::exchange(lastFrame, now)).count();
      Director::instance().step(std::min(dt, kLongestFrame));
    }
    followFocus();
    split.step = Clock::now();
    // A frame like the last one shown is not drawn again.
    const bool switched = scene != Director::instance().runningScene();
    if (tapped || released || switched || held_ || pressUnseen_) answering_ = kAnsweringFrames + 1;
    if (soft_) soft_->setUnhurried(answering_ == 0);
    answering_ = std::max(answering_ - 1, 0);
    const bool painted = draw(std::exchange(mustPaint_, false), switched);
    split.draw = Clock::now();
    if (painted) {
      // The renderer's threads start on the frame, and pictures go up meanwhile.
      startPainting();
      if (Texture::takeBytesLetGo() >= kScenesTurnedFrom || std::exchange(turnWanted_, false)) {
        turnScenes();
      }
      split.hand = Clock::now() - split.draw;
      // A frame shown in part spends its time between frames on its own pictures. Others put up
      // pictures not in them (a covered screen's, a pressed button's): while the renderer paints,
      // where it paints on threads of its own; after the present, where the game's own device has
      // painted the frame already. Put up before it, they held the picture of a tap back by up to
      // 14 ms: the followed adventurer's place came 13 ms late so.
      const bool behindBeforePresent = !held_ && !soft_;
      if (behindBeforePresent) uploadBehind();
      split.behind = Clock::now() - split.draw - split.hand;
      if (!shown_) show();
      device_->present();
      forgetHandedOn();
      canvas_.presented();
      if (!held_ && soft_) {
        const auto presented = Clock::now();
        split.shown = presented;
        uploadBehind();
        split.behind += Clock::now() - presented;
      }
    } else if (!held_) {
      uploadBehind();
      // In a frame that shows nothing new.
      text::letGoOfUnusedSizes(SDL_GetTicks());
      split.behind = Clock::now() - split.draw;
    }
    // Should the first picture be held back for long, the window is not kept from the player.
    if (!shown_ && Clock::now() - opened > kLongestUnseen) show();
    split.present = Clock::now();
    if (log) {
      split.record = recording_;
      split.ready = readying_;
      split.shift = shift_;
      log.write(start, tapped, released, switched, painted, held_, split);
    }
    // A press held back for its pictures is shown by a later try at its frame.
    if (painted || !held_) pressUnseen_ = false;
    // A quick click's release, left for the frame after its press's picture, is handled as soon
    // as that picture is shown: a frame's wait made the screen it opens 20-25 ms late.
    if (!releaseWaiting()) {
      Texture::frameUnderWay(false);
      waitForFrame(PresentPace::nextFrame(start, now, pace, held_));
    }
  }
  Texture::frameUnderWay(false);
}

bool Window::releaseWaiting() const {
  return !pressUnseen_ && std::ranges::any_of(waiting_, [](const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT;
  });
}

void Window::handleInput(bool& tapped, bool& released) {
  // Handled in a try that painted on the press's held frame, the release opened its screen in a
  // picture that still showed the press, and that screen came a frame later.
  if (pressUnseen_) {
    for (SDL_Event event; SDL_PollEvent(&event);) waiting_.push_back(event);
    return;
  }
  std::vector<SDL_Event> events = std::exchange(waiting_, {});
  for (SDL_Event event; SDL_PollEvent(&event);) events.push_back(event);
  bool pressed = false;
  for (std::size_t index = 0; index < events.size(); ++index) {
    const SDL_Event& event = events[index];
    const bool left = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                      event.button.button == SDL_BUTTON_LEFT;
    if (left && event.type == SDL_MOUSEBUTTONUP && pressed) {
      waiting_.assign(events.begin() + static_cast<std::ptrdiff_t>(index), events.end());
      pressUnseen_ = true;
      return;
    }
    pressed = pressed || (left && event.type == SDL_MOUSEBUTTONDOWN);
    tapped = tapped || event.type == SDL_MOUSEBUTTONDOWN;
    released = released || event.type == SDL_MOUSEBUTTONUP;
    handle(event);
  }
}

namespace {

// What ends a frame's wait at once: the pointer's moves wait, as a hand on the mouse would
// otherwise run frames out of step.
bool answeredAtOnce(const SDL_Event& event) {
  return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
         event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT || event.type == SDL_QUIT;
}

}  // namespace

void Window::waitForFrame(PresentPace::Clock::time_point next) {
  using namespace std::chrono;
  if (connection_ < 0) return waitForFrameInSdl(next);
  // Under X11 the wait is one poll of the server's connection until the frame is due, to the
  // nanosecond. SDL's wait, in whole milliseconds, was followed by a sleep for the rest, two wakes
  // a frame where one does, and it read the connection some 16 times a frame, finding nothing each
  // time, where a pump reads it about 6. What the present's round trip read off the connection
  // meanwhile is taken into SDL's queue first, as the poll would not see it.
  SDL_PumpEvents();
  for (;;) {
    for (SDL_Event event;
         SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;) {
      waiting_.push_back(event);
      if (answeredAtOnce(event)) return;
    }
    const auto left = duration_cast<nanoseconds>(next - PresentPace::Clock::now());
    if (left.count() <= 0) return;
    const timespec until{static_cast<time_t>(left.count() / 1'000'000'000),
                         static_cast<long>(left.count() % 1'000'000'000)};
    pollfd connection{connection_, POLLIN, 0};
    const int ready = ppoll(&connection, 1, &until, nullptr);
    if (ready == 0) return;
    // A signal (SIGINT, SIGTERM) is SDL's to turn into a close, in the pump.
    if (ready < 0 && errno != EINTR) return waitForFrameInSdl(next);
    SDL_PumpEvents();
  }
}

void Window::waitForFrameInSdl(PresentPace::Clock::time_point next) {
  using namespace std::chrono;
  for (;;) {
    const auto left = floor<milliseconds>(next - PresentPace::Clock::now());
    // SDL waits in whole milliseconds; the rest is slept.
    if (left.count() <= 0) return std::this_thread::sleep_until(next);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(left.count())) == 0) continue;
    waiting_.push_back(event);
    if (answeredAtOnce(event)) return;
  }
}

void Window::show() {
  shown_ = true;
  SDL_ShowWindow(window_);
  // Mapped, it holds nothing until the picture is presented whole.
  if (soft_) soft_->windowLost();
}

void Window::handle(const SDL_Event& event) {
  auto& director = Director::instance();
  // A held picture is not what the frames run: a click or a key would answer a screen unseen.
  const bool input = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                     event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL ||
                     event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ||
                     event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING;
  if (pictureHeld_ && input) return;
  switch (event.type) {
    case SDL_QUIT: return onCloseRequested ? onCloseRequested() : quit();
    case SDL_WINDOWEVENT: return handleWindowChange(event.window.event);
    case SDL_MOUSEMOTION: {
      const Vec2 point = toStage(event.motion.x, event.motion.y);
      director.touches().move(point);
      // A pointer at rest over a button is a press on its way: the button may start its work.
      if (event.motion.state == 0) hoverAt_ = point;
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 point = toStage(event.button.x, event.button.y);
      // What the pointer came to before the press is the press's now.
      if (event.type == SDL_MOUSEBUTTONDOWN) hoverAt_.reset();
      if (event.type == SDL_MOUSEBUTTONUP) return director.touches().end(point);
      if (director.visibleRect().contains(point)) director.touchBegan(point);
      return;
    }
    case SDL_MOUSEWHEEL:
      return director.wheel(toStage(event.wheel.mouseX, event.wheel.mouseY),
                            {event.wheel.preciseX, event.wheel.preciseY});
    default: return handleTyping(event);
  }
}

void Window::handleWindowChange(int change) {
  // What the window showed may be gone, or be the wrong size.
  if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
      change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN ||
      change == SDL_WINDOWEVENT_MAXIMIZED) {
    mustPaint_ = true;
    canvas_.targetLost();
    if (soft_) soft_->windowLost();
  }
  if (change == SDL_WINDOWEVENT_LEAVE) {
    hoverAt_.reset();
    Director::instance().touches().unhover();
  }
  // A frame held back was written down for the old size.
  if (change == SDL_WINDOWEVENT_SIZE_CHANGED) canvas_.dropPainting();
  const bool hidden = change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN;
  const bool shown = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN ||
                     change == SDL_WINDOWEVENT_MAXIMIZED;
  if (minimised_ ? !shown : !hidden) return;
  minimised_ = hidden;
  Director::instance().touches().cancel();
  if (const auto& handler = minimised_ ? onMinimised : onRestored) handler();
}

void Window::handleTyping(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN) {
    const Uint16 held = event.key.keysym.mod;
    return pressKey({.key = event.key.keysym.sym,
                     .alt = (held & KMOD_ALT) != 0,
                     .ctrl = (held & KMOD_CTRL) != 0,
                     .repeated = event.key.repeat != 0});
  }
  EditBox* box = Director::instance().focus();
  if (!box) return;
  if (event.type == SDL_TEXTINPUT) return box->insert(event.text.text);
  if (event.type == SDL_TEXTEDITING) return box->setComposition(event.edit.text);
}

namespace {

// The name that a screen gives the key it answers: SDL's, the keypad's digits and Enter taken as
// the main keyboard's.
std::string screenKeyName(SDL_Keycode key) {
  if (key == SDLK_KP_ENTER) return TouchDispatcher::kReturn;
  if (key == SDLK_KP_0) return "0";
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
  }
  return SDL_GetKeyName(key);
}

}  // namespace

void Window::pressKey(const KeyPress& press) {
  const std::int32_t key = press.key;
  // A key held down repeats. Only Backspace takes the repeats, as typing does: a held Escape closed
  // every screen of a stack in turn, and a held F11 put the window on the whole screen and back
  // again and again.
  if (press.repeated && key != SDLK_BACKSPACE) return;
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  if (key == SDLK_F11 || (enter && press.alt)) return toggleFullscreen();
  EditBox* box = Director::instance().focus();
  if (!box) {
    Director::instance().pressKey(screenKeyName(key));
    return;
  }
  switch (key) {
    case SDLK_BACKSPACE: return box->backspace();
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return box->pressReturn();
    case SDLK_ESCAPE:
      // The typing ends and the screen's way out is taken at the same press: the box showed no
      // sign of the keyboard's going, and the first Escape seemed lost.
      box->endEditing();
      Director::instance().pressKey(TouchDispatcher::kEscape);
      return;
    case SDLK_v:
      // The Ctrl that came with the key: by the time a frame takes its events, that of a quick
      // Ctrl+V has been let go.
      if (press.ctrl) {
        char* pasted = SDL_GetClipboardText();
        box->insert(pasted);
        SDL_free(pasted);
      }
      return;
    default: return;
  }
}

bool Window::isFullscreen() const {
  return filledFrom_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The desktop's own size, not a mode of the screen's: nothing flickers, and the scene is shown
// whole at that size as at any other.
void Window::toggleFullscreen() {
  if (filledFrom_) {
    giveBackScreen();
  } else if (isFullscreen()) {
    SDL_SetWindowFullscreen(window_, 0);
  } else if (windowManagerFillsScreen(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    fillScreenByHand();
  }
  mustPaint_ = true;
  canvas_.targetLost();
  if (soft_) soft_->windowLost();
}

// Asked of SDL with no window manager, the window stayed as it was while the game drew for the
// whole screen, cut at the window's edges, until the window was resized by hand.
void Window::fillScreenByHand() {
  SDL_Rect screen;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &screen) != 0) return;
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &width, &height);
  filledFrom_ = Rect(x, y, width, height);
  SDL_SetWindowPosition(window_, screen.x, screen.y);
  SDL_SetWindowSize(window_, screen.w, screen.h);
}

void Window::giveBackScreen() {
  const Rect was = *std::exchange(filledFrom_, std::nullopt);
  SDL_SetWindowSize(window_, whole(was.size.width), whole(was.size.height));
  SDL_SetWindowPosition(window_, whole(was.origin.x), whole(was.origin.y));
}

// Text input is on only while a box is edited, with the input method's list placed at that box.
void Window::followFocus() {
  const EditBox* box = Director::instance().focus();
  if (box == std::exchange(typingInto_, box)) return;
  SDL_StopTextInput();
  if (!box) return;
  const Rect visible = Director::instance().visibleRect();
  const Rect shown = viewport(windowSize());
  const float scale = shown.size.height / visible.size.height;
  const Rect area = box->stageBox();
  SDL_Rect rect{whole(shown.origin.x + (area.left() - visible.left()) * scale),
                whole(shown.origin.y + (visible.top() - area.top()) * scale),
                whole(area.size.width * scale), whole(area.size.height * scale)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&rect);
}

bool Window::draw(bool always, bool urgent, bool wait) {
  const auto began = PresentPace::Clock::now();
  newScene_ = newScene_ || urgent;
  shift_ = -1.f;
  // The colour the canvas clears to.
  device_->setDrawColor(24, 16, 10, 255);
  // A frame held back for its pictures is painted on as they go up, not written down again,
  // unless the scene it shows has gone.
  if (urgent) canvas_.dropPainting();
  if (!wait && canvas_.paintingOn() && canvas_.paintOn(false) != Canvas::PaintOn::Stale) {
    return paintOn();
  }
  canvas_.begin(Director::instance().visibleRect(), viewport(pixelSize()));
  Director::instance().draw(canvas_);
  const bool changed = canvas_.end();
  const auto now = PresentPace::Clock::now();
  recording_ = now - began;
  readying_ = {};
  if (!PresentPace::present({changed, always || urgent || held_})) return false;
  if (const Canvas::Motion motion = canvas_.motion(); motion.alike) shift_ = motion.shift;
  const bool wasHeld = held_;
  held_ = !wait && !canvas_.ready(wasHeld ? std::min(now + kUploadingHeld, heldSince_ + kHeldAtMost)
                                          : now + kUploadingAFrame);
  readying_ = PresentPace::Clock::now() - now;
  // The first picture of a new scene is painted whole and makes the still layer, 25-31 ms for the
  // late town in logged frames: a frame that has spent more than a frame's share on uploads leaves
  // presenting it to the next one, which has nothing else to do.
  if (!wait && newScene_ && readying_ > kUploadingAFrame) held_ = true;
  if (held_) {
    if (!wasHeld) heldSince_ = began;
    // What is up is painted meanwhile.
    canvas_.paintOn(false);
    if (showHeldInPart()) return true;
    handOn();
    return false;
  }
  newScene_ = false;
  canvas_.paint();
  return true;
}

// A try at a held frame: what came up since the last try is painted and handed to the renderer,
// which paints it while this thread readies the rest, a few pictures at a time, each step painting
// on what came up in the one before; once everything is there, the frame is painted to its end
// and shown.
bool Window::paintOn() {
  const auto now = PresentPace::Clock::now();
  // A try near the hold's bound stops uploading at it, to show what is there; one that began past
  // it uploads for a moment first, which is often enough for the rest: entering the late town, the
  // try after the tap's frame, which was held for the new scene, showed the town in part and then
  // whole in the next, 4 ms later.
  const auto deadline =
      std::max(now + kPaintingOnEvery, std::min(now + kUploadingHeld, heldSince_ + kHeldAtMost));
  recording_ = {};
  for (;;) {
    handOn();
    const auto step = std::min(deadline, PresentPace::Clock::now() + kPaintingOnEvery);
    held_ = !canvas_.ready(step);
    if (!held_ || PresentPace::Clock::now() >= deadline) break;
    canvas_.paintOn(false);
  }
  readying_ = PresentPace::Clock::now() - now;
  // A try whose uploads and what is left to paint would take it past kLongestTry paints the rest
  // and leaves showing it to the next try, as the renderer paints it meanwhile: in a battle's first
  // frames, painting the whole and presenting at once after 12 ms of uploads made a frame of
  // 37-47 ms; the square's last try, with under two screens left, stays at about 25.
  if (!held_ && readying_ + kPaintingAScreen * canvas_.screensLeft() > kLongestTry) {
    // Only while painting on gets on with it: a frame painted where it differs from the last is
    // painted at its end alone, and held for that it was held for good, the screen standing still.
    const float left = canvas_.screensLeft();
    canvas_.paintOn(false);
    if (canvas_.screensLeft() < left) {
      held_ = true;
      handOn();
      return false;
    }
  }
  if (held_) {
    canvas_.paintOn(false);
    if (showHeldInPart()) return true;
    handOn();
    return false;
  }
  newScene_ = false;
  canvas_.paintOn(true);
  return true;
}

// A frame held back for longer than kHeldAtMost is shown as far as it is painted, and stays held
// for the rest. One that would be painted only where it differs from the last frame, which waits
// for every picture, is painted whole from the next try on, so that it too can be shown in part.
bool Window::showHeldInPart() {
  const auto now = PresentPace::Clock::now();
  if (now - heldSince_ < kHeldAtMost) return false;
  if (!canvas_.paintedOnInPart()) {
    canvas_.paintOnWhole();
    return false;
  }
  canvas_.shownInPart();
  heldSince_ = now;
  return true;
}

void Window::startPainting() {
  device_->flush();
  if (flush_) flush_();
}

// llvmpipe takes each batch flushed while it still paints the last into a scene of its own, and
// keeps every scene it has made, about 1 MB each: handing it more every 4 ms while it painted
// left 247 MB resident after the late town rather than 235. So a held frame hands on what it
// painted only once the renderer has painted what it had.
void Window::handOn() {
  constexpr unsigned kCommandsComplete = 0x9117;
  constexpr unsigned kAlreadySignaled = 0x911A;
  constexpr unsigned kConditionSatisfied = 0x911C;
  if (!fenceSync_) return startPainting();
  if (handedOn_) {
    const unsigned state = clientWaitSync_(handedOn_, 0, 0);
    if (state != kAlreadySignaled && state != kConditionSatisfied) return;
    forgetHandedOn();
  }
  device_->flush();
  handedOn_ = fenceSync_(kCommandsComplete, 0);
  flush_();
}

// llvmpipe gives each batch flushed a scene of its own, taking again the first of its scenes that
// has been painted, and a painted scene keeps every picture it drew until it is taken again: one
// taken only when several batches are painting at once keeps its pictures' storage after the game
// has let them go. After the followed battle closed, under load, the heap held 27-37 MB more in
// use than in runs that read 240-248 MB, for as long as was measured (279 MB), with the game's
// textures the same 74 MB in all. So once many pictures have gone, a few flushes into one pixel
// while the frame is still painting have the renderer take its scenes in turn, and let go of what
// they held: the first of them let 7-18 MB go as the battle closed.
void Window::turnScenes() {
  constexpr unsigned kCommandsComplete = 0x9117;
  constexpr unsigned kAlreadySignaled = 0x911A;
  constexpr unsigned kConditionSatisfied = 0x911C;
  constexpr int kScenesTurned = 8;
  if (!fenceSync_) return;
  if (!sceneTurner_) {
    sceneTurner_ = device_->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    if (!sceneTurner_) return;
  }
  // What the frame handed on: while it paints, each flush takes the next scene.
  Fence* frame = fenceSync_(kCommandsComplete, 0);
  flush_();
  Picture* target = device_->target();
  int turned = 0;
  for (; turned < kScenesTurned; ++turned) {
    const unsigned state = clientWaitSync_(frame, 0, 0);
    if (state == kAlreadySignaled || state == kConditionSatisfied) break;
    device_->setTarget(sceneTurner_);
    device_->drawPoint(0, 0);
    device_->flush();
    flush_();
  }
  device_->setTarget(target);
  deleteSync_(frame);
  // The frame was painted before any: tried again with the next.
  if (turned == 0) turnWanted_ = true;
  // What the scenes let go is given back at once, rather than at the decoders' pace of a trim every
  // 2 s: a trim that letting the pictures go asked for may have run before the scenes were turned,
  // and found their storage still held.
  Texture::giveBackHeapSoon(turned > 0);
}

void Window::forgetHandedOn() {
  if (handedOn_) deleteSync_(std::exchange(handedOn_, nullptr));
}

void Window::uploadBehind() {
  canvas_.uploadBehind(std::chrono::steady_clock::now() + kUploadingBehind);
}

bool Window::saveScreenshot(const std::string& path) {
  draw(true, false, true);
  const Size size = pixelSize();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, whole(size.width), whole(size.height), 24,
                                                     SDL_PIXELFORMAT_RGB24);
  const bool saved =
      shot && device_->readPixels(nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
      IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace engine
