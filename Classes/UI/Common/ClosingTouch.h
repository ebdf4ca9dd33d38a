#pragma once

#include <string_view>

#include "Classes/UI/Common/DoubleTap.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

// Called as a screen that covered the town or another screen closes under a tap. For a moment it
// keeps every touch from what was beneath: the rest of a quick double tap on the button that
// closed it would otherwise press what lay under that button, as the bottom menu's Hotel under the
// square's Recall, or the hero list's back arrow under the gift screen's.
inline void HoldRestOfClosingTap() {
  static constexpr std::string_view kRestOfClosingTap = "restOfClosingTap";
  static constexpr int kAboveEveryScreen = 100'000;
  engine::Node* scene = engine::Director::instance().runningScene();
  if (!scene) return;
  engine::Node* holder = scene->addChild(engine::make<engine::Node>(), kAboveEveryScreen);
  holder->setTouchHandler({.began = [](const engine::Touch&) { return true; }, .modal = true});
  holder->scheduleOnce(kRestOfClosingTap, kDoubleTapInterval,
                       [holder] { holder->removeFromParent(); });
}
