#include <fmt/format.h>

#include <functional>

#include "Classes/Config/NpcTables.h"
#include "Classes/Data/AdvisorReports.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Hero/UIHeroBagItem.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/View/BattleView.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

namespace {

constexpr int kKnife = 999101;
constexpr int kOakMaterial = 101;
constexpr int kAdvice = 23;

class PopUps : public UiTest {
 protected:
  static std::string TapAt(Vec2 point) { return fmt::format("tap {} {}\n", point.x, point.y); }
  static Vec2 Middle(const Node& node) { return node.stageBox().center(); }
  // The open screen of the class, or null.
  static engine::LayoutRoot* OpenScreen(std::string_view name) {
    engine::LayoutRoot* found = nullptr;
    RunningScene()->walk([&found, name](Node& node) {
      auto* screen = dynamic_cast<engine::LayoutRoot*>(&node);
      if (!found && screen && screen->className() == name) found = screen;
      return !found;
    });
    return found;
  }
};

// Every pop-up that a touch outside closes, opened by a quick double tap on what opens it: its
// second touch must leave on show the pop-up that the first opened, neither closing it nor
// closing and opening it again, and a touch outside a moment later must still close it.
TEST_F(PopUps, AQuickDoubleTapOnTheOpenerLeavesThePopUpOpen) {
  struct Case {
    std::string popUp;
    std::function<void()> setUp;
    std::function<Vec2()> opener;
    Vec2 outside;
  };
  const auto none = [] {};
  const auto named = [](std::string target) {
    return [target] { return Middle(drive::findTarget(target, 1)); };
  };
  const auto addBagCell = [](int id) {
    return [id] {
      Button* cell = RunningScene()->addChild(MakeBagCell(id, 3, RunningScene()));
      cell->setName("opener");
      cell->setPosition({80, 80});
    };
  };
  const auto bagCell = [] { return Middle(*RunningScene()->find("opener")); };
  DataManager& town = DataManager::Instance();
  const std::vector<Case> cases = {
      {"UITownInfo", none, named("UITown.OnInfo"), {900, 300}},
      {"UIAssistant",
       [] {
         assistantConfig rule = assistantConfigMgr::Instance().Get(kAdvice);
         rule.chanceHigh = rule.chanceLow + 101;
         Helper::ResetCd(rule, {});
       },
       named("UITown.OnAssistant"),
       {1200, 100}},
      {"UIEquInfo", addBagCell(kKnife), bagCell, {80, 80}},
      {"UIMaterialnfo", addBagCell(kOakMaterial), bagCell, {80, 80}},
      {"UILog",
       [&town] {
         town.AddLog(MainTown::kChurch, "entry.");
         MainTown::Self()->OpenBuilding(MainTown::kChurch, Event::UpInside);
       },
       named("UIChurch.OnBtn1"),
       {100, 300}},
      {"UITipBoard",
       [&town] {
         town.tipNotices.clear();
         town.AddTipNotice(101);
         BattleView::Instance().ShowNewMaterialTip();
       },
       named("UITipBar.OnInfo"),
       {640, 360}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popUp);
    Start();
    c.setUp();
    Play("wait 0.5");
    const std::string tap = TapAt(c.opener());
    Play(tap);
    engine::LayoutRoot* first = OpenScreen(c.popUp);
    ASSERT_TRUE(first);
    first->scheduleOnce("first", 60, [] {});
    Play(tap + "wait 0.1");
    const engine::LayoutRoot* shown = OpenScreen(c.popUp);
    EXPECT_TRUE(shown && shown->isScheduled("first"));
    Play("wait 0.5\n" + TapAt(c.outside) + "wait 1\nexpect-no " + c.popUp);
  }
}

// The pop-ups that go as a finger goes down outside their panel: it is gone before the finger
// lifts, and neither the press nor its release reaches a button beneath. A press on the panel keeps
// it. The panel is the parent of the node named.
TEST_F(PopUps, APressOutsideClosesThePopUpAsItGoesDown) {
  struct Case {
    std::string popUp;
    std::string inPanel;
  };
  const std::vector<Case> cases = {
      {"UIOfflineStep0", "mName"},           {"UIMissonAward", "mMissonName"},
      {"UIMissonGarrisonView", "mGoButton"}, {"UIMainMissonInfo", "mTextTTF"},
      {"UIManufactureBatch", "mBtnOk"},      {"UITeamHeroInfo", "mContainer0"},
      {"UIBoxDrop", "mContainer"},           {"UIAssistant", "mContainer"},
  };
  engine::Director& director = engine::Director::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popUp);
    Start();
    int pressedBeneath = 0;
    auto* beneath = RunningScene()->addChild(
        make<Button>("zd_cl.png", [&pressedBeneath](Sender, Event) { ++pressedBeneath; }));
    Play("open " + c.popUp + "\nwait 0.5");
    engine::LayoutRoot* popUp = OpenScreen(c.popUp);
    ASSERT_TRUE(popUp);
    const Rect panel = popUp->find(c.inPanel)->parent()->stageBox();
    Vec2 outside{8, 8};
    for (Vec2 corner : {Vec2{1272, 712}, Vec2{8, 712}, Vec2{1272, 8}}) {
      if (panel.contains(outside)) outside = corner;
    }
    ASSERT_FALSE(panel.contains(outside));
    beneath->setPosition(outside);

    const Vec2 onPanel{panel.origin.x + 6, panel.origin.y + 6};
    director.touchBegan(onPanel);
    Play("wait 0.5");
    director.touches().end(onPanel);
    Play("wait 0.5");
    ASSERT_EQ(OpenScreen(c.popUp), popUp);

    director.touchBegan(outside);
    Play("wait 1");
    EXPECT_FALSE(OpenScreen(c.popUp));
    director.touches().end(outside);
    Play("wait 0.5");
    EXPECT_EQ(pressedBeneath, 0);
  }
}

// The pop-ups that go as a finger lifts outside their panel: where it lifts decides, wherever it
// went down. The panel is the node named, or its parent.
TEST_F(PopUps, WhereTheFingerLiftsDecidesWhetherATouchClosesThePopUp) {
  struct Case {
    std::string popUp;
    std::string panel;
    bool parent;
  };
  const std::vector<Case> cases = {
      {"UIProfit3", "mPanel", false},
      {"UIPayReward", "mPanel", false},
      {"UIShopSellItemInfo", "mPanel", false},
      {"UIManufactureBatchTime", "mBtnOk", true},
  };
  engine::Director& director = engine::Director::instance();
  const auto slide = [&director, this](Vec2 from, Vec2 to) {
    director.touchBegan(from);
    Play("wait 0.2");
    director.touches().move(to);
    Play("wait 0.2");
    director.touches().end(to);
    Play("wait 0.5");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popUp);
    Start();
    Play("open " + c.popUp + "\nwait 0.5");
    engine::LayoutRoot* popUp = OpenScreen(c.popUp);
    ASSERT_TRUE(popUp);
    Node* named = popUp->find(c.panel);
    const Rect panel = (c.parent ? named->parent() : named)->stageBox();
    const Vec2 onPanel{panel.origin.x + 6, panel.origin.y + 6};
    const Vec2 outside{panel.origin.x - 6, panel.origin.y - 6};
    ASSERT_TRUE(outside.x > 0 && outside.y > 0);

    slide(outside, onPanel);
    EXPECT_EQ(OpenScreen(c.popUp), popUp);
    if (!OpenScreen(c.popUp)) continue;
    slide(onPanel, outside);
    EXPECT_FALSE(OpenScreen(c.popUp));
  }
}

}  // namespace
