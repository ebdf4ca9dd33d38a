/*
 * Keeps the build's channel and version, and derives from them the pay type, the version text and
 * whether sharing may re-open. The version check is a round trip: a request goes out, its reply
 * comes back as kVersionEvent, and OnVersion, listening since construction, decides whether to put
 * up the blocking notice.
 */
#include "Classes/Util/SdkHelper.h"

#include <fmt/format.h>

#include "Classes/Util/BlockingNotice.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServerRequests.h"
#include "Classes/Util/UserData.h"

namespace {

constexpr std::string_view kShareVersion = "ShareVersion";

constexpr int kPayByTest = 0;
constexpr int kPayByChannel = 3;
constexpr int kPayByChoice = -1;

engine::ListenerId s_SdkHelperlistener = 0;

}  // namespace

SdkHelper& SdkHelper::Instance() {
  return Restartable<SdkHelper>::Get();
}

void SdkHelper::Destroy() {
  Restartable<SdkHelper>::Destroy();
}

SdkHelper::SdkHelper(Restartable<SdkHelper>::Key) {
  // Goes through the setter so that the three open flags agree with the default channel.
  SetChannelId(channelId);
  s_SdkHelperlistener = engine::Events::instance().listen(
      kVersionEvent, std::bind_front(&SdkHelper::OnVersion, this));
}

SdkHelper::~SdkHelper() {
  // The listener is bound to this object, so it must be removed before the object goes, or a later
  // event would call into freed memory.
  engine::Scheduler::instance().unscheduleAll(this);
  engine::Events::instance().remove(s_SdkHelperlistener);
}

void SdkHelper::SetChannelId(int channel) {
  channelId = channel;
  yingYongBaoOpen = channel == Channel::kYingYongBao;
  huoXingOpen = channel == Channel::kHuoXing;
  yiJieOpen = channel == Channel::kYiJie;
}

int SdkHelper::GetPayType() const {
  if (channelId == Channel::kTest) return kPayByTest;
  // Channels 2 to 9 pay by channel; the built-in channel, 1, falls outside and gets -1.
  const bool isStore = channelId >= Channel::kYingYongBao && channelId <= Channel::kReceiptCheck;
  return isStore ? kPayByChannel : kPayByChoice;
}

std::string SdkHelper::GetVersionText() const {
  // 2911 reads as "2.911"; the fixed three decimals keep 2900 as "2.900".
  return fmt::format("{:.3f}", static_cast<float>(version) / 1000.f);
}

bool SdkHelper::CheckVersion() {
  ServerRequests::Instance().Post("/api/getVersion", "", kVersionEvent);
  return true;
}

void SdkHelper::OnVersion(const engine::EventData& event) {
  const std::optional<int> newestRetired = ServerReply(event).Int("version");
  // Equality counts as retired: version 2911 is blocked by an answer of 2911 but not by 2910.
  // Without a usable number nobody is blocked.
  if (newestRetired && version <= *newestRetired) {
    StartBlockingNotice(this, "notice.old-version");
  }
}

bool SdkHelper::IsCanShare() const {
  return UserData::GetIntValue(kShareVersion, -1) < version;
}

void SdkHelper::UpdateShareVersion() {
  UserData::SetIntValue(kShareVersion, version);
}

std::string OpenUDIDHelper::getUniquePsuedoID() {
  return PlatformServices::Instance().getUniquePsuedoID();
}
