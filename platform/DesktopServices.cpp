#include "platform/DesktopServices.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include "Classes/Config/TableTexts.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Scheduler.h"
#include "engine/storage/Settings.h"
#include "server/Secrets.h"

namespace platform {
namespace {

using engine::Settings;

constexpr std::string_view kDeviceIdKey = "deviceId";
constexpr std::size_t kDeviceIdLength = 32;

bool isDeviceId(std::string_view text) {
  return text.size() == kDeviceIdLength &&
         text.find_first_not_of(server::kHexDigits) == std::string_view::npos;
}

std::string readDeviceId(const std::filesystem::path& file) {
  std::string text;
  std::ifstream(file) >> text;
  return isDeviceId(text) ? text : std::string();
}

// Written once, and never over a file that is there: it is what the player's cloud copies are
// found by once the store is lost.
void keepDeviceId(const std::filesystem::path& file, const std::string& id) {
  const std::string draft = file.string() + ".new";
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return;
  const std::string line = id + "\n";
  const bool written =
      write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
      fsync(descriptor) == 0;
  close(descriptor);
  // A file that holds no id is of no use to anyone, and may be replaced.
  if (written && link(draft.c_str(), file.c_str()) != 0 && readDeviceId(file).empty()) {
    rename(draft.c_str(), file.c_str());
  }
  unlink(draft.c_str());
}

void vouchForPlayer() {
  const bool registered = HttpHelper::Instance().userID != HttpHelper::kNoUser;
  if (registered && Settings::instance().getString(GlobalKey::kRealNameRecord).empty()) {
    Native::RealNameCheck("Player", "000000000000000001");
  }
}

}  // namespace

int languageOfLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name == "zh_TW" || name == "zh_HK" || name == "zh_MO") return Language::Hant;
  return name == "zh" || name.starts_with("zh_") ? Language::Hans : Language::English;
}

DesktopServices::DesktopServices(Options options) : options_(std::move(options)) {
  Install(this);
  if (options_.vouchForPlayer) {
    registered_ = engine::Events::instance().listen(
        ServiceEvent::kRegistered,
        [this](const engine::EventData&) { answerLater(vouchForPlayer); });
  }
}

DesktopServices::~DesktopServices() {
  engine::Events::instance().remove(registered_);
  engine::Scheduler::instance().unscheduleAll(this);
  Install(nullptr);
}

std::string DesktopServices::getUniquePsuedoID() {
  Settings& settings = Settings::instance();
  const std::string kept =
      options_.deviceIdFile.empty() ? std::string() : readDeviceId(options_.deviceIdFile);
  // A store that was set aside as damaged must not make the player a stranger to the server.
  if (settings.getString(kDeviceIdKey).empty()) {
    settings.setString(kDeviceIdKey, kept.empty()
                                         ? server::randomText(kDeviceIdLength, server::kHexDigits)
                                         : kept);
    settings.flush();
  }
  std::string id = settings.getString(kDeviceIdKey);
  if (kept.empty() && !options_.deviceIdFile.empty() && isDeviceId(id)) {
    keepDeviceId(options_.deviceIdFile, id);
  }
  return id;
}

int systemLanguage(const std::optional<int>& given) {
  if (given) return *given;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return languageOfLocale(locale);
  }
  return Language::English;
}

int DesktopServices::GetSysLanguage() {
  return systemLanguage(options_.systemLanguage);
}

void DesktopServices::DoLogin() {
  answerLater([] { Native::DoLoginCb(1); });
}

void DesktopServices::AndroidPay(int packId, const std::string& /*payload*/, int /*mode*/) {
  answerLater([packId] { Native::PayResult(packId, "success"); });
}

void DesktopServices::CheckPayLimit(int /*amount*/) {
  answerLater([] { Native::PayLimitResult(1); });
}

void DesktopServices::jniShowAd() {
  answerLater([] { Native::nativeShowAdComplete(1); });
}

void DesktopServices::Share(int platformType, const Dictionary& /*content*/, ShareCallback done) {
  answerLater([request = ++shares_, platformType, done = std::move(done)] {
    done(request, ShareState::Success, platformType, {});
  });
}

void DesktopServices::answerLater(std::function<void()> answer) {
  engine::Scheduler::instance().scheduleOnce(this, "answer" + std::to_string(++answers_), 0.f,
                                             [answer = std::move(answer)](float) { answer(); });
}

}  // namespace platform
