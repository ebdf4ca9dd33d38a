#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Normal, Add };

// Where and how a node draws: its points to the stage, and the colour that everything it draws is
// multiplied by.
struct Pen {
  Transform transform;
  Color tint;
  Blend blend = Blend::Normal;
};

// A part of a texture in fractions of its size, measured from its top left corner.
struct TextureRegion {
  float left = 0.f, top = 0.f, right = 1.f, bottom = 1.f;
};

// Draws textured quads, one call to the renderer for each run that shares a texture.
class Canvas {
 public:
  // Without a renderer it batches and then draws nothing, which is what the benchmarks measure.
  explicit Canvas(SDL_Renderer* renderer = nullptr) : renderer_(renderer) {}

  // Starts a frame that shows `stage` in `viewport`, in pixels from the target's top left.
  void begin(const Rect& stage, const Rect& viewport);
  void end();

  float pixelsPerPoint() const { return toPixels_.a; }
  // The nearest stage point that lies on a pixel's corner.
  Vec2 snap(Vec2 point) const;

  void draw(Texture& texture, const Pen& pen, const Rect& rect, const TextureRegion& region = {});
  // Stretches the middle and keeps the texture's insets, which shrink when there is no room.
  void drawNineSlice(Texture& texture, const Pen& pen, const Rect& rect);
  void fill(const Pen& pen, const Rect& rect);
  // Stage corners in the order bottom left, bottom right, top right, top left. No texture gives a
  // flat colour.
  void drawQuad(Texture* texture, const std::array<Vec2, 4>& corners, const TextureRegion& region,
                Color tint, Blend blend);

  // Limits drawing to a stage rectangle within the present limit.
  void pushClip(const Rect& rect);
  void popClip();
  const Rect& clip() const { return clips_.back(); }

  int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
  };
  struct Batch {
    bool operator==(const Batch&) const = default;

    Texture* texture = nullptr;
    int reduction = 0;
    Blend blend = Blend::Normal;
  };

  void flush();
  void applyClip();

  SDL_Renderer* renderer_;
  Transform toPixels_;
  std::vector<Rect> clips_;
  Batch batch_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
};

}  // namespace engine
