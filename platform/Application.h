#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/AppDelegate.h"
#include "engine/base/MessageBox.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/RegularFile.h"
#include "engine/storage/Settings.h"
#include "platform/DesktopServices.h"
#include "platform/Failure.h"
#include "server/GameServer.h"

namespace platform {

// What the player reads of a store mended at a start, or of things that were not files set aside
// from the saves' folder; nothing when there is nothing to tell.
std::optional<engine::Message> rescueNotice(const engine::Settings::Rescue& rescue,
                                            const std::vector<engine::SetAsideFile>& notFiles,
                                            const std::filesystem::path& folder);

// Points the files at the game's assets, where it is installed or in the checkout it was built in.
void findAssets();

// One run of the game, apart from the window: the data folder, the assets, the server and the
// device's services. The game's main() and the driver each hold one and supply the frames.
class Application {
 public:
  struct Options {
    std::filesystem::path dataFolder = defaultDataFolder();
    // A server to use in place of the embedded one, which follows the engine's clock.
    std::string serverUrl;
    // No server at all: every request fails.
    bool noServer = false;
    // Shows the real-name form even with the embedded server.
    bool realNameForm = false;
    // In place of the locale's language.
    std::optional<int> systemLanguage;
  };

  static std::filesystem::path defaultDataFolder();

  // Throws std::runtime_error, with a line fit to show the player, when the game cannot run: a
  // Refusal, in the player's language, when the data folder cannot be had.
  explicit Application(const Options& options);
  // Ends the scene, flushes the store and stops the server.
  ~Application();
  // Ends the scene and writes the last save, tried again as a failed save is. Where it still
  // could not be written, what the player is to read before the window goes; the next start
  // says what was lost. Once only: the destructor does it where nobody did.
  std::optional<Refusal> closeDown();

  // Starts the game in a window of this many pixels.
  void launch(engine::Size frameSize);
  void enterBackground() { game_.applicationDidEnterBackground(); }
  void enterForeground() { game_.applicationWillEnterForeground(); }

  // Asks the game to save and leave. Keep the frames coming until finished().
  void requestExit();
  bool exiting() const { return exiting_; }
  bool finished() const { return finished_; }

  // The embedded server, or null.
  server::GameServer* embeddedServer() const { return server_.get(); }

  // The longest a frame waits for the embedded server's answers to the requests it sent: well
  // within the frame, and longer than the server takes on a busy machine.
  static constexpr std::chrono::milliseconds kEmbeddedAnswers{4};
  // Runs the callbacks of the requests that have ended, once a frame before its step, waiting
  // first for the embedded server's answers at most so long.
  void takeReplies(std::chrono::milliseconds embeddedAnswers = kEmbeddedAnswers);

 private:
  engine::FolderLock lock_;
  std::unique_ptr<server::GameServer> server_;
  std::optional<DesktopServices> services_;
  AppDelegate game_;
  Options options_;
  bool closedDown_ = false;
  bool exiting_ = false;
  bool finished_ = false;
};

}  // namespace platform
