#pragma once

#include "Classes/UI/Common/Flourish.h"

// The banner of a followed battle that has been lost.
class UIFail final : public Flourish<UIFail> {
  SCREEN(UIFail)
};
