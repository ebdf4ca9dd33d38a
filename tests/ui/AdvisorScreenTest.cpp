#include "Classes/Config/NpcTables.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Assistant/AdvisorJumps.h"
#include "Classes/Util/Advisor.h"
#include "tests/ui/UiTest.h"

namespace {

class AdvisorScreen : public UiTest {
 protected:
  void SetUp() override { Start(); }

  // Posts a rule's message for certain.
  static void Post(int ruleId, const std::string& subject = {}) {
    assistantConfig rule = assistantConfigMgr::Instance().Get(ruleId);
    rule.chanceHigh = rule.chanceLow + 101;
    Helper::ResetCd(rule, subject);
  }
};

TEST_F(AdvisorScreen, ListsMessagesAsTheyComeAndSlidesAway) {
  Post(30);
  Play("wait 0.5\ntap UITown.OnAssistant\nwait 0.3");
  for (int older = 0; older < 6; ++older) Post(31);
  Post(21, "Elsewhere");
  Play(
      "expect-text The new area Elsewhere appeared\ntap UIAssistantItem.OnClick\n"
      "tap 1100 360\nwait 0.3\nexpect-no UIAssistant");
}

TEST_F(AdvisorScreen, EveryRegionIsFoundByTheNameItIsAnnouncedWith) {
  for (int region = 1; region <= 7; ++region) {
    EXPECT_EQ(FindFuBen(Hero::MapIndexStr(region * 100 + 1, false)), region);
  }
}

}  // namespace
