#pragma once

#include "Classes/UI/Common/Screen.h"

// Draws a trail and a few sparks under the finger. It takes no touches itself.
class UITouchEffectLayer final : public Screen<UITouchEffectLayer> {
  SCREEN(UITouchEffectLayer)
 public:
  // Its z-order and tag in a scene: above everything.
  static constexpr int kLayer = 9999992;
  // The z-orders and tags of its two children.
  static constexpr int kTrailLayer = 11;
  static constexpr int kSparksLayer = 22;

  static void AddTo(Node* scene) { scene->addChild(createNode(), kLayer, kLayer); }

 private:
  void Entered() override;
  void Begin();
  void Follow();
  void End();

  Node* trail_ = nullptr;
  Node* sparks_ = nullptr;
};
