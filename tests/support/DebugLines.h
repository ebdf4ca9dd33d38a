#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

// Every line the log is given while `heard` runs, the debug lines among them; the log is
// listened to for as long as this lives and left quiet and unheard after.
class DebugLines {
 public:
  DebugLines() {
    engine::Log::setObserver([this](auto, std::string_view line) { lines_.emplace_back(line); });
  }
  ~DebugLines() {
    engine::Log::setObserver(nullptr);
    engine::Log::setVerbose(false);
  }
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;

  template <typename Run>
  const std::vector<std::string>& heard(Run&& run) {
    lines_.clear();
    engine::Log::setVerbose(true);
    run();
    engine::Log::setVerbose(false);
    return lines_;
  }

 private:
  std::vector<std::string> lines_;
};
