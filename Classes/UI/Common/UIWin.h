#pragma once

#include "Classes/UI/Common/Flourish.h"

// The banner of a followed battle that has been won.
class UIWin final : public Flourish<UIWin> {
  SCREEN(UIWin)
};
