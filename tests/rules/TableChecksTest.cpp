/*
 * Runs the consistency checks over the game's configuration tables and captures the log lines they
 * emit: the tables as loaded must yield none, and planted bad references one line apiece.
 */
#include <gmock/gmock.h>

#include "Classes/Config/BattleTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Services/Test.h"
#include "engine/base/Log.h"

namespace {

class TableChecksTest : public testing::Test {
 protected:
  TableChecksTest() {
    engine::Log::setVerbose(true);
    engine::Log::setObserver([this](auto, std::string_view line) { lines.emplace_back(line); });
  }
  ~TableChecksTest() override {
    engine::Log::setVerbose(false);
    // The observer captures this fixture, so it has to be detached before lines is destroyed.
    engine::Log::setObserver(nullptr);
  }

  static void RunChecks() {
    ::Test::checkMisson();
    ::Test::checkFore();
    for (const auto& [id, army] : armyConfigMgr::Instance()) ::Test::checkMonster(id);
  }

  std::vector<std::string> lines;
};

TEST_F(TableChecksTest, FindNothingInTheGamesTables) {
  RunChecks();
  EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(TableChecksTest, ReportEachDanglingReferenceOnce) {
  constexpr int kAbsent = 8;
  missonConfigMgr::Instance()[kAbsent].targetRegion = 9;
  forceConfig& floor = forceConfigMgr::Instance()[kAbsent][1];
  // Two columns name the same army, yet a single line is expected for 77.
  floor.army3 = floor.bossArmy = 77;
  armyConfigMgr::Instance()[kAbsent].slotMonster8 = 55;

  RunChecks();
  EXPECT_THAT(lines, testing::ElementsAre("8 misson:9", "8 army:77", "8 monster:55"));

  missonConfigMgr::Instance().erase(kAbsent);
  forceConfigMgr::Instance().erase(kAbsent);
  armyConfigMgr::Instance().erase(kAbsent);
  // The tables are singletons that outlive the test, so planted rows must go, as must a row 77
  // that a lookup may have created.
  armyConfigMgr::Instance().erase(77);
}

}  // namespace
