#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// The game started again, with `variable` set, to find something out in a process of its own: it
// writes what it found to its output and ends.
struct Probe {
  pid_t child = -1;
  int out = -1;
};

std::optional<Probe> startProbe(const char* variable);
// What the probe wrote, once it has ended well; nothing when it failed, or did not end within
// `patience`, after which it is killed. Either way it is waited for, and its output closed.
std::optional<std::string> answerOf(const Probe& probe, std::chrono::milliseconds patience);

}  // namespace engine
