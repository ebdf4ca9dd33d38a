#include "Classes/UI/Offline/UIOfflineDot.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Misson/MapEvents.h"
#include "Classes/UI/Misson/UIMissonGarrisonView.h"
#include "Classes/UI/Misson/UIMissonIntro.h"
#include "Classes/UI/Offline/Countdown.h"
#include "engine/layout/LayoutRoot.h"

namespace {

// The mark of a place that a team is on its way to or at, chosen by code.
constexpr const char* kOutMark = "ui_gj_gh_2.png";
constexpr const char* kFreeMark = "ui_gj_gh.png";
// Read with the map, whose layout holds the places: chosen as the map opened, it held its first
// frame back.
const bool kOutMarkReadWithTheMap = engine::registerLayoutPictures(
    UIOfflineDot::UsualLayout(), [] { return std::vector<std::string>{kOutMark}; });

}  // namespace

void UIOfflineDot::Bind(Binder& b) {
  b.Member("mDot", mDot);
  b.Member("mTime", mTime);
  b.Member("mName", mName);
  b.LoggedButton("OnDot", &UIOfflineDot::OnDot);
}

void UIOfflineDot::Entered() {
  const expeditionConfig& place = expeditionConfigMgr::Instance().Get(ExpeditionId());
  setAnchor({0.5f, 0.5f});
  setPosition(place.mapX, place.mapY);
  mName->setText(place.name);
  UpdateState(ExpeditionId());
  listen(MapEvent::kExpeditionSent, [this](const EventData& destination) {
    if (ExpeditionIdOf(destination.number) == ExpeditionId()) UpdateState(ExpeditionId());
  });

  const std::map<int, int>& winsLeft = DataManager::Instance().missionRecord;
  const auto unlocking = winsLeft.find(place.unlockMissionId);
  setVisible(unlocking != winsLeft.end() && unlocking->second < 1);
}

std::int64_t UIOfflineDot::OfflineTime(int expeditionId) {
  for (const auto& [leaderId, expedition] : DataManager::Instance().expeditions) {
    if (ExpeditionIdOf(expedition.code) == expeditionId) return expedition.endTime;
  }
  return 0;
}

void UIOfflineDot::UpdateState(int expeditionId) {
  CountDownTo(*this, OfflineTime(expeditionId), [this](int left) {
    mTime->setVisible(left > 0);
    UpdateTime(mTime, left);
    UpdateFrame(mDot, left > 0 ? kOutMark : kFreeMark);
  });
}

void UIOfflineDot::OnDot(Sender, Event) {
  // Only the open map hears the marker.
  if (UIMissonIntro::Self() || UIMissonGarrisonView::Self() || mTime->isVisible()) return;
  engine::Events::instance().post(MapEvent::kExpeditionPlaceChosen, tag());
}
