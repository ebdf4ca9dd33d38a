#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include "engine/app/Probe.h"

using namespace engine;

namespace {

enum class Acts {
  Answers,
  FailsAfterAnswering,
  Crashes,
  Hangs,
  HangsAfterAnswering,
  ClosesAndHangs,
  Stops,
  TalksOnAndOn
};

// A child that plays a probe, doing only what a forked child of a threaded process may.
Probe played(Acts acts) {
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    const char answer[] = "processor\n";
    const auto say = [&] { (void)!write(out[1], answer, sizeof answer - 1); };
    switch (acts) {
      case Acts::Answers: say(); _exit(0);
      case Acts::FailsAfterAnswering: say(); _exit(3);
      case Acts::Crashes: raise(SIGSEGV); _exit(0);
      case Acts::Hangs:
        for (;;) pause();
      case Acts::HangsAfterAnswering:
        say();
        for (;;) pause();
      case Acts::ClosesAndHangs:
        say();
        close(out[1]);
        for (;;) pause();
      case Acts::Stops: raise(SIGSTOP); _exit(0);
      case Acts::TalksOnAndOn:
        for (;;) say();
    }
    _exit(0);
  }
  close(out[1]);
  return {child, out[0]};
}

}  // namespace

// Only a probe that answers and ends well is heard; one that hangs, stops or talks on is given its
// time and no more, and is killed and waited for.
TEST(Probe, OnlyAnAnswerThatEndsWellIsHeardAndNoProbeIsWaitedForLong) {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds kPatience{400};
  const struct {
    Acts acts;
    const char* name;
    bool heard;
  } cases[] = {
      {Acts::Answers, "answers", true},
      {Acts::FailsAfterAnswering, "fails after answering", false},
      {Acts::Crashes, "crashes", false},
      {Acts::Hangs, "hangs", false},
      {Acts::HangsAfterAnswering, "hangs after answering", false},
      {Acts::ClosesAndHangs, "closes its output and hangs", false},
      {Acts::Stops, "stops", false},
      {Acts::TalksOnAndOn, "talks on and on", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const Probe probe = played(each.acts);
    ASSERT_GT(probe.child, 0);
    const auto began = Clock::now();
    const std::optional<std::string> told = answerOf(probe, kPatience);
    EXPECT_LT(Clock::now() - began, kPatience + std::chrono::milliseconds(600));
    EXPECT_EQ(told.has_value(), each.heard);
    EXPECT_EQ(told.value_or(""), each.heard ? "processor\n" : "");
    // Waited for: nothing of it is left.
    int status = 0;
    EXPECT_EQ(waitpid(probe.child, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
  }
}
