#pragma once

#include "Classes/UI/Common/Screen.h"

// The shimmer over the fountain, which the HUD shows while the plaza's membership runs.
class UIPlazaEffect final : public Screen<UIPlazaEffect> {
  SCREEN(UIPlazaEffect)
};
