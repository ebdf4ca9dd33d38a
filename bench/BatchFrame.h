#pragma once

#include "engine/scene/Director.h"

// Walks the scene and batches its quads, without rasterising them. Returns the number of batches.
inline int BatchFrame(engine::Canvas& canvas) {
  const engine::Rect stage{{}, engine::kStageSize};
  canvas.begin(stage, stage);
  engine::Director::instance().draw(canvas);
  canvas.end();
  return canvas.drawCalls();
}
