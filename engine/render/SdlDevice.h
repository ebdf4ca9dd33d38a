#pragma once

#include "engine/render/Device.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A device that hands every call to one of SDL's renderers, as it stands: its OpenGL renderer in a
// window or offscreen, or its software renderer over a surface. The renderer stays the caller's,
// and goes after this device; the pictures made and not destroyed go with the renderer.
class SdlDevice final : public Device {
 public:
  explicit SdlDevice(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlDevice() override;

  SDL_Renderer* renderer() const { return renderer_; }
  // The renderer's texture of one of this device's pictures.
  static SDL_Texture* textureOf(Picture* picture);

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
  int flush() override;
  int readPixels(const SDL_Rect* rect, std::uint32_t format, void* pixels, int pitch) override;
  void present() override;
  void* glFunction(const char* name) const override;
  int glBind(Picture* picture, float* across, float* down) override;
  int glUnbind(Picture* picture) override;

 private:
  struct Held;

  SDL_Renderer* renderer_;
  // The pictures made and not yet destroyed, the renderer's textures wrapped, in a list.
  Held* first_ = nullptr;
};

}  // namespace engine
