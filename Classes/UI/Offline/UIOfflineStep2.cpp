#include "Classes/UI/Offline/UIOfflineStep2.h"

#include <span>

#include "Classes/FSM/ExpeditionReturn.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/UI/Offline/UIOfflineStep2Item.h"
#include "Classes/Util/Format.h"

namespace {

void FillResultCells(std::span<UIOfflineStep2Item* const> cells, const DropList& rewards) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->setVisible(i < rewards.size());
    if (i < rewards.size()) cells[i]->UpdateInfo(rewards[i]);
  }
}

}  // namespace

void UIOfflineStep2::Bind(Binder& b) {
  b.Member("mTitle", mTitle);
  b.Member("mName", mName);
  b.Member("mView", mView);
  b.Member("mTime", mTime);
  b.Member("mTip", mTip);
  b.Member("mExtras", mExtras);
  b.Members("mReward", mReward);
  b.Members("mExtra", mExtra);
}

void UIOfflineStep2::Entered() {
  // The result arrives on its own as the expedition ends, so a tap in its first moment was meant
  // for the screen below and leaves it on show. A later tap anywhere dismisses it, and the icons
  // are no exception.
  OnAnyLaterTap([this](const Touch&) { Close(); });
  WayOut([this] { Close(); });
  const auto dismiss = [this] {
    if (!HoldsOpeningTouch(*this)) Close();
  };
  for (UIOfflineStep2Item* cell : mReward) cell->SetTapped(dismiss);
  for (UIOfflineStep2Item* cell : mExtra) cell->SetTapped(dismiss);
}

void UIOfflineStep2::UpdateInfo(const ExpeditionResult& result) {
  UpdateFrame(mTitle, result.great ? "ui_gj_yzdcg.png" : "ui_gj_yzcg.png");
  UpdateFrame(mName, Helper::Format("ui_gj_gjdm_%d.png", result.expeditionId));
  UpdateTime(mTime, result.seconds);
  UpdateFrame(mView, Helper::Format("ui_gj_gjd_%d.png", result.expeditionId));
  // A great success needs the room for its extra finds.
  mView->setVisible(!result.great);
  mTip->setVisible(result.great);
  mExtras->setVisible(!result.extraRewards.empty());
  FillResultCells(mReward, result.rewards);
  FillResultCells(mExtra, result.extraRewards);
}
