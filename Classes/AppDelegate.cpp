#include "Classes/AppDelegate.h"

#include "Classes/Display.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/HelloWorld.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/Town/RulesHooks.h"
#include "Classes/UI/Archive/UIArchive.h"
#include "Classes/UI/Assistant/UIAssistant.h"
#include "Classes/UI/Battle/ScreenBattleView.h"
#include "Classes/UI/Guide/Lessons.h"
#include "Classes/UI/Login/Login.h"
#include "Classes/UI/Login/ScreenShellView.h"
#include "Classes/UI/Login/UIClockWait.h"
#include "Classes/UI/NewTeam/UITeamHeroFilter.h"
#include "Classes/UI/Scene/ScreenTownView.h"
#include "Classes/Util/LanguageManager.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerRequests.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/layout/MessageView.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/Button.h"

using engine::Audio;
using engine::Director;

namespace {

// A little over 16:9, so that a window of just that shape keeps the plain stage.
constexpr float kWidestPlainAspect = 1.7877778f;
constexpr int kFullVolume = 100;
constexpr const char* kButtonSound = "anNiu.mp3";

void FitDesignToFrame(engine::Size frame) {
  engine::Size design = engine::kStageSize;
  bNeedFullScreenFit = frame.width / frame.height > kWidestPlainAspect;
  if (bNeedFullScreenFit) design.width = frame.width * (design.height / frame.height);
  Director::instance().setDesignWidth(design.width);
}

float StoredVolume(std::string_view key) {
  return static_cast<float>(engine::Settings::instance().getInt(key, kFullVolume)) / kFullVolume;
}

void ApplyStoredVolumes() {
  Audio::instance().setMusicVolume(StoredVolume(GlobalKey::kMusicVolume));
  Audio::instance().setEffectsVolume(StoredVolume(GlobalKey::kSoundVolume));
}

}  // namespace

AppDelegate::~AppDelegate() {
  TownView::Install(nullptr);
  BattleView::Install(nullptr);
  ShellView::Install(nullptr);
  RewardServices::Install(nullptr);
  ServerRequests::Install(nullptr);
  CloudKitManager_Bridge::Destroy();
  // Chosen for this run alone: another in the same process starts afresh.
  UITeamHeroFilter::ForgetLikedOnly();
  Audio::instance().close();
}

void AppDelegate::applicationWillOpenWindow() {
  Login::DecodeSplashAhead();
}

bool AppDelegate::applicationDidFinishLaunching(engine::Size frameSize) {
  InstallRulesHooks();
  FitDesignToFrame(frameSize);
  LanguageManager::Instance().ApplyStoredLanguage();
  Audio::instance().preloadEffect(kButtonSound);
  engine::Button::setClickSound(kButtonSound);
  ApplyStoredVolumes();
  UIAssistant::InitAllCd();
  engine::MessageView::Install();
  ScreenTownView::Install();
  ScreenBattleView::Install();
  RegisterLessons();
  UIArchive::s_enterTown = &HelloWorld::EnterTown;

  static ScreenShellView shellView;
  ShellView::Install(&shellView);
  // Mends a clock before 1970 that left the town at times that mean nothing and burnt a core: the
  // game says so and waits, and its clock settles no time away before then.
  UIClockWait::WhenClockIsSet([] {
    // Starts the clock, which asks the server for the time.
    Helper::TimeHelper::Instance();
    SdkHelper::Instance().CheckVersion();
    Login::Launch();
  });
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  Audio::instance().setMusicVolume(0.f);
  Audio::instance().setEffectsVolume(0.f);
  // A game killed while it is away would lose whatever the store took in since its last flush.
  UserData::Save();
}

void AppDelegate::applicationWillEnterForeground() {
  ApplyStoredVolumes();
}
