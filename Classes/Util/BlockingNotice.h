#pragma once

#include <string>

#include "engine/base/MessageBox.h"
#include "engine/base/Scheduler.h"

// Shows a message box every few seconds for as long as the owner lives.
inline void StartBlockingNotice(const void* owner, std::string text) {
  constexpr float kInterval = 3.f;
  engine::Scheduler::instance().schedule(
      owner, "Error", kInterval,
      [text = std::move(text)](float) { engine::showMessageBox("提示", text); });
}
