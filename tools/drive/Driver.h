#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Window.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "platform/Application.h"
#include "tests/support/TempFolder.h"

namespace drive {

// A command that could not be carried out, or an expectation that was not met.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real game without a window, on virtual time, played by the commands of docs/testing.md.
class Driver {
 public:
  enum class Town { None, Mid, Late };

  struct Options {
    // Empty for a temporary folder.
    std::filesystem::path dataFolder{};
    std::optional<int> language{};
    engine::Size size{1280, 720};
    std::uint64_t seed = 1;
    // Seconds since 1970; the real time when not given.
    std::optional<std::int64_t> time{};
    Town town = Town::None;
    bool noServer = false;
    // Another game server in place of the game's own, which is then not started.
    std::string serverUrl{};
    bool realNameForm = false;
  };

  explicit Driver(Options options);
  ~Driver();

  // Runs the commands, one a line. Throws a Failure that names the line and the open screens.
  void run(std::string_view script);

  void frame();
  // A frame as the window runs it, on the wall clock's time: the replies that have come by its
  // step, or from the embedded server within the wait given, are taken, and those still on their
  // way are not waited for.
  void windowFrame(
      std::chrono::milliseconds embeddedAnswers = platform::Application::kEmbeddedAnswers);
  void wait(float seconds);
  // Moves the wall clock on without running the frames between.
  void skip(double seconds) { now_ = now_ + seconds; }
  void screenshot(const std::string& path);

  // Shows a layout alone on a fresh scene, and lets its opening movement finish.
  void showAlone(const std::string& layout);

  // The missing assets and binding errors logged since the last call.
  std::vector<std::string> takeAssetFaults();

  platform::Application& application() { return *application_; }
  engine::Size size() const { return options_.size; }
  Town town() const { return options_.town; }

 private:
  class Command;

  void execute(Command& command);
  void tap(Command& command);
  void tapNode(engine::Node& node, const std::string& name);
  void pressKey(const std::string& name);
  void touchDown(engine::Vec2 point);
  void touchUp(engine::Vec2 point);
  void drag(engine::Vec2 from, engine::Vec2 to);
  void type(const std::string& text);
  void waitUntil(const std::string& className, bool open, float patience);
  void waitUntilEnabled(const std::string& name, int index);
  void monkey(int moves);

  Options options_;
  std::optional<TempFolder> scratch_;
  std::atomic<double> now_;
  std::vector<std::string> assetFaults_;
  std::optional<engine::Window> window_;
  std::optional<platform::Application> application_;
  engine::Random monkeyRandom_;
};

}  // namespace drive
