#pragma once

#include <SDL.h>

#include "bench/Runs.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

// A canvas on SDL's software renderer, drawing into a 1280x720 picture in memory. A picture first
// drawn is decoded on the decoder's threads where it was asked for ahead, which the frame waits
// for, and otherwise on the benchmark's own thread as it is painted; uploading it and rasterising
// what the canvas paints happen on the benchmark's own thread. The benchmarks that draw measure the
// CPU time of the whole process, so that all of it counts, but for the saves'
// (LateTownFrameWithSave, SaveLateTown), which time by the clock. A window with a graphics driver
// moves the rasterising off the processor, and Mesa's llvmpipe spreads it over threads, so these
// figures are not what a window costs: tools/window-cost measures that.
struct BenchTarget {
  BenchTarget()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        device(renderer),
        canvas(&device) {}
  ~BenchTarget() {
    engine::Texture::releaseAll();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  engine::SdlDevice device;
  engine::Canvas canvas;
};

inline BenchTarget& TheBenchTarget() {
  static BenchTarget target;
  return target;
}

// The canvas that paints frame after frame into that picture, as a window's does: where a frame is
// like the one before, it paints what changed alone, or copies what stayed still.
inline engine::Canvas& BenchCanvas() {
  return TheBenchTarget().canvas;
}

// A canvas on the same renderer that has painted nothing: its first frame is painted whole, every
// quad not under opaque art rasterised, with nothing copied from a picture kept of an earlier frame
// and nothing left as an earlier frame painted it. The pictures already on the renderer stay there.
// For one frame it makes no texture of its own (the still layer and the picture of the whole come
// from a second frame on), so one may be made for each frame timed.
inline engine::Canvas FreshCanvas() {
  return engine::Canvas(&TheBenchTarget().device);
}

// Draws a frame of the scene into the canvas's picture, and paints it whether it changed or not;
// where little changed, the canvas paints that part alone, as it does in a window.
inline void PaintFrame(engine::Canvas& canvas, const engine::Rect& stage) {
  canvas.begin(stage, {{}, stage.size * (engine::kStageSize.height / stage.size.height)});
  engine::Director::instance().draw(canvas);
  canvas.end();
  canvas.paint();
}

// Walks the scene, batches its quads and rasterises them. Returns the number of batches.
inline int BatchFrame(engine::Canvas& canvas) {
  PaintFrame(canvas, engine::Director::instance().visibleRect());
  return canvas.drawCalls();
}
