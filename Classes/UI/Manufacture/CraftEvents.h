#pragma once

#include <string_view>

// What the popups of manufacture tell the screen that lists the formulas.
namespace CraftEvents {

// The player has seen what a finished job made: the pieces that went into it are gone.
inline constexpr std::string_view kResultClosed = "CraftResultClosed";

}  // namespace CraftEvents
