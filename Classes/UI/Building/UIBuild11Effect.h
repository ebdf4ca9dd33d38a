#pragma once

#include "Classes/UI/Common/Screen.h"

// The light around the star on the magic association's tower.
class UIBuild11Effect final : public Screen<UIBuild11Effect> {
  SCREEN(UIBuild11Effect)
};
