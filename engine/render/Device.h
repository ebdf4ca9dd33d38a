#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Rect;
struct SDL_RendererInfo;
struct SDL_Vertex;

namespace engine {

class Device;

// A picture a device holds: pixels that quads are drawn from, or a target painted into, or both.
// Made and destroyed by its device, which every call about it goes through.
class Picture {
 public:
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  Device& device() const { return *device_; }

 protected:
  explicit Picture(Device& device) : device_(&device) {}
  ~Picture() = default;

 private:
  Device* device_;
};

// Destroys a picture through its own device; nothing for none.
void destroyPicture(Picture* picture);

// What the canvas, its pictures and the window paint through: a target (the window's own, or a
// picture's), the colour and blending that clears and fills take, a clip, and quads of pictures.
// The calls keep SDL's renderer's meanings, so that a device that forwards to it paints the same
// pixels: results are 0 for done and negative for refused, modes and formats are SDL's values
// (SDL_BlendMode, SDL_ScaleMode, SDL_PIXELFORMAT_*, SDL_TEXTUREACCESS_*), and rectangles are in
// pixels from the target's top left.
class Device {
 public:
  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  // Its name and what it can do, as SDL_GetRendererInfo tells them.
  virtual int describe(SDL_RendererInfo* info) const = 0;
  // The size of the target painted into now.
  virtual int outputSize(int* width, int* height) const = 0;

  virtual Picture* makePicture(std::uint32_t format, int access, int width, int height) = 0;
  virtual void destroy(Picture* picture) = 0;
  virtual int pictureSize(Picture* picture, int* width, int* height) const = 0;
  virtual int setPictureBlend(Picture* picture, int mode) = 0;
  virtual int pictureBlend(Picture* picture, int* mode) const = 0;
  virtual int setPictureFilter(Picture* picture, int scaleMode) = 0;
  virtual int pictureFilter(Picture* picture, int* scaleMode) const = 0;
  // Writes rows of pixels, in the format the picture was made with, into that part of it (all of
  // it for none).
  virtual int updatePicture(Picture* picture, const SDL_Rect* rect, const void* pixels,
                            int pitch) = 0;

  // Whether the device keeps this picture's pixels as plain memory that it can take over from its
  // caller (takePixels), rather than copying them into storage of its own; false on a device whose
  // pictures live elsewhere, which updatePicture alone fills.
  virtual bool takesPixels(Picture*) const { return false; }
  // For a picture it takesPixels of: puts `count` pixels, in the format the picture was made with,
  // into the order the device keeps them in, where they lie.
  virtual void orderPixels(Picture*, void* /*pixels*/, std::size_t /*count*/) {}
  // The same order as a plain function that any thread may run on pixels before they come here,
  // and that puts pixels so ordered back as they were; none where the device has no such order.
  using PixelOrder = void (*)(void* pixels, std::size_t count);
  virtual PixelOrder orderAhead() const { return nullptr; }
  // For a picture it takesPixels of: the whole picture's pixels, put in order by orderPixels, top
  // row first and no gaps between rows, are its own from now on, in place of what it held; the
  // pointer goes (and its owner with it) when the picture does.
  virtual int takePixels(Picture*, std::shared_ptr<void>&& /*pixels*/) { return -1; }

  // Paints into the picture from now on; none is the device's own target, the window.
  virtual int setTarget(Picture* picture) = 0;
  virtual Picture* target() const = 0;
  virtual int setDrawColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                           std::uint8_t alpha) = 0;
  virtual int drawColor(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue,
                        std::uint8_t* alpha) const = 0;
  virtual int setDrawBlend(int mode) = 0;
  virtual int drawBlend(int* mode) const = 0;
  // None clips nothing.
  virtual int setClip(const SDL_Rect* rect) = 0;
  virtual void clip(SDL_Rect* rect) const = 0;
  virtual bool clipped() const = 0;

  // Clears the whole target, clip or none, to the draw colour.
  virtual int clear() = 0;
  virtual int fillRect(const SDL_Rect* rect) = 0;
  virtual int drawPoint(int x, int y) = 0;
  // Copies a part of the picture (all of it for none) over a part of the target, stretched to fit.
  virtual int copy(Picture* picture, const SDL_Rect* from, const SDL_Rect* to) = 0;
  // As copy, turned upside down.
  virtual int copyFlipped(Picture* picture, const SDL_Rect* from, const SDL_Rect* to) = 0;
  // Triangles of the picture, or of flat colour for none, as SDL_RenderGeometry takes them.
  virtual int drawTriangles(Picture* picture, const SDL_Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) = 0;
  // Hands what it was given so far on to be painted.
  virtual int flush() = 0;
  virtual int readPixels(const SDL_Rect* rect, std::uint32_t format, void* pixels, int pitch) = 0;
  // Shows the target on the screen.
  virtual void present() = 0;

  // An OpenGL device's own functions, by name; none on any other device.
  virtual void* glFunction(const char* name) const = 0;
  // Binds the picture's texture, as SDL_GL_BindTexture does, and unbinds it again.
  virtual int glBind(Picture* picture, float* across, float* down) = 0;
  virtual int glUnbind(Picture* picture) = 0;
};

inline void destroyPicture(Picture* picture) {
  if (picture) picture->device().destroy(picture);
}

}  // namespace engine
