// The server client's dealings with the town itself: its name decides whether payments are asked
// after registering, and the skins the player owns are kept on the server.
#include <optional>
#include <utility>

#include "Classes/Data/DataManager.h"
#include "Classes/Util/HttpHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Events.h"
#include "engine/storage/Settings.h"

using engine::Events;

void HttpHelper::OnRegistered(const Event& event) {
  const std::optional<int> assigned = ServerReply(event).Int("userID");
  // A negative id is no account, and would be stored and sent with every request.
  if (!assigned || *assigned < 0) return;
  userID = *assigned;
  engine::Settings::instance().setInt(GlobalKey::kUserId, userID);
  Events::instance().post(ServiceEvent::kUserIdChanged);

  if (!DataManager::Instance().townName.empty()) queryUserPay();
  if (!std::exchange(mLoginStateAsked, true)) GetLoginState();
  UpdateFishCoin(0, true, kNoEvent);
  ResendUnsentCoins();
}

void HttpHelper::GetSkinData() {
  static constexpr const char* kSkinEvent = ServiceEvent::kSkinsRead;
  if (!Events::instance().hasListener(kSkinEvent)) {
    Events::instance().listen(kSkinEvent, [](const Event& event) {
      const std::optional<int> skins = ServerReply(event).IntState(PlayerState::kSkins);
      if (skins) DataManager::Instance().SetSkinData(*skins);
      Events::instance().removeAll(kSkinEvent);
    });
  }
  QueryState(PlayerState::kSkins, kSkinEvent);
}

void HttpHelper::SetSkinData(int /*unused*/) {
  UpdateState(PlayerState::kSkins, DataManager::Instance().GetSkinData(), kNoEvent);
}
