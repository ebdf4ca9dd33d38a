/*
 * Runs the settings dialog around two volume rows that load a stored percentage, drive the audio
 * as their sliders move, and are written back on closing. Both rows use the same Volume type,
 * which keeps the mute mark in step with its slider. The dialog also shows the user id and opens
 * the credits and the ICP information.
 */
#include "Classes/UI/Settings/UISetting.h"

#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Settings/UIAboutTeam.h"
#include "Classes/Util/IcpInfo.h"
#include "Classes/Util/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/Slider.h"

namespace {

constexpr int kLoudest = 100;

}  // namespace

// Drops the fraction, so 52.9 counts as 52. The mute mark, the volume heard and the volume stored
// all use this one figure.
int UISetting::Volume::Percent() const {
  return static_cast<int>(slider->value());
}

// The slider counts in percent: in fractions, 0.53 * 100 truncates to 52, and every opening and
// closing of the dialog would lower a stored volume by one.
void UISetting::Volume::Load(std::string_view key) {
  const int stored = engine::Settings::instance().getInt(key, kLoudest);
  slider->setRange(0.f, kLoudest);
  slider->setValue(static_cast<float>(stored));
  // Needed here for the mute mark; the returned volume is not used.
  Refresh();
}

float UISetting::Volume::Refresh() {
  // A slider at 0.6 truncates to 0, so the mark shows and the volume returned is 0 as well; at 53
  // the mark is hidden and 0.53 is returned.
  muteMark->setVisible(Percent() < 1);
  return static_cast<float>(Percent()) / kLoudest;
}

void UISetting::Bind(Binder& b) {
  b.Member("mBar0", music_.slider);
  b.Member("mM1", music_.muteMark);
  b.Member("mBar1", sound_.slider);
  b.Member("mM2", sound_.muteMark);
  b.Member("mUserId", mUserId);
  b.Member("mIcp", mIcp);
  b.LoggedButton("OnClose", &UISetting::OnClose);
  b.LoggedButton("OnDeveloper", &UISetting::OnDeveloper);
  b.LoggedButton("OnIcpInfo", &UISetting::OnIcpInfo);
  b.Button("valueChanged1", &UISetting::valueChanged1);
  b.Button("valueChanged2", &UISetting::valueChanged2);
}

void UISetting::Entered() {
  music_.Load(GlobalKey::kMusicVolume);
  sound_.Load(GlobalKey::kSoundVolume);
  const int userId = HttpHelper::Instance().userID;
  UpdateLable(mUserId, userId != HttpHelper::kNoUser ? std::to_string(userId) : "");
  // Without a register address the button would open nothing.
  mIcp->setVisible(Helper::HasIcpInfo());
}

void UISetting::valueChanged1(Sender, Event) {
  engine::Log::debug("{:f}", music_.slider->value() / kLoudest);
  engine::Audio::instance().setMusicVolume(music_.Refresh());
}

void UISetting::valueChanged2(Sender, Event) {
  engine::Log::debug("{:f}", sound_.slider->value() / kLoudest);
  engine::Audio::instance().setEffectsVolume(sound_.Refresh());
}

void UISetting::OnClose(Sender, Event) {
  Close();
  // The sliders are still read after Close(), so the dialog must outlive that call.
  engine::Settings::instance().setInt(GlobalKey::kMusicVolume, music_.Percent());
  engine::Settings::instance().setInt(GlobalKey::kSoundVolume, sound_.Percent());
  UserData::Save();
}

void UISetting::OnDeveloper(Sender, Event) {
  UIAboutTeam::Open(this);
}

void UISetting::OnIcpInfo(Sender, Event) {
  Helper::ShowIcpInfo();
}
