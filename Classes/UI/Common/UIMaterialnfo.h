#pragma once

#include "Classes/UI/Common/Tooltip.h"

// Explains a material, or anything else in a few lines: ShowInfo(parent, title, text).
class UIMaterialnfo final : public TextTooltip<UIMaterialnfo> {
  SCREEN(UIMaterialnfo)
};
