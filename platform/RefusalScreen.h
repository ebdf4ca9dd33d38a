#pragma once

#include "engine/base/Geometry.h"
#include "engine/layout/MessageView.h"
#include "engine/scene/Node.h"

namespace engine {
class Window;
}
#include "platform/Failure.h"

namespace platform {

// The refusal of a start as the game's own notice, in the refusal's language, over the title's
// backdrop, on a scene that takes over at the next frame. Nothing in the data folder is read or
// written. Once the player has dismissed the notice, it has no parent.
engine::Ref<engine::MessageView> showRefusal(const Refusal& refusal);

// Shows it in a window of the game's own until the player dismisses it or closes the window.
// False when no window or renderer could be made.
bool showRefusalInWindow(const Refusal& refusal, engine::Size windowSize);

// Shows what the game's end could not do in the game's own window, before it closes, until the
// player dismisses it or closes the window again; the terminal that started the game reads it
// too. The window is put back on the screen if it was minimised, and its picture let go.
void tellBeforeClosing(const Refusal& refusal, engine::Window& window);

}  // namespace platform
