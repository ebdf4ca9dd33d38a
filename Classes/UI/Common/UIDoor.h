#pragma once

#include "Classes/UI/Common/Screen.h"

// The pennant over the town's gate. Its place is the foot of the pole.
class UIDoor final : public Screen<UIDoor> {
  SCREEN(UIDoor)
};
