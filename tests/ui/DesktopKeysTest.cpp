#include <functional>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/RewardKind.h"
#include "Classes/Data/DataManager.h"
#include "Classes/HelloWorld.h"
#include "Classes/UI/Common/UIConfirmDlg.h"
#include "Classes/UI/Hero/UIHeroBagItem.h"
#include "Classes/View/BattleView.h"
#include "engine/base/MessageBox.h"
#include "engine/widgets/EditBox.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiTest.h"

namespace {

constexpr int kFirstMission = 1011;
constexpr int kOakMaterial = 101;
constexpr int kKnife = 999101;

class DesktopKeys : public UiTest {};

}  // namespace

// The pop-ups with one way out and no close button of their own: Escape takes that way out, as
// their button or the tap that closes them would, and Enter answers a question's default. The
// keys come as the window's keyboard events bring them.
TEST_F(DesktopKeys, EscapeTakesEachPopUpsWayOutAndEnterItsDefault) {
  struct Case {
    const char* popUp;
    std::function<void()> open;
    const char* keys;
    // What the answer leaves open, beyond the pop-up closed.
    const char* then = "";
  };
  const auto play = [this](const char* script) { return [this, script] { Play(script); }; };
  const char* const openMaking = "open UIManufacture\nwait 0.5\ntap UIManufacture.OnMaking";
  int yeses = 0;
  const auto ask = [this, &yeses] {
    UIConfirmDlg::Ask("Sure?", RunningScene(), [&yeses] { ++yeses; });
    Play("wait 0.5");
  };
  const std::vector<Case> cases = {
      {"UITipBoard",
       [this] {
         data.tipNotices.clear();
         data.AddTipNotice(kOakMaterial);
         BattleView::Instance().ShowNewMaterialTip();
         Play("wait 0.5\ntap UITipBar.OnInfo\nwait 0.5");
       },
       "key Escape"},
      {"UIBoxDrop", play("open UIBoxDrop"), "key Escape"},
      // Its OK shows what the boxes held.
      {"UIMissonWin",
       [this] {
         BattleView::Instance().ShowMissionWon(kFirstMission,
                                               {{RewardKind::Material, kOakMaterial, 37}});
         Play("wait 0.5");
       },
       "key Escape", "expect UIBoxDrop\nexpect-text x37"},
      {"UIMissonWin",
       [this] {
         BattleView::Instance().ShowMissionWon(kFirstMission,
                                               {{RewardKind::Material, kOakMaterial, 37}});
         Play("wait 0.5");
       },
       "key Return", "expect UIBoxDrop"},
      {"UIMissonFail",
       [this] {
         BattleView::Instance().ShowMissionFailed(kFirstMission);
         Play("wait 0.5");
       },
       "key Escape"},
      {"UIManufactureBatch", play(openMaking), "key Escape",
       "expect UIManufacture\nexpect-no UIManufactureBatchTime"},
      // How Many?'s Start, the keypad's Enter as the main one.
      {"UIManufactureBatch", play(openMaking), "key Keypad Enter", "expect UIManufactureBatchTime"},
      {"UIManufactureBatchTime",
       [this, openMaking] {
         Play(openMaking);
         Play("tap UIManufactureBatch.OnOk\nwait 0.5");
       },
       "key Escape", "expect UIManufacture"},
      // A dialog's main button, green and plain: the extra pieces' OK.
      {"UIManufactureSelect", play("open UIManufacture\nwait 0.5\ntap UIManufacture.OnAddItem"),
       "key Return", "expect UIManufacture"},
      {"UIPayReward", play("open UIPayReward"), "key Return"},
      {"UIMissonGarrisonView", play("open UIMissonGarrisonView"), "key Escape"},
      {"UIProfit2", play("open UIProfit2"), "key Escape"},
      {"UIProfit3", play("open UIProfit3"), "key Escape"},
      {"UITownInfo", play("tap UITown.OnInfo"), "key Escape", "expect UITown"},
      {"UIAboutTeam", play("open UIAboutTeam\nwait 0.5"), "key Escape"},
      {"UIOfflineStep2", play("open UIOfflineStep2"), "key Escape"},
      {"UIPayResult", play("open UIPayResult"), "key Escape"},
      // The game's own notice, as the store's at a start: its OK is its one way out.
      {"MessageView", [] { engine::showMessageToRead("Saves", "Kept as settings.db.1"); },
       "key Escape"},
      {"MessageView", [] { engine::showMessageToRead("Saves", "Kept as settings.db.1"); },
       "key Return"},
      {"UIEquInfo",
       [this] {
         Button* cell = RunningScene()->addChild(MakeBagCell(kKnife, 3, RunningScene()));
         cell->setPosition({80, 80});
         Play("wait 0.5\ntap 80 80\nwait 0.5");
       },
       "key Escape"},
      // A question: its Cancel for Escape, its Yes for Enter.
      {"UIConfirmDlg", ask, "key Escape"},
      {"UIConfirmDlg", ask, "key Return"},
      // A question over a pop-up that a tap outside closes: only the question goes, then the
      // pop-up.
      {"UIConfirmDlg",
       [this, ask] {
         Play("tap UITown.OnInfo");
         ask();
       },
       "key Escape", "expect UITownInfo\nwait 0.5\nkey Escape\nexpect-no UITownInfo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.popUp) + " " + c.keys);
    Start();
    yeses = 0;
    c.open();
    Play("wait 0.5");
    Play(std::string("expect ") + c.popUp);
    // Each case is told apart: one unanswered does not hide the rest.
    EXPECT_NO_THROW(Play(std::string(c.keys) + "\nwait 0.5\nexpect-no " + c.popUp + "\n" + c.then));
    if (std::string_view(c.popUp) == "UIConfirmDlg") {
      EXPECT_EQ(yeses, std::string_view(c.keys) == "key Return" ? 1 : 0);
    }
  }
}

// The privacy terms are agreed to only by a tap on their button: Enter gives no consent. Escape is
// their Back.
TEST_F(DesktopKeys, EnterGivesNoConsentToThePrivacyTerms) {
  Start();
  Play(R"(open UIPrivacyStep1
          wait 0.5
          key Return
          wait 0.5
          expect UIPrivacyStep1
          key Escape
          wait 0.5
          expect-no UIPrivacyStep1)");
}

// Enter presses no green button of a whole page, where it is one choice among many (the forge's
// Make), nor one that spends at once with no question asked (a job's Finish now, for diamonds).
TEST_F(DesktopKeys, EnterLeavesAPagesButtonAndAnUnaskedSpendingAlone) {
  Start();
  Play(R"(open UIManufacture
          wait 0.5
          key Return
          wait 0.5
          expect-no UIManufactureBatch
          tap UIManufacture.OnMaking
          wait 0.5
          tap UIManufactureBatch.OnOk
          wait 0.5
          expect UIManufactureBatchTime)");
  const int diamonds = data.diamonds;
  Play("key Return\nwait 0.5\nexpect UIManufactureBatchTime");
  EXPECT_EQ(data.diamonds, diamonds);
}

// One Escape leaves the order screen while its amount is being typed: the first Escape only took
// the keyboard from the box, which showed nothing of it, and seemed lost.
TEST_F(DesktopKeys, OneEscapeLeavesAScreenWhoseBoxIsBeingTyped) {
  Start();
  Play(R"(open UITask
          wait 0.5
          tap UITaskItem1.OnInput
          type 5
          key Escape
          wait 0.5
          expect-no UITask)");
  EXPECT_EQ(engine::Director::instance().focus(), nullptr);
}

// A key pressed as a pop-up arrives answers it: the first moment that keeps back a touch, the
// rest of the double tap that opened what lay below, kept back the key too, and Escape on a
// failed mission's report, as it came up, did nothing.
TEST_F(DesktopKeys, AKeyAnswersAPopUpInItsFirstMoment) {
  struct Case {
    std::function<void()> open;
    const char* popUp;
    const char* key;
  };
  const std::vector<Case> cases = {
      {[] { BattleView::Instance().ShowMissionFailed(kFirstMission); }, "UIMissonFail",
       "key Escape"},
      {[] {
         BattleView::Instance().ShowMissionWon(kFirstMission,
                                               {{RewardKind::Material, kOakMaterial, 37}});
       },
       "UIMissonWin", "key Return"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popUp);
    Start();
    Play("wait 0.5");
    c.open();
    EXPECT_NO_THROW(
        Play(std::string("expect ") + c.popUp + "\n" + c.key + "\nwait 0.1\nexpect-no " + c.popUp));
  }
}

// The town menu's panel folds at Escape, as at a touch beside it; folded, Escape leaves the town
// as it is.
TEST_F(DesktopKeys, EscapeFoldsTheTownMenu) {
  Start();
  Play("wait 0.5\ntap UITownMenu.OnMenu\nexpect-text Store\nkey Escape\nexpect-no-text Store");
  Play("key Escape\nexpect UITown\nexpect-no-text Store\ntap UITownMenu.OnMenu\nexpect-text Store");
}

// The report on the time away, read to its end by the keys alone: the greeting and the log that
// a tap moves on, and a page's Continue. Nothing was sold, so there is no page of goods.
TEST_F(DesktopKeys, TheReportOnTheTimeAwayIsReadByKeys) {
  const TempFolder folder;
  Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Mid});
  Play("wait 1");
  Start({.dataFolder = folder.path(), .time = kStartTime + 1900});
  Play("wait 3");
  HelloWorld::EnterTown(0);
  Play(R"(until UIProfit0
          key Escape
          expect-no UIProfit0
          expect UIProfit1
          wait 0.5
          key Return
          expect-no UIProfit1
          expect UIProfit3
          wait 0.5
          key Escape
          wait 0.5
          expect-no UIProfit3
          expect UITown)");
}

// The redeem code's pad takes the keyboard's digits, the keypad's too, Backspace and Enter, as
// its own keys.
TEST_F(DesktopKeys, TheRedeemPadTakesTheKeyboardsDigits) {
  Start();
  Play(R"(open UISign
          wait 0.5
          tap UISign.OnTreasure
          wait 0.5
          key 4
          key 2
          key Keypad 7
          key 9
          expect-text 4279
          key Backspace
          expect-text 427
          key Return
          expect UITextTip
          expect UITreasure)");
}

// A promotion's celebration goes on at Escape as at a tap, once each scene has played out.
TEST_F(DesktopKeys, APromotionsCelebrationGoesOnAtEscapeOnceEachSceneHasPlayedOut) {
  Start();
  data.townClassCounter = -1;
  data.OpenRegionsUpTo(2);
  data.buildings.erase(BuildingId::kAbbey);
  Play(R"(tap UITown.OnBuilding
          wait 0.3
          tap UISceneBuild08.OnTownClass
          tap UITownClass.OnStepUp
          expect-no UISceneBuild08
          tap 640 360
          expect UITownClassStep1
          key Escape
          expect UITownClassStep1
          wait 1
          key Escape
          expect-no UITownClassStep1
          expect UITownClassStep2)");
}

// Escape closes the topmost thing open: a tooltip or a drop-down that a screen shows over itself
// goes first, and the screen stays; the next Escape takes the screen's own way out. The blue "?"
// of a formula, drawn over the forge's card, took the whole forge away with it.
TEST_F(DesktopKeys, EscapeHidesAPopUpInAScreenBeforeTheScreen) {
  struct Case {
    const char* open;
    const char* opener;
    const char* popUp;
    const char* screen;
  };
  const std::vector<Case> cases = {
      {"open UIManufacture", "UIManufacture.OnDescription", "UIManufacture.mDescription",
       "UIManufacture"},
      {"open UIManufacture", "UIManufacture.OnSelectList", "UIManufacture.mQualityMenu",
       "UIManufacture"},
      {"open UIManufacture", "UIManufacture.OnSort", "UIManufacture.mSortBk", "UIManufacture"},
      {"tap UITown.OnHero", "UIHero.OnSort", "UIHero.mSortBk", "UIHero"},
      {"tap UITown.OnHero", "UIHero.OnJobClick", "UIHero.mJob", "UIHero"},
      {"open UIHouseBag", "UIAttrSort.OnSort", "UIAttrSort.mSortBk", "UIHouseBag"},
      {"open UIHouseBag", "UIQualityFilter.OnSort", "UIQualityFilter.mFilterBk", "UIHouseBag"},
      {"open UITeam2", "UITeamHeroFilter.OnSortFun", "UITeamHeroFilter.mSortBg", "UITeam2"},
      {"open UIGashapon", "UIGameHelp.OnInfo", "UIGameHelp.mPanel", "UIGashapon"},
      {"open UIRealNameDlg2", "UIRealNameDlg2.OnAbout", "UIRealNameDlg2.mTip", "UIRealNameDlg2"},
  };
  const auto shown = [](const char* control) {
    try {
      drive::findTarget(control, 1);
      return true;
    } catch (const drive::Failure&) {
      return false;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popUp);
    Start();
    Play(std::string("wait 0.5\n") + c.open + "\nwait 0.5\ntap " + c.opener + "\nwait 0.5");
    ASSERT_TRUE(shown(c.popUp));
    EXPECT_NO_THROW(Play("key Escape\nwait 0.3\nexpect " + std::string(c.screen)));
    EXPECT_FALSE(shown(c.popUp));
    EXPECT_NO_THROW(Play("key Escape\nwait 0.5\nexpect-no " + std::string(c.screen)));
  }

  // A dialog over the screen lies over its pop-up too, and goes first.
  Start();
  Play(R"(open UIManufacture
          wait 0.5
          tap UIManufacture.OnDescription
          tap UIManufacture.OnMaking
          wait 0.5
          key Escape
          wait 0.5
          expect-no UIManufactureBatch)");
  EXPECT_TRUE(shown("UIManufacture.mDescription"));
}
