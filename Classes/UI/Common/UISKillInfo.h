#pragma once

#include "Classes/UI/Common/Tooltip.h"

// Explains a skill or a talent: ShowInfo(parent, name, description).
class UISKillInfo final : public TextTooltip<UISKillInfo> {
  SCREEN(UISKillInfo)
};
