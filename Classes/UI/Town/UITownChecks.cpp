#include <fmt/format.h>

#include <algorithm>

#include "Classes/Actions/TownActions.h"
#include "Classes/Actions/WorldActions.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/ManufactureRules.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/ExpeditionReturn.h"
#include "Classes/Town/TownLoop.h"
#include "Classes/UI/Assistant/UIAssistant.h"
#include "Classes/UI/Building/ConstructionNews.h"
#include "Classes/UI/Building/UIBuilding.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIConfirmDlg.h"
#include "Classes/UI/Guide/MakeequipSteps.h"
#include "Classes/UI/Manufacture/UIManufactureResult.h"
#include "Classes/UI/Offline/UIOfflineStep2.h"
#include "Classes/UI/Profit/AfterReport.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/UI/Town/UITownBottomMenuNew.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"
#include "engine/audio/Audio.h"
#include "engine/base/Events.h"

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr int kMostVaultsShown = 10;

// A badge's tag tells which of its two pictures it shows.
void ShowBadge(Button* badge, int number, bool owned) {
  const int picture = owned ? 2 : 1;
  if (badge->tag() == picture) return;
  badge->setTag(picture);
  UpdateFrame(badge, fmt::format("VIP_{}_{}.png", number, picture));
}

}  // namespace

void UITown::CheckMisson(bool tick) {
  if (!tick) return;
  if (WorldActions::TickMissionClock()) {
    // Its question may have been about an offer that is now withdrawn.
    UIConfirmDlg::CloseIfOpen();
    TownView::Instance().RefreshMissionMap();
  }
  engine::Events::instance().post(TownEvent::kMissionClockTicked);
}

void UITown::CheckBuilding() {
  // The construction list finishes constructions itself.
  if (UIBuilding::Self()) return;
  DataManager& town = DataManager::Instance();
  int id = 0;
  buildingInfo* building = town.GetCurBuilding(id);
  mBuildTime->parent()->setVisible(building != nullptr);
  if (!building) return;

  const int secondsLeft = building->UpdateTime();
  UpdateTime(mBuildTime, secondsLeft);
  if (secondsLeft <= 0) CompleteConstruction(id);
}

void UITown::CheckVip() {
  const std::optional<double> timedLeft = TownActions::CheckTimedCard();
  // Without a card the days keep whatever they last said.
  ShowBadge(mZsk, 2, timedLeft.has_value());
  if (timedLeft) UpdateLable(mZskDay, static_cast<int>(*timedLeft / kSecondsPerDay));

  const bool lasting =
      UserData::GetTimeValue(SlotKey::kLastingCard, SlotKey::kAbsent) != SlotKey::kAbsent;
  ShowBadge(mVip, 1, lasting);
  engine::Events::instance().post(TownEvent::kLastingCardChecked, lasting ? 1 : 0);

  const int vaults = UserData::GetIntValue(SlotKey::PackCounter(PackId::kVault), SlotKey::kAbsent);
  ShowBadge(mState2, 3, vaults != SlotKey::kAbsent);
  mState2Txt->setVisible(vaults != SlotKey::kAbsent);
  UpdateLable(mState2Txt, std::min(vaults, kMostVaultsShown));
}

void UITown::CheckTownClass() {
  mBottomMenu->CheckTip();
}

void UITown::CheckFatigue() {
  TownLoop::TireAdventurers();
  DataManager::Instance().Save();
  UIAssistant::CheckCondition();
}

void UITown::CheckManufacture() {
  const std::optional<FinishedManufacture> job = CollectFinishedManufacture();
  if (!job) return;
  DataManager::Instance().Save();

  engine::Events::instance().post(TownEvent::kManufactureFinished, job->itemId);
  engine::Audio::instance().playEffect("huoDeDaoJu.mp3");
  // None pops up during the lesson on making equipment, which it would interrupt.
  if (!UIGuideMakeequipStep2::Self()) {
    // Mends a job done while the player was away opening over the report on the time away: it
    // waits until the report has been read.
    ShowAfterReport([itemId = job->itemId, points = job->researchPoints] {
      UITown* hud = UITown::Self();
      if (!hud || !hud->parent()) return;
      UIManufactureResult* popup = UIManufactureResult::createNode();
      popup->Show(itemId, points);
      hud->parent()->addChild(popup, UIManufactureResult::kLayer);
    });
    const int keeper = Helper::NpcId(job->itemId);
    if (keeper != Npc::kNone) NpcBufferHelper::CalExp2(keeper, job->itemId, job->count);
  }
  // Line 40 tells what was made; 39 would read as an adventurer's advancement.
  WriteTownLog(BuildingId::kWorkshop, LogLine::kManufactured,
               fmt::format("i{}", ItemRowOf(job->itemId)), job->count);
}

void UITown::CheckExpedition() {
  // Mends an expedition's result opening over the report on the time away: like the next
  // expedition while one's result is open, it waits until the report has been read.
  if (UIOfflineStep2::Self() || ReportOnShow()) return;
  const std::optional<ExpeditionResult> result = SettleFinishedExpedition();
  if (!result) return;

  UIOfflineStep2::Open()->UpdateInfo(*result);
  WorldActions::BringHomeFromExpedition(result->leaderId);
}
