#include "Classes/HelloWorld.h"

#include <utility>

#include "Classes/Display.h"
#include "Classes/FSM/TutorialResume.h"
#include "Classes/UI/Common/UIBorder.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/Util/HttpHelper.h"
#include "Classes/Util/PackGrant.h"
#include "Classes/Util/SdkHelper.h"

namespace {

// Each is a z-order and a tag.
[[maybe_unused]] constexpr int kReportLayer = 999;
constexpr int kBorderLayer = 9999990;
constexpr int kTouchTrailLayer = 9999992;

constexpr float kGrantDelay = 0.5f;
constexpr std::string_view kReplaySchedule = "Offline";

}  // namespace

engine::Scene* HelloWorld::createScene() {
  auto* scene = make<engine::Scene>();
  scene->addChild(create())->setSize(engine::kStageSize);
  if (bNeedFullScreenFit) scene->addChild(UIBorder::createNode(), kBorderLayer, kBorderLayer);
  scene->addChild(UITouchEffectLayer::createNode(), kTouchTrailLayer, kTouchTrailLayer);
  return scene;
}

void HelloWorld::Entered() {
  if (SdkHelper::Instance().IsHuoXingOpen()) {
    listen("AndroidPayMsg", [this](const EventData& pack) { OnPackPaid(pack.number); });
  }
  schedule("EntityMgr", TownLoop::kInterval, [this](float dt) { loop_.Tick(dt); });
  MainTown::Open(this);
  UITown::Open(this);
  // TODO(UIYinDao): UIYinDao::ShowYinDao(this, 0, 0);
  StartCatchUp(OpenTutorial());
  TownLoop::CatchUpMissionOffers();
  HttpHelper::Instance().OnSlotEntered();
}

void HelloWorld::Leaving() {
  GrantPaidPacks();
}

void HelloWorld::OnPackPaid(int packId) {
  // TODO(UIBigShop): if (UIBigShop::Self()) return;  // The open store grants it.
  paidPacks_.push_back(packId);
  scheduleOnce("AndroidPayMsgCB", kGrantDelay, [this] { GrantPaidPacks(); });
}

void HelloWorld::GrantPaidPacks() {
  for (const int pack : std::exchange(paidPacks_, {}))
    Helper::BuySuccess(std::to_string(pack), true);
}

bool HelloWorld::OpenTutorial() {
  const TutorialLesson lesson = ResumeTutorial();
  // TODO(UIGuideIntroStep0): add the lesson's first step to this layer (see TutorialLesson).
  return lesson != TutorialLesson::None;
}

void HelloWorld::StartCatchUp(bool tutorialOpened) {
  const bool replays = loop_.StartCatchUp(tutorialOpened);
  PublishReport();
  if (!replays) return;

  // TODO(UIProfit4): addChild(UIProfit4::createNode(), kReportLayer, kReportLayer);
  ShowReplayProgress();
  scheduleOnce("OfflineStart", TownLoop::kReplayDelay, [this] {
    schedule(kReplaySchedule, TownLoop::kInterval, [this] { Replay(); });
    Replay();
  });
}

void HelloWorld::Replay() {
  if (loop_.ReplayStep()) return ShowReplayProgress();

  unschedule(kReplaySchedule);
  PublishReport();
  // TODO(UIProfit4): UIProfit4::CloseIfOpen();
  // TODO(UIProfit0): if (!UIProfit0::Self()) addChild(UIProfit0::createNode(), kReportLayer,
  // kReportLayer);
}

void HelloWorld::ShowReplayProgress() const {
  // TODO(UIProfit4): if it is open, show loop_.Tip() and loop_.Progress().
}

void HelloWorld::PublishReport() const {
  const OfflineReport& report = loop_.Report();
  offlineTime = report.offlineTime;
  trueOfflineTime = report.trueOfflineTime;
  newExp = report.newExp;
  newCoin = report.newCoin;
  newMap = report.newMap;
  newLog1 = report.newLog1;
}
