#include "platform/Application.h"

#include <cstdlib>
#include <utility>

#include "Classes/Data/KeptTowns.h"
#include "Classes/Util/HttpHelper.h"
#include "Classes/Util/LanguageManager.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/SignIn.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/MessageBox.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/SetAside.h"
#include "engine/storage/Settings.h"
#include "server/DamagedDatabase.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::HttpClient;
using engine::Settings;

// An open town saves 0.3 seconds after the request to exit.
constexpr float kSecondsToSave = 0.4f;
// A purchase under way gets this long to finish.
constexpr float kSecondsForReplies = 2.f;

// An installed game has all its assets in its prefix. In a checkout the hand-written ones are read
// where they are written, and the build puts the rest by the program.
void findAssets() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = folder.parent_path() / "share/brackenholt/assets";
  if (fs::is_directory(installed)) return engine::Files::instance().setRoots({installed});
  engine::Files::instance().setRoots({BRACKENHOLT_SOURCE_ASSETS, folder / "assets"});
}

void warnOfFailedSave(const std::string& /*reason*/) {
  switch (LanguageManager::Instance().GetLanguage()) {
    case Language::Hans:
      engine::showMessageBox("保存失败",
                             "游戏进度未能写入磁盘，请检查剩余空间。下次保存时会重试。");
      break;
    case Language::Hant:
      engine::showMessageBox("儲存失敗",
                             "遊戲進度未能寫入磁碟，請檢查剩餘空間。下次儲存時會重試。");
      break;
    default:
      engine::showMessageBox("Not saved",
                             "Your progress could not be written to disk. Is the disk full? "
                             "The game will try again at the next save.");
  }
}

// Each server counts the logins by itself, so one's counter would lock the player out of another.
void noteServer(const std::string& serverUrl) {
  constexpr std::string_view kLastServerKey = "lastServer";
  if (Settings::instance().getString(kLastServerKey) == serverUrl) return;
  HttpHelper::ForgetLoginState();
  Settings::instance().setString(kLastServerKey, serverUrl);
}

std::unique_ptr<server::GameServer> startServer(const fs::path& folder) {
  server::GameServer::Options options;
  options.database = folder / "server.db";
  options.clock = engine::Clock::seconds;
  try {
    return std::make_unique<server::GameServer>(options);
  } catch (const server::DamagedDatabase& damage) {
    engine::setAside(options.database, damage.what());
    return std::make_unique<server::GameServer>(options);
  }
}

}  // namespace

fs::path Application::defaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return fs::path(dataHome) / "brackenholt";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/brackenholt";
}

Application::Application(const Options& options) : lock_(options.dataFolder) {
  findAssets();
  Settings::instance().open(options.dataFolder / "settings.db");
  Settings::instance().setFlushFailedHandler(warnOfFailedSave);
  KeptTowns::SetFolder(options.dataFolder);

  noteServer(options.serverUrl);
  const bool ownServer = options.serverUrl.empty();
  if (ownServer && !options.noServer) server_ = startServer(options.dataFolder);
  HttpHelper::SetBaseUrl(server_ ? server_->baseUrl() : options.serverUrl);

  // Nobody should need an identity number to play on their own computer.
  services_.emplace(
      DesktopServices::Options{options.systemLanguage, ownServer && !options.realNameForm});
}

Application::~Application() {
  engine::Scheduler::instance().unscheduleAll(this);
  engine::Director::instance().shutDown();
  HttpClient::instance().reset();
  Helper::TimeHelper::Destroy();
  SignIn::Destroy();
  HttpHelper::Destroy();
  SdkHelper::Destroy();
  HttpHelper::SetBaseUrl("");

  Settings::instance().setFlushFailedHandler(nullptr);
  Settings::instance().flush();
  Settings::instance().reset();
  KeptTowns::SetFolder({});
  UserData::s_archiveIndex = 0;
}

void Application::requestExit() {
  if (std::exchange(exiting_, true)) return;
  const float leastWait = engine::Events::instance().hasListener("ExitMsg") ? kSecondsToSave : 0.f;
  Native::Exit(0);

  engine::Scheduler::instance().schedule(
      this, "exit", 0.f, [=, this, waited = 0.f](float dt) mutable {
        // Tested before this frame's time is added, so that one long frame cannot skip the save.
        finished_ = waited >= (HttpClient::instance().idle() ? leastWait : kSecondsForReplies);
        waited += dt;
      });
}

}  // namespace platform
