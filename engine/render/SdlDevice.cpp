/*
 * Forwards the engine's drawing calls to a single SDL_Renderer and hands SDL's result codes back
 * as they come. Each texture made here is wrapped in a node that callers hold as a Picture; the
 * node names its texture, and the texture's user data names the node, so either leads to the
 * other. The live nodes form a list that the destructor frees. Triangle drawing is the one call
 * that may change what it was given before SDL sees it.
 */
#include "engine/render/SdlDevice.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Pictures are cast down to this type unchecked, so one made by another kind of device must not be
// passed in.
struct SdlDevice::Held final : Picture {
  Held(Device& device, SDL_Texture* texture) : Picture(device), texture(texture) {}

  SDL_Texture* texture;
  // New pictures go in at the front, so this points to the next newer one and is null for the
  // newest. With A made and then B, first_ is B, B's after is A and A's before is B.
  Held* before = nullptr;
  Held* after = nullptr;
};

namespace {

// Null stays null, which SDL reads as the window in setTarget and as untextured in drawTriangles.
// textureOf itself reads through its pointer and must not get null.
SDL_Texture* textureIn(Picture* picture) {
  return picture ? SdlDevice::textureOf(picture) : nullptr;
}

}  // namespace

SdlDevice::~SdlDevice() {
  // Comes before the loop, which deletes nodes without unlinking them: a destroy after it would
  // reach into freed neighbours.
  Texture::releaseOn(*this);
  // The rest of their textures are the renderer's, and go with it.
  while (first_) delete std::exchange(first_, first_->after);
}

SDL_Texture* SdlDevice::textureOf(Picture* picture) {
  return static_cast<Held*>(picture)->texture;
}

int SdlDevice::describe(SDL_RendererInfo* info) const {
  return SDL_GetRendererInfo(renderer_, info);
}

int SdlDevice::outputSize(int* width, int* height) const {
  return SDL_GetRendererOutputSize(renderer_, width, height);
}

Picture* SdlDevice::makePicture(std::uint32_t format, int access, int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, access, width, height);
  if (!texture) return nullptr;
  auto* held = new Held(*this, texture);
  held->after = first_;
  if (first_) first_->before = held;
  first_ = held;
  // So that the target SDL names is known again as the picture.
  SDL_SetTextureUserData(texture, held);
  return held;
}

// Takes a picture made here and not yet destroyed, never null. If its texture is the current
// target, SDL goes back to the window.
void SdlDevice::destroy(Picture* picture) {
  auto* held = static_cast<Held*>(picture);
  SDL_DestroyTexture(held->texture);
  if (held->before) held->before->after = held->after;
  if (held->after) held->after->before = held->before;
  if (first_ == held) first_ = held->after;
  delete held;
}

int SdlDevice::pictureSize(Picture* picture, int* width, int* height) const {
  return SDL_QueryTexture(textureIn(picture), nullptr, nullptr, width, height);
}

int SdlDevice::setPictureBlend(Picture* picture, int mode) {
  return SDL_SetTextureBlendMode(textureIn(picture), static_cast<SDL_BlendMode>(mode));
}

int SdlDevice::pictureBlend(Picture* picture, int* mode) const {
  // SDL writes through its own enum type, hence the local. It starts from the caller's value, so a
  // call that fails before writing leaves that value, which must therefore be set beforehand.
  SDL_BlendMode blend = static_cast<SDL_BlendMode>(*mode);
  const int result = SDL_GetTextureBlendMode(textureIn(picture), &blend);
  *mode = blend;
  return result;
}

int SdlDevice::setPictureFilter(Picture* picture, int scaleMode) {
  return SDL_SetTextureScaleMode(textureIn(picture), static_cast<SDL_ScaleMode>(scaleMode));
}

int SdlDevice::pictureFilter(Picture* picture, int* scaleMode) const {
  SDL_ScaleMode filter = static_cast<SDL_ScaleMode>(*scaleMode);
  const int result = SDL_GetTextureScaleMode(textureIn(picture), &filter);
  *scaleMode = filter;
  return result;
}

int SdlDevice::updatePicture(Picture* picture, const SDL_Rect* rect, const void* pixels,
                             int pitch) {
  return SDL_UpdateTexture(textureIn(picture), rect, pixels, pitch);
}

int SdlDevice::setTarget(Picture* picture) {
  return SDL_SetRenderTarget(renderer_, textureIn(picture));
}

Picture* SdlDevice::target() const {
  SDL_Texture* texture = SDL_GetRenderTarget(renderer_);
  // A texture not made by makePicture carries no user data, and so comes back as null, just as the
  // window does.
  return texture ? static_cast<Held*>(SDL_GetTextureUserData(texture)) : nullptr;
}

int SdlDevice::setDrawColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                            std::uint8_t alpha) {
  return SDL_SetRenderDrawColor(renderer_, red, green, blue, alpha);
}

int SdlDevice::drawColor(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue,
                         std::uint8_t* alpha) const {
  return SDL_GetRenderDrawColor(renderer_, red, green, blue, alpha);
}

int SdlDevice::setDrawBlend(int mode) {
  return SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(mode));
}

int SdlDevice::drawBlend(int* mode) const {
  SDL_BlendMode blend = static_cast<SDL_BlendMode>(*mode);
  const int result = SDL_GetRenderDrawBlendMode(renderer_, &blend);
  *mode = blend;
  return result;
}

int SdlDevice::setClip(const SDL_Rect* rect) {
  return SDL_RenderSetClipRect(renderer_, rect);
}

// With clipping off SDL gives an empty rectangle, so only clipped() tells that from a clip that
// lets nothing through.
void SdlDevice::clip(SDL_Rect* rect) const {
  SDL_RenderGetClipRect(renderer_, rect);
}

bool SdlDevice::clipped() const {
  return SDL_RenderIsClipEnabled(renderer_);
}

int SdlDevice::clear() {
  return SDL_RenderClear(renderer_);
}

int SdlDevice::fillRect(const SDL_Rect* rect) {
  return SDL_RenderFillRect(renderer_, rect);
}

int SdlDevice::drawPoint(int x, int y) {
  return SDL_RenderDrawPoint(renderer_, x, y);
}

int SdlDevice::copy(Picture* picture, const SDL_Rect* from, const SDL_Rect* to) {
  return SDL_RenderCopy(renderer_, textureIn(picture), from, to);
}

int SdlDevice::copyFlipped(Picture* picture, const SDL_Rect* from, const SDL_Rect* to) {
  return SDL_RenderCopyEx(renderer_, textureIn(picture), from, to, 0., nullptr, SDL_FLIP_VERTICAL);
}

int SdlDevice::drawTriangles(Picture* picture, const SDL_Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
  SDL_Texture* texture = textureIn(picture);
  // SDL refuses the whole call where a texture coordinate lies outside 0..1, and the canvas's sums
  // leave some a few millionths past an edge (a dialog's pieces as it grows in), which went
  // missing from those frames: held to the edge, they sample the texels they did.
  const auto outside = [](const SDL_Vertex& each) {
    const SDL_FPoint at = each.tex_coord;
    return at.x < 0.f || at.y < 0.f || at.x > 1.f || at.y > 1.f;
  };
  // Untextured triangles sample nothing, so their coordinates are left alone.
  if (texture && vertexCount > 0 && std::any_of(vertices, vertices + vertexCount, outside)) {
    // The caller's vertices are const, so a copy is changed. Its order is kept and the indices
    // still fit; 1.000003 becomes 1, while 0.4 stays.
    std::vector<SDL_Vertex> held(vertices, vertices + vertexCount);
    for (SDL_Vertex& each : held) {
      each.tex_coord = {std::clamp(each.tex_coord.x, 0.f, 1.f),
                        std::clamp(each.tex_coord.y, 0.f, 1.f)};
    }
    return SDL_RenderGeometry(renderer_, texture, held.data(), vertexCount, indices, indexCount);
  }
  return SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
}

// SDL may batch its commands; those queued must go out before OpenGL is called directly, or the
// two run out of order.
int SdlDevice::flush() {
  return SDL_RenderFlush(renderer_);
}

int SdlDevice::readPixels(const SDL_Rect* rect, std::uint32_t format, void* pixels, int pitch) {
  return SDL_RenderReadPixels(renderer_, rect, format, pixels, pitch);
}

void SdlDevice::present() {
  SDL_RenderPresent(renderer_);
}

void* SdlDevice::glFunction(const char* name) const {
  return SDL_GL_GetProcAddress(name);
}

int SdlDevice::glBind(Picture* picture, float* across, float* down) {
  return SDL_GL_BindTexture(textureIn(picture), across, down);
}

int SdlDevice::glUnbind(Picture* picture) {
  return SDL_GL_UnbindTexture(textureIn(picture));
}

}  // namespace engine
