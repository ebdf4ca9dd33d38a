#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Device.h"
#include "engine/render/soft/Raster.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

// A device that draws on the processor, into memory of its own: pictures and targets are ARGB8888
// words (soft::Image), and the window's picture is its surface, which keeps its pixels from one
// frame to the next, so that a present hands the screen only the boxes painted since the last
// (SDL_UpdateWindowSurfaceRects), or the whole window once its pixels may have gone.
class SoftDevice final : public Device {
 public:
  // Paints into the window's surface; throws nothing, but holds no target when the window has no
  // surface of 32-bit pixels (held()).
  explicit SoftDevice(SDL_Window* window);
  // Paints into a picture in memory of that size, in place of a window: for the tests.
  SoftDevice(int width, int height);
  ~SoftDevice() override;

  // Whether it has a target to paint into.
  bool held() const;
  // The window's pixels on the screen may be gone (it was uncovered, resized or shown again): the
  // next present hands the screen the whole window.
  void windowLost() { wholeLost_ = true; }
  // The boxes the last present handed the screen, in pixels from the window's top left.
  const std::vector<SDL_Rect>& presented() const { return presented_; }
  // The window's own target, for the tests: its pixels as painted.
  soft::Image windowImage() const;
  // A box of at least this many pixels is painted in bands.
  static constexpr long kBandedFrom = 8 * 1024;
  // The painters beside the game's thread, and the fewest rows a band has.
  static constexpr int kPainters = 2, kBandRows = 16;
  // How many boxes were painted in bands, for the tests.
  long bandedBoxes() const { return bandedBoxes_; }
  // How long a frame paints on the game's thread alone before its large boxes are shared with the
  // painters; the tests share them at once.
  static constexpr std::chrono::milliseconds kAloneFor{3};
  void setAloneFor(std::chrono::microseconds span) { aloneFor_ = span; }
  // Whether the frame to come answers nothing the player waits on (no tap, release or new
  // screen just before it): such a frame is in time for the screen painted alone well past
  // kAloneFor, and paints alone for up to kUnhurriedAlone before it shares. A dragged town's
  // frames run 3-5 ms on a busy machine, and sharing them cost the painters their wakes and spins
  // for a picture that came no sooner to the screen, the next one being 16 ms away.
  static constexpr std::chrono::milliseconds kUnhurriedAlone{8};
  void setUnhurried(bool unhurried) { unhurried_ = unhurried; }

  int describe(SDL_RendererInfo* info) const override;
  int outputSize(int* width, int* height) const override;
  Picture* makePicture(std::uint32_t format, int access, int width, int height) override;
  void destroy(Picture* picture) override;
  int pictureSize(Picture* picture, int* width, int* height) const override;
  int setPictureBlend(Picture* picture, int mode) override;
  int pictureBlend(Picture* picture, int* mode) const override;
  int setPictureFilter(Picture* picture, int scaleMode) override;
  int pictureFilter(Picture* picture, int* scaleMode) const override;
  int updatePicture(Picture* picture, const SDL_Rect* rect, const void* pixels, int pitch) override;
  bool takesPixels(Picture* picture) const override;
  void orderPixels(Picture* picture, void* pixels, std::size_t count) override;
  PixelOrder orderAhead() const override;
  int takePixels(Picture* picture, std::shared_ptr<void>&& pixels) override;
  int setTarget(Picture* picture) override;
  Picture* target() const override;
  int setDrawColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                   std::uint8_t alpha) override;
  int drawColor(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue,
                std::uint8_t* alpha) const override;
  int setDrawBlend(int mode) override;
  int drawBlend(int* mode) const override;
  int setClip(const SDL_Rect* rect) override;
  void clip(SDL_Rect* rect) const override;
  bool clipped() const override;
  int clear() override;
  int fillRect(const SDL_Rect* rect) override;
  int drawPoint(int x, int y) override;
  int copy(Picture* picture, const SDL_Rect* from, const SDL_Rect* to) override;
  int copyFlipped(Picture* picture, const SDL_Rect* from, const SDL_Rect* to) override;
  int drawTriangles(Picture* picture, const SDL_Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount) override;
  int flush() override { return 0; }
  int readPixels(const SDL_Rect* rect, std::uint32_t format, void* pixels, int pitch) override;
  void present() override;
  void* glFunction(const char*) const override { return nullptr; }
  int glBind(Picture*, float*, float*) override { return -1; }
  int glUnbind(Picture*) override { return -1; }

 private:
  struct Held;
  // A clip as SDL keeps it: whether it is on, and where.
  struct ClipState {
    bool on = false;
    int x = 0, y = 0, w = 0, h = 0;
  };

  soft::Image targetImage() const;
  // The clip in force within the target, in the kernels' terms.
  soft::Clip clipWithin(const soft::Image& image) const;
  // Notes that the window's pixels changed within the box (already within the window).
  void damage(const soft::Clip& box);
  int drawCopy(Picture* picture, const SDL_Rect* from, const SDL_Rect* to, bool flipped);
  // What paints a band of a box: the caller's own function, borrowed for the call that it is
  // handed to, where a std::function made of each call's function took a block of the heap, some
  // 170 a dragged frame.
  class BandPaint {
   public:
    // Not explicit: a call hands on its function as it is written.
    template <class Paint>
    BandPaint(const Paint& paint)
        : paint_(&paint), call_([](const void* what, const soft::Clip& band) {
            (*static_cast<const Paint*>(what))(band);
          }) {}
    void operator()(const soft::Clip& band) const { call_(paint_, band); }

   private:
    const void* paint_;
    void (*call_)(const void*, const soft::Clip&);
  };
  // Paints the box, which lies within the target: a large one in bands of rows at once, shared
  // between the game's thread and the device's own painters, so that a frame painting most of the
  // window (a screen's first, or the square's crowd) takes a fraction of the time. The kernels give
  // the same pixels whatever the clip.
  void paintBanded(const soft::Clip& box, const BandPaint& paint);
  // At a present: whether the next frame shares its large boxes from its start.
  void endFrame();

  SDL_Window* window_ = nullptr;
  // The window's surface as last asked for, and its size then: a new one holds nothing. Noted
  // wherever the window's pixels are asked for, the const calls too.
  mutable SDL_Surface* surface_ = nullptr;
  mutable int surfaceWidth_ = 0, surfaceHeight_ = 0;
  // In place of a window.
  std::vector<std::uint32_t> memory_;
  int memoryWidth_ = 0, memoryHeight_ = 0;

  Held* target_ = nullptr;
  std::uint8_t colour_[4] = {255, 255, 255, 255};
  int blend_ = 0;
  ClipState clip_;
  // The window's clip, kept while a picture is the target, as SDL keeps it.
  ClipState windowClip_;
  std::vector<Held*> pictures_;

  // The window's pixels changed since the last present, by cell of kCell pixels; and whether all
  // of it is to go to the screen.
  static constexpr int kCell = 16;
  std::vector<std::uint8_t> cells_;
  int columns_ = 0, rows_ = 0;
  mutable bool wholeLost_ = true;
  std::vector<SDL_Rect> presented_;
  // The pixels each triangle of the call being drawn may reach, kept with their room.
  std::vector<soft::Clip> reaches_;

  struct Painters;
  // The threads that paint bands beside the game's, started with the first large box.
  std::unique_ptr<Painters> painters_;
  long bandedBoxes_ = 0;
  // When the frame's painting began, since the last present, and whether its large boxes are
  // shared with the painters. A frame that shared and still painted this long is followed by one
  // that shares from its start, as the square's are, each about 10 ms shared.
  std::optional<std::chrono::steady_clock::time_point> paintingSince_;
  bool sharing_ = false;
  std::chrono::microseconds aloneFor_ = kAloneFor;
  bool unhurried_ = false;
  static constexpr std::chrono::milliseconds kStillHeavy{4};
  // What the rest of a box painted alone in a light frame may take before it is shared.
  static constexpr std::chrono::microseconds kWorthSharing{500};
};

}  // namespace engine
