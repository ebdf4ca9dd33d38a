#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/PresentPace.h"
#include "engine/render/Canvas.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class EditBox;
class SoftDevice;

// The game's window. It shows the director's whole visible area at any size, and turns the mouse
// and keyboard into touches and typing.
class Window {
 public:
  struct Options {
    std::string title;
    Size size;
    // Draws into memory only, and needs no display.
    bool offscreen = false;
  };

  // Throws std::runtime_error when there is no display.
  explicit Window(const Options& options);
  // For the game started again only to find out how OpenGL draws here (kProbeOpenGl set), before
  // anything else: writes whether it draws on the processor, and returns the exit status.
  static constexpr const char* kProbeOpenGl = "BRACKENHOLT_PROBE_OPENGL";
  static int probeOpenGl();
  // Starts finding that out while the game readies the rest, as the probe takes longer than
  // making the renderer it spares (160 ms against 70-100); the window then only reads the answer.
  static void askHowOpenGlDrawsAhead();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void setIcon(const std::string& picture);
  Size pixelSize() const;
  // The size the window opened at when the one asked for did not fit the screen.
  std::optional<Size> shrunkTo() const { return shrunkTo_; }

  // Runs frames, waiting between them (waitForFrame), until quit(). `beforeFrame` is called before
  // each frame, and now and then while the window is minimised and no frames run.
  void run(float frameSeconds, const std::function<void()>& beforeFrame);
  // Takes the window off the screen, which counts as minimising it.
  void hide();
  // Keeps the window on the screen with its last picture while the frames go on drawing nothing
  // new, and lets no click or key through: for what the player need not watch, as the town
  // saving on its way to the title when the game closes. Until let go.
  void holdPicture(bool held = true);
  // Puts a minimised window back on the screen.
  void bringBack();
  void quit() { running_ = false; }

  // Draws the scene and writes it as a PNG.
  bool saveScreenshot(const std::string& path);
  // After a frame: uploads the pictures of a covered screen as they are decoded, for as long as a
  // frame may spend on them (TextureCache::uploadBehind). The loop does so after every frame that
  // was not held back for its own pictures, while the renderer paints it when it is shown.
  void uploadBehind();

  // A key going down, as SDL names it (SDL_Keycode), with the keys held with it as it went down,
  // or one of the repeats of a key held.
  struct KeyPress {
    std::int32_t key;
    bool alt = false;
    bool ctrl = false;
    bool repeated = false;
  };
  // What the keyboard's events come to. Outside a box, the keys that the open screen answers
  // (TouchDispatcher::answerKey): Escape its way out, Return its default, a pad's digits and
  // Backspace. In a box Escape ends the typing and takes the way out; F11 and Alt+Enter put the
  // window on the whole screen and back; Ctrl+V pastes into a box. Of a key held down, only
  // Backspace answers the repeats, in a box or on a pad.
  void pressKey(const KeyPress& press);
  void toggleFullscreen();
  bool isFullscreen() const;

  std::function<void()> onMinimised;
  std::function<void()> onRestored;
  // The window's close button, SIGINT or SIGTERM. Without a handler the loop ends.
  std::function<void()> onCloseRequested;

 private:
  // Handles this frame's input: what came while the loop waited, then what is queued. A release
  // that follows a press handled in the same frame, as a quick click's does, is left with all
  // after it to the next frame, so that the press is seen first; that frame begins as soon as the
  // press's picture is shown.
  void handleInput(bool& tapped, bool& released);
  // Sleeps until `next`, or until a press, a release or a key comes: a click is answered in the
  // picture after it, not up to a frame later. What comes meanwhile waits for the frame.
  void waitForFrame(PresentPace::Clock::time_point next);
  // The same through SDL's own wait, where the window has no X11 connection of its own.
  void waitForFrameInSdl(PresentPace::Clock::time_point next);
  // A release left for the next frame, its press handled and shown.
  bool releaseWaiting() const;
  // Puts the window on the screen, once its first picture is painted.
  void show();
  void handle(const SDL_Event& event);
  void handleWindowChange(int change);
  void handleTyping(const SDL_Event& event);
  // With no window manager to do it, the window covers the screen it is on, and back.
  void fillScreenByHand();
  void giveBackScreen();
  void followFocus();
  // Hands the frame drawn to the renderer, which paints it while the game goes on until the
  // present.
  void startPainting();
  // Draws the scene into the renderer when the pace says it is to be shown, or always. True when
  // it drew. Unless told to wait, a frame whose pictures are not all decoded and uploaded is held
  // back, and the window goes on showing the last one until they are, or for a frame's time at
  // most; meanwhile the held frame is painted on as they go up, not written down again (paintOn).
  bool draw(bool always, bool urgent = false, bool wait = false);
  // A try at painting a held frame on (Canvas::paintOn); true when it was painted to its end, or
  // is to be shown as far as it was painted (held_ stays set then).
  bool paintOn();
  bool showHeldInPart();
  // For a held frame painted on: hands the renderer what was painted since, once it has painted
  // what it had.
  void handOn();
  void forgetHandedOn();
  void turnScenes();
  // Where the visible area lies in a target of that size.
  static Rect viewport(Size target);
  Size windowSize() const;
  Vec2 toStage(int x, int y) const;

  SDL_Window* window_ = nullptr;
  // The window's connection to its X server (displayConnection), or -1.
  int connection_ = -1;
  // Whether this window chose SDL's offscreen video, for itself alone.
  bool offscreen_ = false;
  SDL_Renderer* renderer_ = nullptr;
  // What the canvas paints through: the renderer, or the game's own device on the processor.
  std::unique_ptr<Device> device_;
  SoftDevice* soft_ = nullptr;
  Canvas canvas_;
  // The OpenGL renderer's glFlush; null on another renderer.
  void (*flush_)() = nullptr;
  // Its fences, and the one after what a held frame last handed it; null without them.
  struct Fence;
  Fence* (*fenceSync_)(unsigned condition, unsigned flags) = nullptr;
  unsigned (*clientWaitSync_)(Fence* fence, unsigned flags, std::uint64_t timeout) = nullptr;
  void (*deleteSync_)(Fence* fence) = nullptr;
  Fence* handedOn_ = nullptr;
  // What turnScenes draws into, one pixel that is never shown.
  Picture* sceneTurner_ = nullptr;
  bool turnWanted_ = false;
  // Only compared, to notice that another box has the keyboard.
  const EditBox* typingInto_ = nullptr;
  std::optional<Size> shrunkTo_;
  // Where the window was before it was put on the whole screen by hand; none while it is not.
  std::optional<Rect> filledFrom_;
  bool running_ = false;
  // The loss of the window (windowLost) has been taken as a close.
  bool lossTold_ = false;
  // Opened hidden, the window maps only with a picture to show: mapped as it was made, it stood
  // black for 100-120 ms, while the renderer was chosen, the game launched and its first frame
  // painted. Also set once it was taken off the screen (hide()), which it then stays.
  bool shown_ = false;
  // Input taken off SDL's queue while the loop waited, or left from a frame, in order.
  std::vector<SDL_Event> waiting_;
  bool minimised_ = false;
  bool pictureHeld_ = false;
  bool mustPaint_ = true;
  // A frame was to be shown and waited for its pictures: the next one is shown once they are in.
  bool held_ = false;
  // When the frame held was first held back, or last shown in part.
  std::chrono::steady_clock::time_point heldSince_{};
  // A quick click's press was handled and the frames since have not shown it: its release waits
  // until one does.
  bool pressUnseen_ = false;
  // The frames left that answer the hand or a new screen (kAnsweringFrames).
  int answering_ = 0;
  // The running scene has not been presented yet.
  bool newScene_ = false;
  // Where the pointer last moved with no button held, in this frame's events: the touches are asked
  // what lies there once a frame, however many motions came.
  std::optional<Vec2> hoverAt_;
  // For the frame log: how long the last draw() took to write the frame down, and to ready its
  // pictures.
  std::chrono::steady_clock::duration recording_{}, readying_{};
  // For the frame log: how far the last frame drawn moved from the picture before, or -1.
  float shift_ = -1.f;
};

}  // namespace engine
