/*
 * Picks the language at launch and applies it to the stored setting, the asset folders, the table
 * texts, the captions and whatever listens for the change event. SetLanguage runs these steps in a
 * fixed order and posts the event last, so that a listener reloading its pictures finds the new
 * folders and captions in place. On the channels that sell only in mainland China the system
 * language counts as simplified Chinese, whatever the platform reports.
 */
#include "Classes/Util/LanguageManager.h"

#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Events.h"
#include "engine/storage/Settings.h"
#include "engine/text/Captions.h"

namespace {

// These stores sell in mainland China only.
bool IsChineseChannel(const SdkHelper& sdk) {
  const int channel = sdk.GetChannelId();
  return sdk.IsHuoXingOpen() || sdk.IsYiJieOpen() ||
         (channel >= Channel::kUc && channel <= Channel::kStoreLogin);
}

// Any code other than the two Chinese ones gets English captions.
engine::Captions::Language CaptionLanguage(int language) {
  using enum engine::Captions::Language;
  return language == Language::Hans   ? Simplified
         : language == Language::Hant ? Traditional
                                      : English;
}

}  // namespace

LanguageManager& LanguageManager::Instance() {
  static LanguageManager instance;
  return instance;
}

void LanguageManager::ApplyStoredLanguage() {
  engine::Settings& settings = engine::Settings::instance();
  const int system = GetSysLanguage();
  settings.setInt(GlobalKey::kSystemLanguage, system);

  // An unknown code would leave every text empty, at this launch and at each one after it.
  int language = settings.getInt(GlobalKey::kLanguage, system);
  if (!Language::IsKnown(language)) language = system;
  // The system's own language may be unknown too, so English is the last resort.
  if (!Language::IsKnown(language)) language = Language::English;
  SetLanguage(language);
}

void LanguageManager::SetLanguage(int language) {
  language_ = language;
  engine::Settings::instance().setInt(GlobalKey::kLanguage, language);
  LoadPath(language);
  LoadCsv(language);
  engine::Captions::instance().setLanguage(CaptionLanguage(language));
  LoadUi(language);
}

int LanguageManager::GetSysLanguage() const {
  if (IsChineseChannel(SdkHelper::Instance())) return Language::Hans;
  return PlatformServices::Instance().GetSysLanguage();
}

void LanguageManager::LoadCsv(int language) {
  FillTableTexts(language);
}

void LanguageManager::LoadUi(int /*language*/) {
  engine::Events::instance().post(ServiceEvent::kLanguageChanged);
}
