#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Node.h"

// What a question does when the player says yes, given by whoever asked it. The town runs on
// behind a dialog and may close the screen that asked: the work then does not run, since it
// would reach a screen that is gone.
//
//   UIHeroFire::Ask(this, hero, YesAction(this, [this, id = hero->ID()] { Dismiss(id); }));
class YesAction {
 public:
  YesAction() = default;
  YesAction(engine::Node* asker, std::function<void()> work)
      : asker_(asker), work_(std::move(work)) {}

  // Runs the work if the asker is still open. False when nothing ran.
  bool Run() const {
    if (!work_ || !asker_.running()) return false;
    work_();
    return true;
  }

 private:
  engine::Weak<engine::Node> asker_;
  std::function<void()> work_;
};
