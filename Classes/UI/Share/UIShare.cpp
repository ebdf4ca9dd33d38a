#include "Classes/UI/Share/UIShare.h"

#include <algorithm>
#include <utility>

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"

namespace {

constexpr int kVersionUnit = 10000;
constexpr int kPaidBits = 0x1FFF;
constexpr int kShareDiamonds = 100;
constexpr float kShareRewardDelay = 0.5f;

}  // namespace

void UIShare::Bind(Binder& b) {
  b.Members("mShare", mShare);
  b.Member("mNote", mNote);
  b.Button("OnClose", &UIShare::OnClose);
  b.Button("OnShare0", &UIShare::OnShare0);
  b.Button("OnShare1", &UIShare::OnShare1);
  b.Button("OnShare2", &UIShare::OnShare2);
}

void UIShare::Loaded() {
  ShareHelper::InitShareSDK();
  UpdateInfo();
}

void UIShare::Entered() {
  listen(ServiceEvent::kShareStateRead, [this](const EventData& event) { OnState(event); });
  listen(ServiceEvent::kShared, [this](const EventData& platform) { OnShared(platform.number); });
  HttpHelper::Instance().QueryState(PlayerState::kShare, ServiceEvent::kShareStateRead);
}

void UIShare::UpdateInfo() {
  for (std::size_t i = 0; i < mShare.size(); ++i) {
    const std::string key = SlotKey::ShareReward(ShareHelper::kPlatforms[i]);
    mShare[i]->setVisible(UserData::GetIntValue(key, SlotKey::kAbsent) == SlotKey::kAbsent);
  }
}

void UIShare::OnState(const EventData& event) {
  // A second answer is to an earlier dialog's question, and may be out of date.
  if (version_ != 0) return;
  const std::optional<int> state = ServerReply(event).IntState(PlayerState::kShare);
  // Mends a share reported as posted when no share service runs here: the note says nothing is
  // posted. Without the server a share pays nothing, and the dialog makes no promise of it.
  mNote->setVisible(state.has_value());
  if (!state) return;

  version_ = *state / kVersionUnit;
  paid_ = (*state % kVersionUnit) & kPaidBits;
  if (const int current = SdkHelper::Instance().GetVersion(); version_ < current) {
    version_ = current;
    paid_ = 0;
    SendState();
  }
}

void UIShare::OnShared(int platform) {
  shared_.push_back(platform);
  scheduleOnce("ShareSDKCB", kShareRewardDelay, [this] {
    for (const int each : std::exchange(shared_, {})) Reward(each);
  });
}

void UIShare::Reward(int platform) {
  const auto& platforms = ShareHelper::kPlatforms;
  const auto found = std::ranges::find(platforms, platform);
  if (version_ != SdkHelper::Instance().GetVersion() || found == platforms.end()) return;
  const int bit =
      1 << (std::ssize(platforms) * UserData::s_archiveIndex + (found - platforms.begin()));
  if (paid_ & bit) return;

  // The diamonds are on disk before the server counts them as paid.
  if (const Refusal why = StoreActions::GetReward(SlotKey::ShareReward(platform), kShareDiamonds)) {
    UITextTip::Show(why);
  } else {
    UITextTip::ShowTip(TextCode::FirstShare);
  }
  UpdateInfo();
  paid_ |= bit;
  SendState();
}

void UIShare::SendState() const {
  HttpHelper::Instance().UpdateState(PlayerState::kShare, version_ * kVersionUnit + paid_,
                                     HttpHelper::kNoEvent);
}
