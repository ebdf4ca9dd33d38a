/*
 * Steps through three languages with the arrows, and shows the name plate of the one in force.
 */
#include "Classes/UI/Settings/UILanguageSetting.h"

#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/Util/LanguageManager.h"
#include "Classes/Util/SdkHelper.h"

void UILanguageSetting::Bind(Binder& b) {
  b.Member("mLanguage", mLanguage);
  b.Button("OnLeft", &UILanguageSetting::OnLeft);
  b.Button("OnRight", &UILanguageSetting::OnRight);
}

void UILanguageSetting::Entered() {
  // Some stores fix the language.
  const int channel = SdkHelper::Instance().GetChannelId();
  // Both bounds belong to the hidden range: a channel from kHuoXing to kStoreLogin hides the
  // chooser.
  setVisible(channel < Channel::kHuoXing || channel > Channel::kStoreLogin);
  UpdateInfo(0);
}

void UILanguageSetting::UpdateInfo(int step) {
  // By language code.
  constexpr std::array kNamePlates{"sz_lg_ch.png", "sz_lg_zh.png", "sz_lg_en.png"};
  constexpr int kCount = kNamePlates.size();

  LanguageManager& languages = LanguageManager::Instance();
  // Adding kCount before the second % keeps the index valid when going left: from 0, -1 % 3 is -1,
  // and (-1 + 3) % 3 is 2.
  const int language = ((languages.GetLanguage() + step) % kCount + kCount) % kCount;
  if (step != 0) languages.SetLanguage(language);
  UpdateFrame(mLanguage, kNamePlates[language]);
}
