#pragma once

#include <string>
#include <string_view>

#include "engine/base/MessageBox.h"
#include "engine/base/Scheduler.h"
#include "engine/text/Captions.h"

// Shows a notice of a fault that stays, a few seconds after it was found, in the player's
// language. The owner going away first cancels it.
inline void StartBlockingNotice(const void* owner, std::string_view captionKey,
                                engine::MessagePlace place = engine::MessagePlace::kCentre) {
  constexpr float kDelay = 3.f;
  // Once only: shown again every few seconds it kept covering the buttons that mend the fault.
  engine::Scheduler::instance().scheduleOnce(
      owner, "Error", kDelay, [key = std::string(captionKey), place](float) {
        // In the player's language: a fixed Chinese text told an English player nothing.
        engine::showMessageBox(engine::caption("notice.title"), engine::caption(key), place);
      });
}
