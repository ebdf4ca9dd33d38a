// brackenholt: the game.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/StandardStreams.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "platform/Application.h"
#include "platform/Failure.h"
#include "platform/RefusalScreen.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60;
// How much time passes with each turn of the loop while a minimised game is closing.
constexpr float kClosingStep = 0.1f;

void play(const platform::Application::Options& options, engine::Size windowSize, bool sizeGiven) {
  // The window opens only once the data folder is ours, and closes only after the scene has ended.
  std::optional<engine::Window> window;
  engine::Window::askHowOpenGlDrawsAhead();
  platform::Application app(options);
  window.emplace(engine::Window::Options{"Brackenholt", windowSize});
  if (const auto shrunk = window->shrunkTo(); shrunk && sizeGiven)
    platform::tellTerminal(fmt::format("a {}x{} window does not fit the screen; it opens at {}x{}",
                                       windowSize.width, windowSize.height, shrunk->width,
                                       shrunk->height));
  // Closing the terminal that started the game saves it, like closing its window.
  if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
    std::signal(SIGHUP, SIG_IGN);
  engine::Audio::instance().open();
  app.launch(window->pixelSize());
  window->setIcon("window_icon.png");

  bool minimised = false;
  window->onMinimised = [&] {
    minimised = true;
    app.enterBackground();
  };
  window->onRestored = [&] {
    minimised = false;
    app.enterForeground();
  };
  window->onCloseRequested = [&] {
    app.requestExit();
    // The town saves on its way to the title screen, which nobody needs to see: the window holds
    // its last picture until the last save is known to be on disk, or the player has read why not.
    window->holdPicture();
  };

  window->run(kFrameSeconds, [&] {
    if (app.finished()) return window->quit();
    if (minimised && !app.exiting()) return;
    app.takeReplies();
    // A minimised window runs no frames, and the town needs some to save.
    if (minimised) engine::Director::instance().step(kClosingStep);
  });
  // The last save, written before the game's window goes. Where it could not be written, the
  // player reads so in that window before it closes, where the notice came after the window had
  // gone, in a window of its own or only on the terminal.
  if (const std::optional<platform::Refusal> unsaved = app.closeDown()) {
    platform::tellBeforeClosing(*unsaved, *window);
  }
}

std::string checkUrl(const std::string& url) {
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  return isWeb ? "" : "the address must begin with http:// or https://";
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws when an option is wrongly declared.
int main(int argc, char** argv) {
  engine::keepStandardStreams();
  if (std::getenv(engine::Window::kProbeOpenGl)) return engine::Window::probeOpenGl();
  engine::Texture::shareHeap();
  platform::Application::Options options;
  std::pair<int, int> size{1280, 720};
  bool verbose = false;

  CLI::App app("Brackenholt, a town for adventurers.", "brackenholt");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("brackenholt: {}\n", error.what());
  });
  app.add_option("--data-dir", options.dataFolder, "Where the saves are kept")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--server", options.serverUrl, "A server to use, such as https://host:8470/app")
      ->type_name("URL")
      ->check(checkUrl);
  const CLI::Option* sizeOption =
      app.add_option("--size", size, "The window's size; a wide one shows more of the town")
          ->type_name("WxH")
          ->delimiter('x')
          ->check(CLI::Range(360, 16384).description(""));
  app.add_flag("--real-name-form", options.realNameForm,
               "Ask for a real name even with the built-in server");
  app.add_flag("--verbose", verbose, "Write the debug log");
  CLI11_PARSE(app, argc, argv);
  engine::Log::setVerbose(verbose);

  const engine::Size windowSize{static_cast<float>(size.first), static_cast<float>(size.second)};
  try {
    play(options, windowSize, sizeOption->count() > 0);
  } catch (const platform::Refusal& refusal) {
    platform::reportFailure(refusal, windowSize);
    return 1;
  } catch (const std::runtime_error& failure) {
    platform::reportFailure({failure.what(), failure.what()}, windowSize);
    return 1;
  }
}
