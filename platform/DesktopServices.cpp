#include "platform/DesktopServices.h"

#include <cstdlib>

#include "Classes/Config/TableTexts.h"
#include "Classes/Util/HttpHelper.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Scheduler.h"
#include "engine/storage/Settings.h"
#include "server/Secrets.h"

namespace platform {
namespace {

using engine::Settings;

constexpr std::string_view kDeviceIdKey = "deviceId";
constexpr std::size_t kDeviceIdLength = 32;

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

DesktopServices::DesktopServices(Options options) : options_(options) {
  Install(this);
  if (options_.vouchForPlayer) {
    registered_ = engine::Events::instance().listen(
        "MyMsg1", [this](const engine::EventData&) { answerLater(vouchForPlayer); });
  }
}

DesktopServices::~DesktopServices() {
  engine::Events::instance().remove(registered_);
  engine::Scheduler::instance().unscheduleAll(this);
  Install(nullptr);
}

std::string DesktopServices::getUniquePsuedoID() {
  Settings& settings = Settings::instance();
  if (settings.getString(kDeviceIdKey).empty()) {
    settings.setString(kDeviceIdKey, server::randomText(kDeviceIdLength, server::kHexDigits));
    settings.flush();
  }
  return settings.getString(kDeviceIdKey);
}

int DesktopServices::GetSysLanguage() {
  if (options_.systemLanguage) return *options_.systemLanguage;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return languageOfLocale(locale);
  }
  return Language::English;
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
