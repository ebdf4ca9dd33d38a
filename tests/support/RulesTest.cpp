/*
 * Brings the process-wide singletons to a known state before each test and clears them again after
 * it. The constructor sets the clock first, then resets the services, installs hooks and texts,
 * empties the town data and loads the slot; the random seeds come last but for the log observer.
 * The clock and the observer call back into the fixture, so the destructor has to detach both.
 */
#include "tests/support/RulesTest.h"

#include "Classes/Config/TableTexts.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Town/RulesHooks.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerRequests.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/TownView.h"
#include "engine/base/Clock.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Settings.h"

namespace {

// Leaves nothing of one test for the next to trip over.
void ResetServices() {
  TownView::Install(nullptr);
  RewardServices::Install(nullptr);
  ServerRequests::Install(nullptr);
  Helper::TimeHelper::Destroy();
  HttpHelper::Destroy();
  SdkHelper::Destroy();
  engine::HttpClient::instance().reset();
  engine::Events::instance().clear();
  engine::Scheduler::instance().clear();
  engine::Settings::instance().reset();
  // Drops a source left by FixRandom, which would otherwise outlive its test.
  engine::Random::rules().setSource(nullptr);
  UserData::s_archiveIndex = 0;
}

}  // namespace

RulesTest::RulesTest() {
  // Reads the member at each call, so a test that adds to it moves the clock at once.
  engine::Clock::setSource([this] { return now; });
  ResetServices();
  InstallRulesHooks();
  FillTableTexts(Language::English);
  // A game just launched: what outlasts a change of slot (the skins, the fish coins, the goods
  // taken back from the shelves) is not carried over from the test before.
  data.StartAfresh();
  data.fishCoins = 0;
  data.ownShelfReturns = {};
  Reload();
  // Seeded after the load, so draws made while loading don't shift a test's sequence.
  engine::Random::rules().seed(1);
  engine::Random::display().seed(1);
  engine::Log::setObserver([this](engine::Log::Level level, std::string_view line) {
    if (level >= engine::Log::Level::Error) errors.emplace_back(line);
  });
}

RulesTest::~RulesTest() {
  // Goes first, so that nothing logged during the reset reaches the fixture; the clock stays until
  // the reset is done.
  engine::Log::setObserver(nullptr);
  ResetServices();
  engine::Clock::setSource(nullptr);
}

void RulesTest::Reload() {
  LoadSlot();
}

void RulesTest::SaveAndReload() {
  DataManager::Instance().Save();
  Reload();
}

Hero& RulesTest::AddHero(int classId, int spId) {
  EntityManager& registry = EntityManager::Instance();
  // The registry takes ownership; the reference lasts only as long as the hero stays registered,
  // so not past a Reload.
  return registry.RegisterEntity(std::make_unique<Hero>(registry.GetMaxId() + 1, classId, spId),
                                 false);
}

void RulesTest::FixRandom(double unit) {
  // Affects the rules' source only; display draws stay seeded.
  engine::Random::rules().setSource([unit] { return unit; });
}
