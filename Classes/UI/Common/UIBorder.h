#pragma once

#include "Classes/UI/Common/Screen.h"

// Frames a wide window while any full-screen view is open.
class UIBorder final : public Screen<UIBorder> {
  SCREEN(UIBorder)
 public:
  // Its z-order and tag in the main scene.
  static constexpr int kLayer = 9999990;

  ~UIBorder() override;

 private:
  void Loaded() override { setVisible(false); }
  void Entered() override;

  int openViews_ = 0;
};
