/*
 * Shows the place's picture and keeps the remaining time current through CountDownTo, which makes
 * its first report before UpdateInfo returns.
 */
#include "Classes/UI/Offline/UIOfflineStep4.h"

#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Offline/Countdown.h"
#include "Classes/Util/Format.h"

void UIOfflineStep4::Bind(Binder& b) {
  b.Member("mName", mName);
  b.Member("mTime", mTime);
}

void UIOfflineStep4::UpdateInfo(int expeditionId, std::int64_t endTime) {
  UpdateFrame(mName, Helper::Format("ui_gj_gjd_%d.png", expeditionId));
  CountDownTo(*this, endTime, [this](int left) { UpdateTime(mTime, left); });
}
