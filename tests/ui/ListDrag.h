#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"

// A finger's stroke over a list: `frames` moves of `step` points each (up the screen for more, or
// to the right for a list dragged sideways).
struct ListStroke {
  const char* what;
  float step;
  int frames;
};

// Drags `list` by a finger pressed on its middle, stroke by stroke, then holds it there for ten
// frames and lets go for ten more. `along` is the way the finger moves, up the screen or across it.
// `moved` is told each move's count (from 1) before the frame that shows it, so that a row may
// change in the midst of the drag; `frame` draws and checks a frame.
inline void DragList(engine::ScrollView& list, std::initializer_list<ListStroke> strokes,
                     const std::function<void(int)>& moved,
                     const std::function<void(const char*)>& frame,
                     engine::Vec2 along = {0.f, 1.f}) {
  engine::Vec2 finger = list.stageBox().center();
  engine::Director::instance().touchBegan(finger);
  int moves = 0;
  for (const ListStroke& stroke : strokes) {
    for (int i = 0; i < stroke.frames; ++i) {
      finger = finger + along * stroke.step;
      engine::Director::instance().touches().move(finger);
      moved(++moves);
      frame(stroke.what);
    }
  }
  for (int i = 0; i < 10; ++i) frame("held");
  engine::Director::instance().touches().end(finger);
  for (int i = 0; i < 10; ++i) frame("let go");
}
