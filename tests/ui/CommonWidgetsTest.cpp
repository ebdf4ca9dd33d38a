/*
 * Checks a number formatter, then drives shared UI widgets one at a time on a bare stage to see
 * what they show, where they come to rest and which callbacks they send. The fixture tests build
 * small node trees, put them in RunningScene() where the stage must hold them, and either call the
 * widget directly or feed it gesture scripts through Play. They then read back state such as
 * visibility, offset or child order. The fixture adds a reward cell that reduces to one comparable
 * string and a card carousel that records its focus calls.
 */
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyButton.h"
#include "Classes/UI/Common/MyTableView.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/ScrollBar.h"
#include "Classes/UI/Common/SortNode.h"
#include "tests/support/DebugLines.h"
#include "tests/ui/BareStageTest.h"

using ::testing::ElementsAre;

class CommonWidgets : public BareStageTest {
 protected:
  struct Cell {
    // Must stay declared first: members are initialised in declaration order, and the three below
    // attach themselves to root.
    Node* root = make<Node>();
    Sprite* frame = root->addChild(make<Sprite>());
    Sprite* icon = root->addChild(make<Sprite>());
    Label* count = root->addChild(make<Label>());

    // Joins icon, frame and count text with spaces. A frame with zero opacity reads as "-", so a
    // cell with no icon, a faded frame and no text gives " - ".
    std::string Look() const {
      return icon->picture() + " " + (frame->opacity() ? frame->picture() : "-") + " " +
             count->text();
    }
  };

  MyTableView* AddCarousel(int cards) {
    const auto fill = [](Node& cell, int) {
      // Adds the card only to an empty cell, so filling the same cell again does not stack a
      // second card in it.
      if (cell.children().empty()) cell.addChild(make<Node>(), 0, MyTableView::kCardTag);
    };
    // Cells 256 wide in a view 1280 wide put exactly five cards in sight. The count is captured by
    // value because the table outlives this call.
    MyTableView* table =
        MyTableView::create({{256, 376}, [cards] { return cards; }, fill}, {1280, 376},
                            [this](int index) { focused.push_back(index); });
    RunningScene()->addChild(table)->reloadData();
    return table;
  }

  // Card indices in the order the tables reported them; tables added in the same test share this
  // list.
  std::vector<int> focused;
};

TEST(GroupDigits, GroupsThousandsBelowABillion) {
  // Grouping stops at both ends: 1'000'000'000 and -1500 come back as plain digits.
  const std::pair<int, const char*> cases[] = {{999, "999"},
                                               {1005, "1,005"},
                                               {1'000'000, "1,000,000"},
                                               {1'000'000'000, "1000000000"},
                                               {-1500, "-1500"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GroupDigits(number), text);
}

TEST_F(CommonWidgets, ANineSliceBarTooShortForItsCapsIsHidden) {
  Panel* bar = RunningScene()->addChild(make<Panel>("kit_pill.png"));
  bar->setSize({200, 40});
  const engine::Insets caps = bar->texture()->insets();
  ASSERT_GT(caps.left + caps.right, 0.f);
  // The fraction at which a bar 200 wide is exactly as long as its two caps. It must still be
  // hidden there, and shown just above it.
  const float justCaps = (caps.left + caps.right) / 200;
  for (const auto& [fraction, shown] :
       {std::pair{0.f, false}, {justCaps, false}, {justCaps + 0.01f, true}, {1.f, true}}) {
    UpdateBar(bar, fraction);
    EXPECT_EQ(bar->isVisible(), shown) << fraction;
  }

  // A bar without caps is hidden only when it is empty.
  Panel* plain = RunningScene()->addChild(make<Panel>("caitiao.png"));
  plain->setSize({200, 40});
  const engine::Insets none = plain->texture()->insets();
  ASSERT_EQ(none.left + none.right, 0.f);
  // Hidden beforehand, so the first case proves that UpdateBar also turns visibility back on.
  plain->setVisible(false);
  for (const auto& [fraction, shown] : {std::pair{0.5f, true}, {0.f, false}, {0.01f, true}}) {
    UpdateBar(plain, fraction);
    EXPECT_EQ(plain->isVisible(), shown) << fraction;
  }
}

TEST_F(CommonWidgets, RewardCellsShowEachKindInTheirOwnWay) {
  using namespace RewardKind;
  // Each row holds a kind, id and amount, then the expected look from UpdateItem and from
  // UpdateItemSp. The two differ: two of formula 999103 read "x1" in the first and "x2" in the
  // second.
  const struct {
    Reward reward;
    const char* mission;
    const char* loot;
  } cases[] = {
      {{Gold, 998, 50}, "UI0004.png - x50", "cz_jb1.png - x50"},
      {{Equipment, 999105, 1}, "99910.png p_5s.png x1", "99910.png p_5s.png x1"},
      {{Material, 101, 20}, "101.png - x20", "101.png p_1s.png x20"},
      {{ResearchPoints, 3, 7}, "UI0008.png - x7", "UI0008.png - x7"},
      {{ResearchPoints, 4, 7}, " - ", " - "},
      {{Formula, 999103, 2}, "UI0011.png - x1", "99910.png yf_guang2.png x2"},
      {{RandomFormula, 10, 3}, "UI0009.png - x1", " - "},
      {{RewardKind::Hero, 3, -1}, " - ", "hero0300_s.png - x1"},
      {{TownSkin, 2, 1}, " - ", " - "},
  };
  for (const auto& [reward, mission, loot] : cases) {
    // Fresh cells for each reward, so no picture or opacity left by the previous kind can satisfy
    // a check.
    const Cell first, second;
    Helper::UpdateItem(first.frame, first.icon, first.count, reward);
    Helper::UpdateItemSp(second.frame, second.icon, second.count, reward);
    EXPECT_EQ(first.Look(), mission);
    EXPECT_EQ(second.Look(), loot);
  }
}

TEST_F(CommonWidgets, AnEmptyRewardHidesItsCellAndAParentGetsTheTooltip) {
  const Cell cell;
  Helper::UpdateItem(cell.frame, cell.icon, cell.count, {RewardKind::Gold, 0, 100}, RunningScene());
  EXPECT_FALSE(cell.root->isVisible());
  // Id 0 leaves the scene without a tooltip even though a parent was passed.
  EXPECT_TRUE(RunningScene()->children().empty());
  Helper::UpdateItem(cell.frame, cell.icon, cell.count, {RewardKind::Equipment, 999105, 1},
                     RunningScene());
  Play("expect UIEquInfo");
}

TEST_F(CommonWidgets, FiguresAreDrawnFromTheTopDownThenLeftToRight) {
  SortNode* floor = SortNode::create();
  const auto order = [floor] {
    floor->arrange();
    std::vector<int> tags;
    for (const Node* figure : floor->children()) tags.push_back(figure->tag());
    return tags;
  };
  // The z-orders -5 and 9 contradict the expected order on purpose: at equal height the figure at
  // x 20 comes before the one at x 50.
  floor->addChild(make<Node>(), -5, 1)->setPosition(50, 10);
  floor->addChild(make<Node>(), 9, 2)->setPosition(20, 10);
  EXPECT_THAT(order(), ElementsAre(2, 1));
  floor->addChild(make<Node>(), 0, 3)->setPosition(90, 40);
  EXPECT_THAT(order(), ElementsAre(3, 2, 1));
  floor->childByTag(2)->setY(99);
  floor->sortDepth();
  EXPECT_THAT(order(), ElementsAre(2, 3, 1));

  // A moved figure takes its place when a z-order changes, but not when the front figure leaves.
  floor->childByTag(2)->setY(5);
  floor->childByTag(2)->setZOrder(1);
  EXPECT_THAT(order(), ElementsAre(3, 1, 2));
  floor->sortDepth();
  EXPECT_THAT(order(), ElementsAre(3, 1, 2));
  // By height, figure 3 at 0 would now follow figure 1 at 10, so the unchanged order shows that
  // the removal caused no sort.
  floor->childByTag(3)->setY(0);
  floor->childByTag(2)->removeFromParent();
  EXPECT_THAT(order(), ElementsAre(3, 1));
}

TEST_F(CommonWidgets, ABackgroundFollowsItsTargetWithinItsEdges) {
  Node* background = make<Node>();
  Node* target = make<Node>();
  background->setSize({2000, 1000});
  // The values fit a view of 1280 by 720. A target at x 1000 is centred by 640 - 1000 = -360; at x
  // 1900 the result would be -1260, but it stops at 1280 - 2000 = -720.
  const std::pair<Vec2, Vec2> cases[] = {
      {{100, 100}, {0, 0}}, {{1000, 500}, {-360, -140}}, {{1900, 900}, {-720, -280}}};
  for (const auto& [place, expected] : cases) {
    target->setPosition(place);
    SortNode::sceneScroll(target, background);
    EXPECT_EQ(background->position(), expected);
  }
}

TEST_F(CommonWidgets, AStripSendsEachPictureThatHasPassedToItsTail) {
  Node* strip = RunningScene()->addChild(make<Node>());
  SortNode::MovePng(strip, "ts_k%d.png", 3, 90.f, 10);
  Play("wait 1.5");
  EXPECT_EQ(strip->tag(), 1);
  // The strip has moved about 135, past one step of 90 but not two, so picture 0 alone has gone to
  // 3 * 90 = 270.
  EXPECT_EQ(strip->childByTag(0)->position().x, 270.f);
  EXPECT_NEAR(strip->position().x, -135.f, 4.f);
}

TEST_F(CommonWidgets, TheCarouselRestsOnTheNearestFiveCardsAndEnlargesTheMiddle) {
  MyTableView* table = AddCarousel(8);
  // The first drag covers 100, under half a card, and the second 160, over half, so the table
  // rests one card along at -256.
  Play("drag 800 100 700 100\ndrag 800 100 640 100");
  EXPECT_EQ(table->offset().x, -256.f);
  EXPECT_EQ(table->cellAt(3)->childByTag(MyTableView::kCardTag)->scaleX(), 1.f);
  EXPECT_EQ(table->cellAt(2)->childByTag(MyTableView::kCardTag)->scaleX(), 0.9f);
  Play("drag 1250 100 20 100\nwheel 600 100 1");
  table->HeroChanged(-2, false);
  // The list starts at 2, the middle of cards 0 to 4. The long drag reaches the far end, where
  // cards 3 to 7 are in view and 5 is in the middle.
  EXPECT_THAT(focused, ElementsAre(2, 2, 3, 5, 4));
}

TEST_F(CommonWidgets, NoFocusFallsOnACardThatIsNotThere) {
  AddCarousel(0);
  Play("drag 300 100 900 100");
  EXPECT_TRUE(focused.empty());

  MyTableView* table = AddCarousel(8);
  table->HeroChanged(1, false);
  table->HeroChanged(-1, false);
  EXPECT_EQ(table->offset().x, -256.f);
  // The index is static, so the empty table still on the stage shares it with this one.
  EXPECT_EQ(MyTableView::s_nCurIndex, 3);
  EXPECT_THAT(focused, ElementsAre(2, 3));
}

TEST_F(CommonWidgets, TheScrollBarDragsItsViewToTheEndsAndHidesWhenAllFits) {
  auto* view = RunningScene()->addChild(make<ScrollView>());
  view->setSize({400, 400});
  view->setPosition(100, 100);
  view->setContentSize({400, 2000});
  view->scrollToStart();
  ScrollBar* bar = RunningScene()->addChild(
      ScrollBar::create("slider_bg.png", "slider.png", view, SclBarDirection::Vertical));
  bar->setPosition(520, 300);
  Play("wait 0.1\ndrag 528 460 528 10");
  // Offset 0 is one end of the range; the other is 400 - 2000 = -1600.
  EXPECT_EQ(view->offset().y, 0.f);
  Play("tap 528 420");
  EXPECT_FLOAT_EQ(view->offset().y, -1200.f);
  // The very middle of the track counts as its lower half: the slider's lower edge comes there.
  Play("tap 528 300");
  EXPECT_FLOAT_EQ(view->offset().y, -1000.f);
  view->setContentSize({400, 400});
  Play("wait 0.1");
  EXPECT_FALSE(bar->isVisible());
}

TEST_F(CommonWidgets, APlainButtonAnswersAWholeClickOnlyWhenBoundToDown) {
  MyButton* button = RunningScene()->addChild(MyButton::create("kit_plus.png", "", ""));
  button->setPosition(100, 100);
  std::vector<Event> heard;
  DebugLines log;
  for (const Event binding : {Event::UpInside, Event::Down}) {
    button->setHandler([&](Sender, Event event) { heard.push_back(event); }, binding);
    // The drag lifts the finger away from the button and the tap lifts it on the button, so only
    // the tap is a whole click.
    const auto& lines = log.heard([&] { Play("drag 100 100 300 100\ntap 100 100"); });
    // Its click writes a line of its own, whatever the handler writes.
    EXPECT_EQ(std::ranges::count(lines, "MyButton"), binding == Event::Down ? 1 : 0);
  }
  EXPECT_THAT(heard, ElementsAre(Event::Down));
}

// Greyed or hidden under the finger, it sends nothing as the finger lifts; shown again, it works.
TEST_F(CommonWidgets, APlainButtonGreyedOrHiddenWhileHeldSendsNothing) {
  MyButton* button = RunningScene()->addChild(MyButton::create("kit_plus.png", "", ""));
  button->setPosition(100, 100);
  std::vector<Event> heard;
  button->setHandler([&](Sender, Event event) { heard.push_back(event); }, Event::Down);
  const std::function<void(bool)> offs[] = {
      [&](bool off) { button->setEnabled(!off); },
      [&](bool off) { button->setVisible(!off); },
  };
  for (const auto& off : offs) {
    // Touches are sent by hand here because a scripted tap would press and release with no chance
    // to switch the button off in between.
    engine::Director::instance().touchBegan({100, 100});
    off(true);
    Play("wait 0.1");
    engine::Director::instance().touches().end({100, 100});
    EXPECT_THAT(heard, ElementsAre());
    off(false);
    Play("tap 100 100");
    EXPECT_THAT(heard, ElementsAre(Event::Down));
    // Emptied so that the second way of switching off is also checked against no earlier events.
    heard.clear();
  }
}
