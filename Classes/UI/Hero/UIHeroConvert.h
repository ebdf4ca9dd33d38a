#pragma once

#include "Classes/UI/Common/Screen.h"

// The tag on a special adventurer in the collection book. Its timelines show "step1" (it can be
// invited), "step2" (too few invitations) or "step3" (nothing).
class UIHeroConvert final : public Screen<UIHeroConvert> {
  SCREEN(UIHeroConvert)
};
