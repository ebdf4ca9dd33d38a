#include "engine/app/Probe.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

namespace engine {
namespace {

// More than any answer; a probe that goes on writing is not listened to for ever.
constexpr std::size_t kLongestAnswer = 4096;

}  // namespace

std::optional<Probe> startProbe(const char* variable) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> variables{std::string(variable) + "=1"};
  for (char** each = environ; *each; ++each) variables.emplace_back(*each);
  std::vector<char*> environment;
  environment.reserve(variables.size() + 1);
  for (std::string& each : variables) environment.push_back(each.data());
  environment.push_back(nullptr);
  char program[] = "/proc/self/exe";
  char* arguments[] = {program, nullptr};
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  return Probe{child, out[0]};
}

// A probe that hung (a driver that never answered, a process stopped) kept the window black and
// deaf to the player's closing it: it is given so long, and no longer.
std::optional<std::string> answerOf(const Probe& probe, std::chrono::milliseconds patience) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + patience;
  const auto left = [&] {
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(rest.count(), 0));
  };
  std::string told;
  bool ended = false;
  while (!ended && told.size() <= kLongestAnswer) {
    pollfd readable{probe.out, POLLIN, 0};
    const int ready = poll(&readable, 1, left());
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[256];
    const ssize_t got = read(probe.out, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got > 0) {
      told.append(buffer, static_cast<std::size_t>(got));
    } else {
      ended = true;
    }
  }
  close(probe.out);
  int status = 0;
  pid_t waited = waitpid(probe.child, &status, WNOHANG);
  // Its output closed, it may still linger on its way out.
  while (ended && waited == 0 && left() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    waited = waitpid(probe.child, &status, WNOHANG);
  }
  if (waited == 0) {
    kill(probe.child, SIGKILL);
    while (waitpid(probe.child, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
  }
  if (!ended || waited != probe.child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return told;
}

}  // namespace engine
