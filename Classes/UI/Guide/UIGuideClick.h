#pragma once

#include "Classes/UI/Common/Screen.h"

// The glowing rim of a tutorial step's hole, and the arrow that points at it.
class UIGuideClick final : public Screen<UIGuideClick> {
  SCREEN(UIGuideClick)
 public:
  // Tags a step, and cuts its child of tag 1 out of the darkening, which is its child of tag 0.
  static void CreateClickRect(Node* step, int tag);

  void ShowArrow() { playTimeline("Default Timeline"); }
  void PointAt(const Rect& hole);

 private:
  void Bind(Binder& b) override;

  Node* mRim = nullptr;
  Node* mArrow = nullptr;
};

// Makes a screen's child of tag 1 the stencil of its clipping child of tag 0, if it has both.
void UseStencil(Node& screen, bool inverted);
