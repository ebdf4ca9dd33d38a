#pragma once

#include "Classes/UI/Common/Screen.h"

// The bubble over the town hall's button while a promotion is waiting.
class UITownClassCompleteTip final : public Screen<UITownClassCompleteTip> {
  SCREEN(UITownClassCompleteTip)
};
