#include <algorithm>
#include <cstddef>
#include <limits>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/LanguageCodes.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/Data/ResearchRules.h"
#include "Classes/UI/Common/UITipBar.h"
#include "Classes/UI/Develop/UIDevelop.h"
#include "Classes/UI/Develop/UIDevelop2.h"
#include "Classes/UI/Develop/UIManufactureSp.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Manufacture/UIManufactureBatch.h"
#include "Classes/UI/Manufacture/UIManufactureSelect.h"
#include "Classes/UI/Manufacture/UIManufactureSelectItem.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Task/UITaskItem1.h"
#include "engine/base/Random.h"
#include "engine/widgets/TableView.h"
#include "tests/support/MemoryLimit.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

namespace {

using ::testing::ElementsAre;

constexpr int kKnife = 999101;
constexpr int kCopper = 201;
constexpr int kBrass = 971;
constexpr int kBronzeEmblem = 991;
constexpr int kPurse = 20000;

// A town like a new one: first-level shops and keepers, and nothing on sale, so that its gold
// moves only by what the test does.
class CraftTest : public UiTest {
 protected:
  void SetUp() override {
    Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Mid});
    data.shelves.clear();
    data.formulas.clear();
    data.worldBag = {{kCopper, 50}};
    data.materialOrders = {{kCopper, {}}};
    data.gold = kPurse;
    data.diamonds = 100;
    data.researchPoints = {};
    for (int id = BuildingId::kWeaponShop; id <= BuildingId::kWorkshop; ++id) {
      data.buildings[id].level = 1;
    }
    for (auto& [npc, exp] : data.npcExp) {
      exp = npclvConfigMgr::Instance().Get(npc, 1).totalExp;
      data.CalNpcLevel(npc);
    }
    // The adventurers stand still.
    RunningScene()->walk([](Node& node) {
      node.unschedule("EntityMgr");
      return true;
    });
  }

  void TearDown() override {
    engine::Random::rules().setSource(nullptr);
    UiTest::TearDown();
  }

  void OpenManufacture() {
    Play("tap UITown.OnMaking\n wait 0.2");
    ASSERT_EQ(UIManufacture::Self()->FormulaId(), kKnife);
  }

  void AddTwoKnives() {
    Play(R"(tap UIManufacture.OnAddItem
            wait 0.3
            tap UIManufactureSelectItem.OnClick 1
            tap UIManufactureSelectItem.OnClick 2
            tap UIManufactureSelect.OnOK)");
  }

  // Drags the thumb from where it rests to that many pieces, aiming at the middle of the step.
  void ChoosePieces(int count) {
    Play("tap UIManufacture.OnMaking\n wait 0.3");
    const auto& bar = dynamic_cast<const Slider&>(drive::findTarget("UIManufactureBatch.mBar", 1));
    const Vec2 origin = engine::Director::instance().visibleRect().origin;
    const Vec2 from = drive::sliderPoint(bar, bar.value()) - origin;
    const Vec2 to = drive::sliderPoint(bar, static_cast<float>(count) + 0.5f) - origin;
    Play(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  }

  static void Send(Node* screen, std::string_view handler, Event event) {
    Button* found = nullptr;
    screen->walk([&](Node& node) {
      auto* button = dynamic_cast<Button*>(&node);
      if (button && button->handlerName() == handler) found = button;
      return true;
    });
    ASSERT_TRUE(found) << handler;
    found->send(event);
  }

  TempFolder folder;
};

// The list's rows and the panel of the selected formula are made by code as the screen opens:
// every picture they show then is among its layout's, read as the pointer comes over Craft.
TEST_F(CraftTest, EveryPictureTheManufactureScreenShowsIsAmongItsLayouts) {
  OpenManufacture();
  EXPECT_THAT(ShownPicturesNotNamedBy(*UIManufacture::Self(), UIManufacture::UsualLayout()),
              ::testing::IsEmpty());
}

// The window draws the frame in which Craft's release is handled before the scene steps again:
// the list's rows and the selected formula's panel are there as the screen opens, not a step on.
TEST_F(CraftTest, CraftsTapFillsTheListAndThePanelBeforeTheNextStep) {
  Play("wait 1.0");
  const Vec2 craft = drive::findTarget("UITown.OnMaking", 1).stageBox().center();
  engine::Director::instance().touchBegan(craft);
  engine::Director::instance().touches().end(craft);
  ASSERT_TRUE(UIManufacture::Self());
  EXPECT_EQ(UIManufacture::Self()->FormulaId(), kKnife);
  EXPECT_TRUE(UIManufacture::Self()->find("mDetail")->isVisible());
  const std::string knife = formulaConfigMgr::Instance().Get(kKnife).name;
  EXPECT_THAT(ShownTexts(UIManufacture::Self()->find("mContainer")), ::testing::Contains(knife));
}

TEST_F(CraftTest, AJobIsPaidForOnceAndDeliveredWithEveryScreenClosed) {
  OpenManufacture();
  Play("expect-text 50/2");
  ChoosePieces(5);
  Play("expect-text 5/20\n tap UIManufactureBatch.OnOk\n expect-text 00:00:10");
  EXPECT_EQ(data.gold, kPurse - 1000);
  EXPECT_EQ(data.GetBagItemNum(kCopper), 40);
  EXPECT_FALSE(UIManufacture::Self()->mBtnMake->isEnabled());

  Play(R"(wait 0.3
          tap 20 20
          tap UIManufacture.OnBack
          until UIManufactureResult
          expect-text Adventure knife
          expect-no-text x5
          expect-no-text Tap anywhere
          until-no UIManufactureResult)");
  EXPECT_EQ(data.GetBagItemNum(kKnife), 5);
  EXPECT_GE(Research::Total(data.researchPoints), 5);
}

TEST_F(CraftTest, AJobAndAnOrderOutlastARestart) {
  Orders::Publish(kCopper, 10, Orders::QuoteOrder(kCopper, 10));
  OpenManufacture();
  ChoosePieces(20);
  Play(R"(tap UIManufactureBatch.OnOk
          wait 0.3
          tap 20 20
          tap UIManufacture.OnBack)");
  data.manufactureQueue.clear();
  data.materialOrders.clear();

  Start({.dataFolder = folder.path(), .language = Language::English, .time = kStartTime + 100});
  Play(R"(until UIPrivacyStep0
          tap Login.OnStart
          until-no UIArchiveWaiting
          tap UIArchive.OnEnter
          until UIManufactureResult)");
  EXPECT_EQ(data.GetBagItemNum(kKnife), 20);
  EXPECT_EQ(Helper::LoadLogStr(data.logs[BuildingId::kWorkshop].back()),
            "After a lot of effort to produce [Adventure knife] x20.");
  EXPECT_EQ(data.materialOrders[kCopper].ordered, 10);
}

TEST_F(CraftTest, CancellingGivesBackTheGoldTheMaterialsAndTheExtraPieces) {
  data.worldBag[kKnife] = 5;
  const auto before = data.worldBag;
  OpenManufacture();
  AddTwoKnives();
  Play("expect-text Excellent\n expect-text 30%");
  ChoosePieces(3);
  Play("expect-text 2/2\n tap UIManufactureBatch.OnOk\n wait 0.3");
  EXPECT_EQ(data.GetBagItemNum(kKnife), 1);

  Play(R"(tap 20 20
          tap UIManufactureItem.OnClick
          wait 0.3
          expect-text 30%
          tap UIManufactureBatchTime.OnNo)");
  EXPECT_EQ(data.worldBag, before);
  EXPECT_EQ(data.gold, kPurse);
  EXPECT_TRUE(data.manufactureQueue.empty());
  EXPECT_TRUE(UIManufacture::Self()->mBtnMake->isEnabled());

  // Delivered before the tap: nothing comes back, and nothing claims a cancellation.
  Play("until-no UITextTip");
  ChoosePieces(1);
  Play("tap UIManufactureBatch.OnOk\n wait 0.3");
  data.DelManufactureMap(kKnife);
  Play("tap UIManufactureBatchTime.OnNo\n expect-no UIManufactureBatchTime");
  Play("expect-no-text Canceled batch manufacturing!");
  EXPECT_EQ(data.gold, kPurse - 200);
}

TEST_F(CraftTest, ThePickerTakesTenPiecesAtMost) {
  data.worldBag[kKnife] = 3000;
  OpenManufacture();
  Play("tap UIManufacture.OnAddItem\n wait 0.3");
  for (int i = 1; i <= 11; ++i) Play("tap UIManufactureSelectItem.OnClick " + std::to_string(i));
  Play("expect-text Epic\n expect-text 14%");
  // A piece shows its icon and quality frame only, and the picker no help line.
  EXPECT_FALSE(UIManufactureSelect::Self()->find("mLevel"));
  Play("expect-no-text Spare equipment\n tap UIManufactureSelect.OnOK");
  EXPECT_EQ(UIManufacture::Self()->Extras().items.size(), 10u);
}

TEST_F(CraftTest, ThePickerOffersADamagedCountNearTheIntMaximumInLittleMemory) {
  data.worldBag[kKnife] = std::numeric_limits<int>::max();
  OpenManufacture();
  {
    const MemoryLimit limit(std::size_t{512} << 20);
    Play("tap UIManufacture.OnAddItem\n wait 0.3\n tap UIManufactureSelectItem.OnClick 1");
  }
  Play("tap UIManufactureSelect.OnOK");
  EXPECT_THAT(UIManufacture::Self()->Extras().items, ElementsAre(kKnife));
}

// Releasing a unit gives up the first of that piece in the list, wherever the released one stood,
// so the slots and the job keep the order in which the rest were chosen.
TEST_F(CraftTest, ReleasingAPieceDropsItsFirstUnitFromTheChoice) {
  constexpr int kFineKnife = kKnife + 1;
  data.worldBag[kKnife] = 2;
  data.worldBag[kFineKnife] = 1;
  OpenManufacture();
  Play(R"(tap UIManufacture.OnAddItem
          wait 0.3
          tap UIManufactureSelectItem.OnClick 1
          tap UIManufactureSelectItem.OnClick 3
          tap UIManufactureSelectItem.OnClick 2
          tap UIManufactureSelectItem.OnClick 2
          tap UIManufactureSelect.OnOK)");
  EXPECT_THAT(UIManufacture::Self()->Extras().items, ElementsAre(kFineKnife, kKnife));
}

TEST_F(CraftTest, ThePickerLaysOutFiveToARowAndFramesSixRowsAtLeast) {
  OpenManufacture();
  constexpr int kColumns = 5;
  const struct {
    int pieces;
    int rows;
  } stocks[] = {{0, 6}, {30, 6}, {31, 7}};
  for (const auto& stock : stocks) {
    data.worldBag = {{kCopper, 50}};
    if (stock.pieces > 0) data.worldBag[kKnife] = stock.pieces;
    Play("tap UIManufacture.OnAddItem\n wait 0.3");
    const auto* grid = UIManufactureSelect::Self()->find<TableView>("mContainer");
    EXPECT_EQ(grid->count(), stock.rows) << stock.pieces;
    for (const auto& [row, places] : grid->liveCells()) {
      int cells = 0;
      int frames = 0;
      for (const Node* place : places->children()) {
        if (!place->isVisible()) continue;
        ++(dynamic_cast<const UIManufactureSelectItem*>(place) ? cells : frames);
      }
      const int filled = std::clamp(stock.pieces - row * kColumns, 0, kColumns);
      EXPECT_EQ(std::pair(cells, frames), std::pair(filled, kColumns - filled)) << row;
    }
    Play("tap UIManufactureSelect.OnReturn");
  }
}

TEST_F(CraftTest, FinishingCostsDiamondsOnlyWhileTheJobStillRuns) {
  OpenManufacture();
  ChoosePieces(5);
  Play("tap UIManufactureBatch.OnOk\n wait 0.3");
  data.diamonds = 1;
  Play("tap UIManufactureBatchTime.OnOk\n expect-text Lack of diamonds!");
  data.diamonds = 2;
  Play(
      "tap UIManufactureBatchTime.OnOk\n until UIManufactureResult\n until-no UIManufactureResult");
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_EQ(data.GetBagItemNum(kKnife), 5);

  data.diamonds = 2;
  ChoosePieces(5);
  Play("tap UIManufactureBatch.OnOk\n wait 0.3");
  data.DelManufactureMap(kKnife);
  Play("tap UIManufactureBatchTime.OnOk\n expect-no UIManufactureBatchTime");
  EXPECT_EQ(data.diamonds, 2);
}

TEST_F(CraftTest, TheBatchDialogShowsThatAnotherJobHasClearedItsExtraPieces) {
  constexpr int kOtherFormula = 111702;
  data.worldBag[kKnife] = 2;
  OpenManufacture();
  AddTwoKnives();
  ChoosePieces(1);
  const auto firstSlotShown = [] { return UIManufactureBatch::Self()->find("mSC0")->isVisible(); };
  EXPECT_TRUE(firstSlotShown());
  data.manufactureQueue[kOtherFormula] = {};
  Play("until UIManufactureResult\n wait 0.4\n tap 20 20");
  EXPECT_FALSE(firstSlotShown());
  Play("tap UIManufactureBatch.OnOk");
  EXPECT_EQ(data.GetBagItemNum(kKnife), 2);
}

TEST_F(CraftTest, RefusedManufactureSaysWhyAndTakesNothing) {
  OpenManufacture();
  data.worldBag[kCopper] = 1;
  data.gold = 199;
  // The button goes by what the panel showed; the counts it then takes find nothing to make.
  Play("tap UIManufacture.OnMaking\n expect-no UIManufactureBatch\n expect-no UITextTip");
  Play(
      "tap UIEquipLabel.OnBtn0\n tap UIManufacture.OnMaking\n expect-text Material is not enough!");
  data.worldBag[kCopper] = 2;
  Play("tap UIEquipLabel.OnBtn0\n tap UIManufacture.OnMaking\n expect-text Gold is not enough!");
  data.gold = 200;
  Play("tap UIEquipLabel.OnBtn0");
  ChoosePieces(1);
  // Gold or copper spent while the dialog is open is not taken a second time.
  data.gold = 199;
  Play("tap UIManufactureBatch.OnOk\n expect UIManufactureBatch\n expect-text Gold is not enough!");
  data.gold = 200;
  data.worldBag[kCopper] = 1;
  Play(
      "tap UIManufactureBatch.OnOk\n expect UIManufactureBatch\n expect-text Material is not "
      "enough!");
  data.worldBag[kCopper] = 2;
  Play("tap 20 20\n expect-no UIManufactureBatch");
  EXPECT_EQ(data.GetBagItemNum(kCopper), 2);
  EXPECT_TRUE(data.manufactureQueue.empty());

  data.buildings[BuildingId::kArmourShop].level = 0;
  Play("tap UIEquipLabel.OnBtn1\n expect-text Armor shop not built!");
  EXPECT_EQ(UIManufacture::Self()->FormulaId(), kKnife);

  data.worldBag.clear();
  Play("tap UIManufacture.OnHide");
  EXPECT_FALSE(UIManufacture::Self()->find<Node>("mDetail")->isVisible());
  // The details are hidden, and their buttons with them.
  UIManufacture::Self()->ToggleQualities();
  UIManufacture::Self()->OfferBatch();
  Play("expect-no UIManufactureBatch");
}

// The screen shows the product, its needs and its gold, and says nothing more: no batch time, no
// line about a running job, no notice for an empty list.
TEST_F(CraftTest, TheScreenShowsOnlyTheFormulaAndSortsByRelabelling) {
  OpenManufacture();
  UIManufacture* screen = UIManufacture::Self();
  Play("expect-no-text A job is under way");
  EXPECT_FALSE(screen->find<Node>("mTime"));
  EXPECT_TRUE(screen->find<Label>("mDescription")->text().starts_with("        "));

  // The materials shown are those of the last refresh.
  data.worldBag[kCopper] = 1;
  Play("wait 1.5");
  EXPECT_EQ(screen->find<Label>("mMIconNum0")->text(), "50/2");

  Send(screen, "OnSort", Event::UpInside);
  EXPECT_TRUE(screen->find<Node>("mSortBk")->isVisible());
  Send(screen, "OnSort5", Event::UpInside);
  EXPECT_FALSE(screen->find<Node>("mSortBk")->isVisible());
  Button* sort = nullptr;
  screen->walk([&](Node& node) {
    auto* button = dynamic_cast<Button*>(&node);
    if (button && button->handlerName() == "OnSort") sort = button;
    return true;
  });
  ASSERT_TRUE(sort && sort->isVisible());
  EXPECT_EQ(sort->picture(), "lb_sm.png");

  // The filter lists the tab in view even when its shop is gone.
  data.buildings[BuildingId::kWeaponShop].level = 0;
  Play("tap UIManufacture.OnHide\n tap UIManufacture.OnHide");
  EXPECT_TRUE(screen->find<Node>("mDetail")->isVisible());
  Play("expect-no-text No formula");
}

TEST_F(CraftTest, AProductIsListedOnceAndOffersItsKnownQualities) {
  data.formulas = {111101, 111103};
  Play("tap UITown.OnMaking\n wait 0.2");
  EXPECT_EQ(UIManufacture::Self()->FormulaId(), 111103);
  EXPECT_FALSE(UIManufacture::Self()->find<Button>("mBtnSel1")->isEnabled());
  Play("tap UIManufacture.OnSelectList\n tap UIManufacture.OnSelect0");
  EXPECT_EQ(UIManufacture::Self()->FormulaId(), 111101);

  data.worldBag = {{201, 999}, {202, 999}, {301, 999}, {501, 999}};
  Play("tap UIManufacture.OnSelectList\n tap UIManufacture.OnSelect0");
  Play("tap UIManufacture.OnMaking\n expect-text Need Weapon shop Lv 2!");
}

// The formula's note and the list of qualities may both be open: neither lies over the other.
TEST_F(CraftTest, TheNoteAndTheQualitiesOpenSideBySide) {
  OpenManufacture();
  UIManufacture* screen = UIManufacture::Self();
  const Node& note = *screen->find<Label>("mDescription")->parent();
  const Node& qualities = *screen->find<Node>("mQualityMenu");
  Play("tap UIManufacture.OnDescription\ntap UIManufacture.OnSelectList");
  ASSERT_TRUE(note.isVisible());
  ASSERT_TRUE(qualities.isVisible());
  EXPECT_FALSE(note.stageBox().intersects(qualities.stageBox()));
}

TEST_F(CraftTest, ResearchLearnsANewFormulaAndRefundsPartOfARepeat) {
  data.researchPoints = {250, 0, 0};
  engine::Random::rules().setSource([] { return 0.0; });
  const auto stakeTheMost = [this] {
    Send(UIDevelop::Self(), "OnAdd0", Event::Down);
    Play("wait 2\n expect-text upper limit\n expect-text 11%");
    EXPECT_EQ(UIDevelop::Self()->find<Label>("mNum0")->text(), "100");
    // Held at the cap, the button goes on saying so after the first notice has gone.
    Play("wait 3\n expect-text upper limit");
    Send(UIDevelop::Self(), "OnAdd0", Event::UpInside);
  };
  // With no news left unread, the town shows no news bar.
  data.tipNotices.clear();
  if (UITipBar* bar = UITipBar::Self()) bar->removeFromParent();
  Play("open UIDevelop\n tap UIDevelop.OnDevelop\n expect-text Please add research points!");
  const std::size_t known = data.formulas.size();

  stakeTheMost();
  Play("expect-text 1,010\n tap UIDevelop.OnDevelop\n expect UIDevelopResult");
  // The popup names the formula and adds no hint of its own.
  Play("expect-no-text its shop's manufacture list\n expect-no-text Tap anywhere\n tap 20 20");
  EXPECT_EQ(data.formulas.size(), known + 1);
  EXPECT_EQ(data.researchPoints[0], 150);
  // The new formula is news, and the town's bar shows it.
  EXPECT_THAT(data.tipNotices, testing::ElementsAre(data.formulas.back()));
  Play("expect UITipBar");
  EXPECT_EQ(data.gold, kPurse - 1010);

  stakeTheMost();
  Play("tap UIDevelop.OnDevelop\n expect-no UIDevelopResult\n expect-text green dot x20");
  EXPECT_EQ(data.formulas.size(), known + 1);
  EXPECT_EQ(data.researchPoints[0], 70);
}

TEST_F(CraftTest, ACancelledTouchStopsTheResearchButtons) {
  data.researchPoints = {50, 0, 0};
  Play("open UIDevelop");
  for (const char* button : {"OnAdd0", "OnAdd0", "OnAdd0", "OnDel0"}) {
    Send(UIDevelop::Self(), button, Event::Down);
    Send(UIDevelop::Self(), button, Event::Cancelled);
    Play("wait 0.2");
  }
  EXPECT_EQ(UIDevelop::Self()->find<Label>("mNum0")->text(), "2");
  Play("tap UIDevelop.OnBack");
  EXPECT_THAT(data.researchPoints, ElementsAre(50, 0, 0));
}

TEST_F(CraftTest, TheLevelBarEmptiesAsTheTotalNearsTheNextLevel) {
  data.buildings[BuildingId::kWorkshop].level = 2;
  const struct {
    int points;
    float bar;
  } cases[] = {{0, 1.f},   {9, 1.f}, {10, 1.f - 1.f / 91}, {100, 0.f}, {101, 1.f - 1.f / 100},
               {150, 0.5f}};
  for (const auto& [points, bar] : cases) {
    data.researchPoints = {points, 0, 0};
    Play("open UIDevelop");
    Send(UIDevelop::Self(), "OnAdd0", Event::Down);
    Play("wait 3");
    Send(UIDevelop::Self(), "OnAdd0", Event::UpInside);
    EXPECT_FLOAT_EQ(UIDevelop::Self()->find<Sprite>("mBar")->fraction(), bar) << points;
    Play("tap UIDevelop.OnBack");
  }
}

TEST_F(CraftTest, ResearchForecastsByLevelAndScore) {
  const struct {
    Research::Points points;
    int formulaLevel, quality, percent;
  } cases[] = {{{10, 0, 0}, 10, 1, 100}, {{0, 0, 100}, 10, 5, 75}, {{700, 0, 0}, 70, 3, 7}};
  for (const auto& [points, formulaLevel, quality, percent] : cases) {
    const workshopConfig& level = *Research::LevelOf(points);
    const auto odds = Research::DevelopQualityRate(level, Research::Score(points), true);
    EXPECT_THAT((std::array{level.formulaLevel, odds.quality, odds.percent}),
                ElementsAre(formulaLevel, quality, percent));
  }
  EXPECT_EQ(Research::LevelOf({9, 0, 0}), nullptr);
  EXPECT_EQ(Research::GetRandomFormulaByLev(70, 1), kKnife);
}

TEST_F(CraftTest, SynthesisMakesOneEmblemAtOnce) {
  data.buildings[BuildingId::kWorkshop].level = 2;
  data.worldBag[kBrass] = 2;
  data.gold = 2000;
  Play(R"(tap UITownBottomMenuNew.OnRefresh
          wait 1
          tap UITownBottomMenuNew.mBtn8
          tap UIDevelop.OnBtn1_
          expect-no UIDevelop
          tap UIManufactureSp.OnMake
          expect-text 0/2
          tap UIManufactureSp.OnMake
          expect-text Material is not enough!
          expect-text Bronze emblem
          expect-no-text Silver emblem
          tap UIManufactureSp.OnHide
          tap UIManufactureItemSp.OnClick 2
          tap UIManufactureSp.OnMake
          expect-text Workshop Lv is not enough!
          tap UIManufactureSp.OnBtn0_
          expect UIDevelop)");
  EXPECT_EQ(data.GetBagItemNum(kBronzeEmblem), 1);
  EXPECT_EQ(data.gold, 0);
}

// The page opens with the stock filter on, names the materials by their icons only, shows no
// stock of the emblem, and says nothing over a list that the filter has emptied.
TEST_F(CraftTest, TheSynthesisPageShowsOnlyWhatItNeeds) {
  data.buildings[BuildingId::kWorkshop].level = 2;
  data.worldBag.erase(kBrass);
  Play(
      "tap UITownBottomMenuNew.OnRefresh\n wait 1\n tap UITownBottomMenuNew.mBtn8\n tap "
      "UIDevelop.OnBtn1_");
  UIManufactureSp* page = UIManufactureSp::Self();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->find("mDetail")->isVisible());
  Play("expect-no-text not enough materials");
  Play("tap UIManufactureSp.OnHide");
  EXPECT_TRUE(page->find("mDetail")->isVisible());
  EXPECT_FALSE(page->find("mOwned"));
  EXPECT_FALSE(page->find("mMaterialName0"));
}

TEST_F(CraftTest, TheDialStopsAtZeroAndNine) {
  Play("open UIDevelop2Input\n tap UIDevelop2Input.OnSub");
  EXPECT_EQ(UIDevelop2Input::Self()->Digit(), 0);
  for (int i = 0; i < 11; ++i) Play("tap UIDevelop2Input.OnAdd");
  EXPECT_EQ(UIDevelop2Input::Self()->Digit(), 9);
}

// The order screen's rows are made by code as it opens, each with its material's pictures: every
// picture it shows then, with an order open, is among its layout's, read as the pointer comes over
// its button.
TEST_F(CraftTest, EveryPictureTheOrderScreenShowsIsAmongItsLayouts) {
  data.materialOrders[kCopper] = {4, 10};
  Play("open UITask");
  ASSERT_TRUE(UITask::Self());
  EXPECT_THAT(ShownPicturesNotNamedBy(*UITask::Self(), UITask::UsualLayout()),
              ::testing::IsEmpty());
}

TEST_F(CraftTest, OrdersArePaidInAdvanceCappedAndRefunded) {
  Play(R"(tap MainTown.OnBtn02
          wait 0.3
          tap UIAssociationl.OnPublishTask
          tap UITaskItem1.OnSelect
          tap UITask.OnPublish
          expect-text Published quantity is empty!
          tap UITaskItem1.OnInput
          type 10
          return
          tap UITask.OnPublish
          expect-text 0/10)");
  EXPECT_EQ(data.gold, kPurse - 450);
  EXPECT_EQ(data.orderHeat[kCopper], 450);

  Play("tap UITaskItem1.OnIncrease");
  EXPECT_EQ(UITaskItem1::Self()->Quantity(), 40);
  data.gold = 100;
  Play("tap UITask.OnPublish\n expect-text Gold is not enough!");
  EXPECT_EQ(data.materialOrders[kCopper], (MaterialOrder{10, 10}));

  // Seven are delivered while the board is open.
  data.materialOrders[kCopper].remaining = 3;
  // The emptied list of orders says nothing.
  Play("tap UITaskItem2.OnSelect\n tap UITask.OnDel\n expect-no UITaskItem2");
  Play("expect-no-text No order is open.\n expect-no-text Up to");

  // Pressing the tab that is shown drops the choice, and the row no longer looks chosen.
  Play("tap UITaskItem1.OnSelect\n tap UITask.OnBtn0");
  EXPECT_EQ(dynamic_cast<Button&>(drive::findTarget("UITaskItem1.OnSelect", 1)).picture(),
            "kit_row.png");
  EXPECT_EQ(data.gold, 100 + 3 * 45);
  EXPECT_EQ(data.materialOrders[kCopper], MaterialOrder{});
}

// Held down, a stepper steps at once and then 25 times a second, and stops when let go.
TEST_F(CraftTest, AHeldStepperStepsTwentyFiveTimesASecond) {
  Play("tap MainTown.OnBtn02\n wait 0.3\n tap UIAssociationl.OnPublishTask");
  // Gold for one unit: each step of the plus adds one.
  data.gold = 45;
  const struct {
    const char* button;
    int from;
    float held;
    int quantity;
  } cases[] = {{"OnIncrease", 0, 1.f, 26}, {"OnReduce", 40, 0.5f, 27}};
  for (const auto& [button, from, held, quantity] : cases) {
    UITaskItem1* row = UITaskItem1::Self();
    row->UpdateItemNum(from);
    Send(row, button, Event::Down);
    Play(fmt::format("wait {}", held));
    Send(row, button, Event::UpInside);
    Play("wait 0.5");
    EXPECT_EQ(row->Quantity(), quantity) << button;
  }
}

TEST_F(CraftTest, ARefundIsExactToTheCoin) {
  data.materialOrders[kCopper] = {.remaining = 3, .ordered = 19};
  Orders::Cancel(kCopper, 20);
  EXPECT_EQ(data.gold, kPurse + 60);
}

}  // namespace

// Every formula known, in each language: the rows of every tab hold their names, the longest on
// two lines, where they shrank on one and ran past the row's end.
TEST_F(CraftTest, EveryFormulasNameFitsItsRow) {
  for (const int language : {Language::Hans, Language::Hant, Language::English}) {
    Start({.dataFolder = folder.path(), .language = language, .town = drive::Driver::Town::Mid});
    data.formulas.clear();
    for (const auto& [id, formula] : formulaConfigMgr::Instance()) data.formulas.push_back(id);
    Play("tap UITown.OnMaking\nwait 0.3");
    for (int tab = 0; tab < 6; ++tab) {
      Play(fmt::format("tap UIEquipLabel.OnBtn{}\nwait 0.3", tab));
      EXPECT_THAT(drive::textFaults(), ::testing::IsEmpty()) << language << ' ' << tab;
    }
    Play("tap UIManufacture.OnBack");
  }
}
