#pragma once

#include "Classes/UI/Common/Screen.h"

// Covers a step of the transfer until its request is answered or has failed.
class UIWaiting final : public Dialog<UIWaiting> {
  SCREEN(UIWaiting)
 public:
  // False when a request is under way already, and no other may be sent.
  static bool Cover(Node* step) { return !Self() && Open(step); }
};
