#pragma once

// The events by which the screens tell one another what happened, and the number each carries.
// What the town announces is in StateEvent (Classes/Data/DataManager.h); the touches are the
// engine's (engine::TouchDispatcher).
namespace ScreenEvent {

// A full-screen view has opened (1) or closed (0). The frame beside the stage follows it.
inline constexpr const char* kFullScreen = "UIMsg";

}  // namespace ScreenEvent
