#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Classes/Util/PlatformServices.h"
#include "engine/base/Events.h"

namespace platform {

// The language code for a locale name such as "zh_TW.UTF-8" or "yue_HK", or a language tag such
// as "zh-Hant"; none for a language that the game does not speak.
std::optional<int> spokenLanguage(std::string_view locale);
// The same, with English for any other and for the C locale.
int languageOfLocale(std::string_view locale);

// The environment's locale variables; empty where unset.
struct LocaleVariables {
  std::string_view language;  // LANGUAGE
  std::string_view all;       // LC_ALL
  std::string_view messages;  // LC_MESSAGES
  std::string_view lang;      // LANG
};
// The language code that these variables ask a program's messages in.
int languageOfVariables(const LocaleVariables& variables);
// The language code of the computer: the one given, or else the environment's.
int systemLanguage(const std::optional<int>& given);

// The device id kept in three places (the store's value, its last good copy, the file beside the
// store): the one that two of them hold, so that one damaged place cannot make the player a
// stranger to the server. Where no two agree: the value, the file, the copy, in that order, of
// those that are ids at all; empty when none is.
std::string agreedDeviceId(std::string_view value, std::string_view copy, std::string_view file);

// Stands in for a phone's services. Nothing is charged, shown or sent anywhere, and everything
// reports success on the next frame. It is installed for as long as it lives.
class DesktopServices final : public PlatformServices {
 public:
  struct Options {
    // Taken from the locale when not given.
    std::optional<int> systemLanguage;
    // Passes the real-name check with a placeholder, so that the player is never asked.
    bool vouchForPlayer = false;
    // Where the device id is kept beside the settings store, which may be lost to damage. None
    // when empty.
    std::filesystem::path deviceIdFile;
  };

  explicit DesktopServices(Options options);
  ~DesktopServices() override;

  std::string getUniquePsuedoID() override;
  int GetSysLanguage() override;
  void DoLogin() override;
  void AndroidPay(int packId, const std::string& payload, int mode) override;
  void CheckPayLimit(int amount) override;
  void jniShowAd() override;
  void Share(int platformType, const Dictionary& content, ShareCallback done) override;

 private:
  void answerLater(std::function<void()> answer);
  // Where the device id file is now: in the folder held since the start, wherever it was moved,
  // and never through what took its place. Empty when there is none.
  std::filesystem::path deviceIdFile() const;

  Options options_;
  // The device id file's folder, held from the start.
  int folder_ = -1;
  engine::ListenerId registered_ = 0;
  int answers_ = 0;
  int shares_ = 0;
};

}  // namespace platform
