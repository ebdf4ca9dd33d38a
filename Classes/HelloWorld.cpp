#include "Classes/HelloWorld.h"

#include <utility>

#include "Classes/Actions/StoreActions.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Display.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Services/SignIn.h"
#include "Classes/Town/TutorialResume.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UIBorder.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Guide/GuideStep.h"
#include "Classes/UI/Guide/UIYinDao.h"
#include "Classes/UI/Login/Login.h"
#include "Classes/UI/Login/UIClockWait.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Profit/ReportPage.h"
#include "Classes/UI/Profit/UIProfit0.h"
#include "Classes/UI/Profit/UIProfit4.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"

namespace {

constexpr std::string_view kReplaySchedule = "Offline";
constexpr std::string_view kClockLook = "Clock";

bool ChannelFollowsTowns() {
  const SdkHelper& sdk = SdkHelper::Instance();
  return sdk.IsHuoXingOpen() || sdk.IsYiJieOpen() || sdk.GetChannelId() == Channel::kReceiptCheck;
}

}  // namespace

engine::Scene* HelloWorld::createScene() {
  auto* scene = make<engine::Scene>();
  scene->addChild(create())->setSize(engine::kStageSize);
  if (bNeedFullScreenFit)
    scene->addChild(UIBorder::createNode(), UIBorder::kLayer, UIBorder::kLayer);
  UITouchEffectLayer::AddTo(scene);
  return scene;
}

void HelloWorld::EnterTown(int slot, const std::optional<std::string>& newName) {
  StoreActions::OpenTown(slot, newName);
  engine::Director::instance().replaceScene(createScene());
  HttpHelper::Instance().ReportPlay(true);
  if (ChannelFollowsTowns()) {
    PlatformServices::Instance().DoEnter(slot + 1, DataManager::Instance().townName);
  }
}

void HelloWorld::Entered() {
  if (SdkHelper::Instance().IsHuoXingOpen()) {
    listen(ServiceEvent::kPackPaid, [this](const EventData& pack) { OnPackPaid(pack.number); });
  }
  schedule("EntityMgr", TownLoop::kInterval, [this](float dt) { loop_.Tick(dt); });
  // Looked at in every frame, before a tap can list a good at a time that would read as sold.
  schedule(kClockLook, 0.f, [this](float) {
    if (!Helper::ClockIsSet()) WaitForClock();
  });
  addChild(MainTown::createNode(), MainTown::kLayer);
  UITown::Open(this);
  UIYinDao::ShowYinDao(this, TipGroup::kWelcome, 0);
  const bool tutorialOpened = OpenTutorial();
  // This counts from the last save, so it comes first: the catch-up of a long absence saves, and
  // after it the missions on offer would not count the absence at all.
  TownLoop::CatchUpMissionOffers();
  StartCatchUp(tutorialOpened);
  HttpHelper::Instance().OnSlotEntered();
  SignIn::Instance().SettleOpenClaim();
}

// Mends a town that went on living on a clock set back before 1970: it is saved as it stands and
// left, and the title comes back once the clock is set.
void HelloWorld::WaitForClock() {
  unscheduleAll();
  DataManager::Instance().Save();
  HttpHelper::Instance().OnSlotLeft();
  HttpHelper::Instance().ReportPlay(false);
  UIClockWait::WhenClockIsSet(
      [] { engine::Director::instance().replaceScene(Login::createScene()); });
}

void HelloWorld::OnPackPaid(int packId) {
  // An open store has heard it too.
  if (!UIBigShop::Self()) HttpHelper::Instance().GrantPaidPack(packId);
}

bool HelloWorld::OpenTutorial() {
  const TutorialLesson lesson = ResumeTutorial();
  OpenLesson(lesson, this);
  return lesson != TutorialLesson::None;
}

void HelloWorld::StartCatchUp(bool tutorialOpened) {
  const bool replays = loop_.StartCatchUp(tutorialOpened);
  PublishReport();
  if (!replays) return;

  replayPage_ = OpenReportPage<UIProfit4>(this);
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
  UIProfit4::CloseIfOpen();
  OpenReportPage<UIProfit0>(this)->Show(lastReport);
}

void HelloWorld::ShowReplayProgress() const {
  UIProfit4* overlay = replayPage_.running();
  if (!overlay) return;
  overlay->mTip->setText(loop_.Tip());
  UpdateBar(overlay->mBar, loop_.Progress());
}

void HelloWorld::PublishReport() const {
  lastReport = loop_.Report();
}
