/*
 * Drives the running game through scripted taps to check that the advisor's messages arrive, are
 * listed and lead to the right screen. Most tests go through Follow(), which posts a message by
 * rule number, opens the advisor's list from the town screen and taps an entry. The tests then
 * read the opened screen's own state, such as its highlighted tab or selected hero. The subject
 * given with a message is the text from which the jump finds its target.
 */
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/HelloWorld.h"
#include "Classes/Services/Advisor.h"
#include "Classes/UI/Assistant/AdvisorJumps.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Town/UITown.h"
#include "tests/ui/UiTest.h"

namespace {

class AdvisorScreen : public UiTest {
 protected:
  void SetUp() override { Start(); }

  // Posts a rule's message for certain.
  static void Post(int ruleId, const std::string& subject = {}) {
    // This is a copy, so the raised chance never reaches the shared table that later tests read.
    assistantConfig rule = assistantConfigMgr::Instance().Get(ruleId);
    rule.chanceHigh = rule.chanceLow + 101;
    Helper::ResetCd(rule, subject);
  }

  // Taps a rule's message on the advisor's screen.
  void Follow(int ruleId, const std::string& subject = {}) {
    // Posting comes first because the button that the script taps stays hidden until a message has
    // arrived.
    Post(ruleId, subject);
    Play("wait 0.5\ntap UITown.OnAssistant\nwait 0.3\ntap UIAssistantItem.OnClick\nwait 0.5");
  }
};

TEST_F(AdvisorScreen, HerButtonAppearsWithHerFirstMessageAndWearsItsFace) {
  Play("wait 0.5");
  // The button is shown and hidden through its parent, so the checks ask the parent.
  const Button& button = *UITown::Self()->mAssistantBtn;
  EXPECT_FALSE(button.parent()->isVisible());
  Post(23);
  EXPECT_TRUE(button.parent()->isVisible());
  EXPECT_EQ(button.picture(), "tx2_npc4.png");

  // A new HUD keeps her button away until she speaks again, and then every message is there.
  engine::Director::instance().replaceScene(HelloWorld::createScene());
  // The reference above belongs to the replaced scene, so the button is fetched afresh through
  // Self() from here on.
  Play("wait 0.5");
  EXPECT_FALSE(UITown::Self()->mAssistantBtn->parent()->isVisible());
  Post(30);
  EXPECT_TRUE(UITown::Self()->mAssistantBtn->parent()->isVisible());
  Play("tap UITown.OnAssistant\nwait 0.3\ntap UIAssistantItem.OnClick 2");
}

TEST_F(AdvisorScreen, ListsMessagesAsTheyComeAndSlidesAway) {
  Post(30);
  Play("wait 0.5\ntap UITown.OnAssistant\nwait 0.3");
  // Only a tap outside the sheet sends it away.
  EXPECT_THROW(Play("tap UIAssistant.OnHide"), drive::Failure);
  // The sheet is already open here, so the text expected below appears only if it takes in
  // messages while on show.
  for (int older = 0; older < 6; ++older) Post(31);
  Post(21, "Elsewhere");
  Play(
      "expect-text The new area Elsewhere appeared\ntap UIAssistantItem.OnClick\n"
      "tap 1100 360\nwait 0.3\nexpect-no UIAssistant");
}

TEST_F(AdvisorScreen, EveryRegionIsFoundByTheNameItIsAnnouncedWith) {
  for (int region = 1; region <= 7; ++region) {
    // A round trip: region 3 gives map 301, whose name must lead back to 3.
    EXPECT_EQ(FindFuBen(Hero::MapIndexStr(region * 100 + 1, false)), region);
  }
}

TEST_F(AdvisorScreen, ANewRegionLeadsToItsOwnMapOnTheMissionMap) {
  // The sixth and seventh regions too: their news must not lead nowhere.
  for (const int region : {1, 6, 7}) {
    Start();
    Follow(21, Hero::MapIndexStr(region * 100 + 1, false));
    Play("expect UIMisson\nexpect UIMainMissonInfo");
    EXPECT_NE(UIMisson::Self()->childByTag(region), nullptr) << region;
  }
}

TEST_F(AdvisorScreen, UnspentResearchPointsLeadToTheWorkshop) {
  Follow(32);
  Play("expect UIDevelop\nexpect UIAssistant");
}

TEST_F(AdvisorScreen, AnUnequippedAdventurerIsSelectedInTheList) {
  // The map must hold at least one entity. The reference is kept because the last check compares
  // addresses, not names.
  const Hero& hero = *EntityManager::Instance().Entities().rbegin()->second;
  Follow(13, hero.AdvisorText());
  EXPECT_EQ(UIHero::Selected(), &hero);
}

TEST_F(AdvisorScreen, GoodsAdviceOpensItsScreenOnTheRightTab) {
  struct Jump {
    int rule;
    std::string screen;
    // A pointer to member names the tab before any screen exists; it is applied to Self() once the
    // screen is open.
    Button* UIEquipLabel::*tab;
  };
  for (const auto& [rule, screen, tab] :
       {Jump{3, "UIManufacture", &UIEquipLabel::mBtn2}, Jump{7, "UIHouseBag", &UIEquipLabel::mBtn0},
        Jump{10, "UIHouseBag", &UIEquipLabel::mBtn3}, Jump{28, "UIShopSell", &UIEquipLabel::mBtn4},
        // A ring's tab is the second of the jewellery's: the screen opens on the necklaces'.
        Jump{6, "UIManufacture", &UIEquipLabel::mBtn5},
        Jump{12, "UIHouseBag", &UIEquipLabel::mBtn5},
        Jump{29, "UIShopSell", &UIEquipLabel::mBtn5}}) {
    Start();
    Follow(rule);
    Play("expect " + screen);
    EXPECT_TRUE((UIEquipLabel::Self()->*tab)->isHighlighted()) << rule;
  }
}

TEST_F(AdvisorScreen, OnlyAMaterialThatWasOrderedLeadsToTheOrders) {
  const materialConfig& cloth = materialConfigMgr::Instance().Get(1).begin()->second;
  data.materialOrders.clear();
  Follow(19, cloth.name);
  Play("expect-no UITask");
  // An empty order is enough: the key alone makes the material count as ordered.
  data.materialOrders[cloth.id] = {};
  // The sheet stayed open after the first tap, so the same message is tapped again and only the
  // order differs.
  Play("tap UIAssistantItem.OnClick\nwait 0.5\nexpect UITask");
  EXPECT_TRUE(UITask::Self()->mBtnFirst->parent()->childByTag<Button>(2)->isHighlighted());

  // The first tab, the ores', is left as the open screen has it.
  Open_UITask(1);
  Play("wait 0.2");
  EXPECT_TRUE(UITask::Self()->mBtnFirst->parent()->childByTag<Button>(2)->isHighlighted());
}

}  // namespace
