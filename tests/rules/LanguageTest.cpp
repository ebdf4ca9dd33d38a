/*
 * Checks which language the game starts in and how texts and search paths follow it. Device
 * supplies the system language through PlatformServices, and LoginScreen records what a listener
 * sees when the change is announced. The language manager, settings and file paths are
 * process-wide singletons, so the fixture uninstalls its device and returns to English when a test
 * ends.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/Config/TextCode.h"
#include "Classes/Config/TextTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Util/LanguageManager.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"
#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/RulesTest.h"

namespace {

struct Device : PlatformServices {
  int GetSysLanguage() override { return language; }
  int language = Language::Hant;
};

// Stands in for the title screen, which looks its pictures up again when the language changes.
struct LoginScreen {
  LoginScreen()
      : listener(engine::Events::instance().listen(
            ServiceEvent::kLanguageChanged, [this](const engine::EventData&) {
              // Reading the path inside the callback shows that the new search paths are already
              // in place when listeners run, which a check after the call could not tell.
              lastPathSeen = engine::Files::instance().searchPaths().back();
            })) {}
  // The callback captures this, so it has to be removed before the object goes; copying is deleted
  // because a copy would share the listener id and remove it twice.
  ~LoginScreen() { engine::Events::instance().remove(listener); }
  LoginScreen(const LoginScreen&) = delete;
  LoginScreen& operator=(const LoginScreen&) = delete;

  std::string lastPathSeen;
  engine::ListenerId listener;
};

class LanguageTest : public RulesTest {
 protected:
  LanguageTest() { PlatformServices::Install(&device); }
  ~LanguageTest() override {
    // The destructor body runs before the members are destroyed, so the device is uninstalled
    // while it still exists.
    PlatformServices::Install(nullptr);
    SdkHelper::Destroy();
    languages.SetLanguage(Language::English);
  }

  static const std::vector<std::string>& Paths() { return engine::Files::instance().searchPaths(); }
  static std::string After(const std::string& folder) {
    // at() throws when the folder is missing or last in the list, so a wrong path fails the test
    // instead of reading past the end.
    return Paths().at(std::ranges::find(Paths(), folder) - Paths().begin() + 1);
  }
  static std::string SampleText() {
    return warningConfigMgr::Instance().Get(TextCode::LackGold).text;
  }

  LanguageManager& languages = LanguageManager::Instance();
  engine::Settings& settings = engine::Settings::instance();
  Device device;
  LoginScreen login;
};

TEST_F(LanguageTest, TheFirstLaunchTakesTheSystemLanguageAndLaterOnesKeepIt) {
  languages.ApplyStoredLanguage();
  EXPECT_EQ(SampleText(), "金幣不足！");
  EXPECT_EQ(login.lastPathSeen, "townskin/zh");

  device.language = Language::English;
  // On the second launch the stored Hant wins, while syslg still records that the device now
  // reports English.
  languages.ApplyStoredLanguage();
  EXPECT_EQ(languages.GetLanguage(), Language::Hant);
  EXPECT_EQ(settings.getInt("syslg"), Language::English);
}

TEST_F(LanguageTest, AnUnknownStoredLanguageIsReplacedAtLaunch) {
  settings.setInt("lg", 7);
  languages.ApplyStoredLanguage();
  EXPECT_EQ(settings.getInt("lg"), Language::Hant);

  settings.setInt("lg", -1);
  // With the stored value and the system language both unknown, English is the last resort.
  device.language = 9;
  languages.ApplyStoredLanguage();
  EXPECT_EQ(SampleText(), "Gold is not enough!");
}

TEST_F(LanguageTest, ChineseStoresStartInSimplifiedChinese) {
  for (int channel = 0; channel <= 9; ++channel) {
    SdkHelper::Instance().SetChannelId(channel);
    const bool chinese = channel >= Channel::kHuoXing && channel <= Channel::kStoreLogin;
    EXPECT_EQ(languages.GetSysLanguage(), chinese ? Language::Hans : device.language) << channel;
  }
}

TEST_F(LanguageTest, SearchPathsFollowTheLanguageAndTheSkin) {
  languages.LoadPath(Language::Hans);
  EXPECT_EQ(Paths().size(), 219u);
  EXPECT_EQ(After("ad"), "ccb/Scene/normal");
  EXPECT_EQ(After("privacy"), "archive/ch");

  languages.LoadPath(Language::Hant);
  EXPECT_EQ(After("common/zh"), "develop/zh");
  EXPECT_EQ(After("hero/zh"), "houseBag/zh");
  EXPECT_EQ(After("pokedex/npc/zh"), "pokedex/zh");

  data.currentSkin = 1;
  languages.LoadPath(Language::English);
  EXPECT_EQ(Paths().size(), 220u);
  EXPECT_EQ(After("ccb/Scene/snow"), "scene/snow");
  EXPECT_EQ(After("newShop/dlg/en"), "newShop/en");

  // No language has the number 3, so the list ends at the plain privacy folder, with no language
  // folder after it.
  languages.LoadPath(3);
  EXPECT_EQ(Paths().back(), "privacy");
}

}  // namespace
