/*
 * Checks the small screens that the rest of the game shares: the currency bar, questions,
 * tooltips, notices, loading and touch effects, settings, and the lines that handlers write to the
 * debug log. Tests start from a bare stage, so a test adds by hand whatever node a screen is to
 * belong to. Most drive the screen by script and then read its nodes, the stored settings or a
 * counter raised by a callback. Where a test changes the user id, the environment or the cloud
 * archive map, it puts them back, because these outlive the stage.
 */
#include <algorithm>
#include <cstdlib>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/UI/Common/ScreenEvents.h"
#include "Classes/UI/Common/UIBattleLoading.h"
#include "Classes/UI/Common/UIBorder.h"
#include "Classes/UI/Common/UICoinAndDiamond.h"
#include "Classes/UI/Common/UIConfirmDlg.h"
#include "Classes/UI/Common/UIDomobDlg.h"
#include "Classes/UI/Common/UIEquInfo.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Common/UIGameHelp.h"
#include "Classes/UI/Common/UILabel.h"
#include "Classes/UI/Common/UIMaterialnfo.h"
#include "Classes/UI/Common/UINumEffect.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Common/UITipBar.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Settings/UISetting.h"
#include "Classes/UI/Share/ShareHelper.h"
#include "Classes/Util/LanguageManager.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "tests/support/DebugLines.h"
#include "tests/ui/BareStageTest.h"
#include "tools/drive/SceneQueries.h"

using ::testing::ElementsAre;

class CommonScreens : public BareStageTest {};

TEST_F(CommonScreens, TheCurrencyBarFloatsGainsOnlyReadsTheVaultAndClosesItsScreen) {
  data.gold = 1000;
  Node* screen = RunningScene()->addChild(make<Node>());
  UICoinAndDiamond::Open(screen);
  data.AddCoin(5000);
  // Read 0.3 seconds after the gain, while its label is still floating.
  Play("wait 0.3\nexpect-text +5000");
  // Gold only: the diamond purse shows nothing.
  EXPECT_THROW(drive::findTarget("UINumEffect.nNum", 2), drive::Failure);
  // Over the balance, not drifting over the screen below the bar.
  for (int step = 0; step < 5; ++step) {
    // Looked up afresh on each step. The checks fall from 0.3 to 1.3 seconds after the gain, so
    // they follow the label along most of its path.
    const engine::Node& gain = drive::findTarget("UINumEffect.nNum", 1);
    const engine::Rect purse = gain.ancestor<UINumEffect>()->parent()->stageBox();
    const engine::Rect box = gain.stageBox();
    // Two opposite corners inside the purse mean that the whole box is inside.
    EXPECT_TRUE(purse.contains(box.origin) && purse.contains({box.right(), box.top()}))
        << "step " << step;
    Play("wait 0.25");
  }
  // By now 1.85 seconds have passed: the label has gone and the balance reads 1000 + 5000.
  Play("wait 0.3\nexpect-text 6,000\nexpect-no-text +5000");

  // The bar only reads: cutting gold to the vault's cap is the town's tick's.
  data.gold = data.MaxCoin() + 1;
  Play("wait 1.1");
  // Gold stood one above the cap for all the frames of the wait, and none of them cut it.
  EXPECT_EQ(data.gold, data.MaxCoin() + 1);

  Play("tap UICoinAndDiamond.OnBack\nexpect-no UICoinAndDiamond");
}

TEST_F(CommonScreens, AQuestionIsModalAndForgetsAnAskerThatHasLeft) {
  int answers = 0;
  Node* asker = RunningScene()->addChild(make<Node>());
  UICoinAndDiamond::Open(asker);
  // The asker goes along with the callback, so that the question can tell at the yes whether
  // whoever asked is still there.
  const auto ask = [&] { UIConfirmDlg::Ask("Sure?", asker, [&] { ++answers; }); };
  ask();
  // The first tap is aimed at the currency bar under the question. The bar staying open shows that
  // the question took the touch.
  Play("tap 52 680\nexpect UICoinAndDiamond\ntap UIConfirmDlg.OnNo");
  EXPECT_EQ(answers, 0);
  ask();
  Play("tap UIConfirmDlg.OnYes");
  EXPECT_EQ(answers, 1);
  ask();
  // The asker leaves while its question is still open. The yes then closes the question but must
  // not run the callback, so the count stays at 1.
  asker->removeFromParent();
  Play("wait 0.1\ntap UIConfirmDlg.OnYes\nexpect-no UIConfirmDlg");
  EXPECT_EQ(answers, 1);
}

TEST_F(CommonScreens, TooltipsReplaceEachOtherAndSwallowTheTouchThatClosesThem) {
  Node* screen = RunningScene()->addChild(make<Node>());
  UICoinAndDiamond::Open(screen);
  // Three different kinds of tip are shown in a row with no frame between them, and only the last
  // may remain.
  UITextTip::ShowTip(screen, "A message");
  UIMaterialnfo::ShowInfo(screen, "Oak", "A hard wood.");
  UIEquInfo::ShowInfo(screen, "Odd Ring", {.hp = 12, .attack = -4}, 3);
  // The figures carry their signs, +12 and -4. A touch in the middle of the stage leaves the tip
  // open; one over the currency bar closes the tip but doesn't reach the bar, which would
  // otherwise have closed its screen.
  Play(R"(expect-no UITextTip
          expect-no UIMaterialnfo
          expect-text +12
          expect-text -4
          wait 0.4
          tap 640 360
          expect UIEquInfo
          tap 52 680
          expect-no UIEquInfo
          expect UICoinAndDiamond)");
}

TEST_F(CommonScreens, TheGoodsTabsStartOnTheHostsStepAndHighlightOneAtATime) {
  UIEquipLabel* strip = UIEquipLabel::Open();
  std::vector<int> posted;
  strip->ShowMenu(UIEquipLabel::kJewellery);
  // The listener is added after ShowMenu and still hears the starting step, so that step is posted
  // on a later frame and not inside the call.
  strip->listen("ItemEvent", [&](const EventData& slot) { posted.push_back(slot.number); });
  Play("wait 0.1\ntap UIEquipLabel.OnBtn1\ntap UIEquipLabel.OnBtn1");
  EXPECT_TRUE(strip->mBtn1->isHighlighted());
  EXPECT_FALSE(strip->mBtn4->isHighlighted());
  EXPECT_FALSE(strip->mBtn6->isVisible());

  strip->ShowMenu(UIEquipLabel::kMaterials);
  Play("wait 0.1");
  EXPECT_TRUE(strip->mBtn6->isVisible());
  // 5 is the jewellery's starting step, 2 comes twice because tapping the chosen tab posts again,
  // and 9 is the materials' starting step.
  EXPECT_THAT(posted, ElementsAre(5, 2, 2, 9));
}

TEST_F(CommonScreens, HelpFoldsAwayAtATouchThatStillActs) {
  UIGameHelp* help = UIGameHelp::createNode();
  help->SetTopic(UIGameHelp::Topic::kSaves);
  RunningScene()->addChild(help);
  UICoinAndDiamond::Open(RunningScene()->addChild(make<Node>()));
  // The help's own button opens it and folds it away. Once it is open again, a touch on the bar's
  // back button has to do two things: fold the help and still close the bar.
  Play(R"(tap UIGameHelp.OnInfo
          expect-text remember your user ID
          tap UIGameHelp.OnInfo
          expect-no-text remember your user ID
          tap UIGameHelp.OnInfo
          tap UICoinAndDiamond.OnBack
          expect-no-text remember your user ID
          expect-no UICoinAndDiamond)");
}

TEST_F(CommonScreens, TheNewsIsReadNewestFirstAndThenTheBarGoes) {
  // The table is ordered by id, so this is the formula with the highest one.
  const formulaConfig& formula = formulaConfigMgr::Instance().rbegin()->second;
  // One list holds building, material and formula ids together, the newest at the back, so the
  // news is expected in the reverse of this order.
  data.tipNotices = {BuildingId::kHotel, 101, formula.id};
  UITipBar::ShowTip(RunningScene(), data.tipNotices, true);
  // Each entry has to be a std::string for the list to have a single element type, hence the
  // wrapped literals beside formula.name.
  for (const std::string& news :
       {formula.name, std::string("Found new material"), std::string("build done!")}) {
    Play("wait 0.5\ntap UITipBar.OnInfo\nexpect-text " + news + "\nwait 0.4\ntap 20 20");
  }
  Play("expect-no UITipBar");
  // Reading a notice takes it off the town's list, so nothing is left to be announced again.
  EXPECT_TRUE(data.tipNotices.empty());
}

TEST_F(CommonScreens, ASpeechBubbleWaitsShowsAndGivesWayToTheNext) {
  UILabel::ShowTip(RunningScene(), {0, 300}, "First", 0.5f, 5.f);
  UILabel::ShowTip(RunningScene(), {0, 300}, "Second", 1.f, 1.f);
  // The last two arguments are the delay and the time on show. At 0.8 seconds the first bubble
  // would be up, had the second not replaced it; at 1.2 the second is up after its delay of 1; at
  // 2.2 it has gone, its time having ended at 2.
  Play("wait 0.8\nexpect-no UILabel\nwait 0.4\nexpect-text Second\nwait 1\nexpect-no UILabel");
}

TEST_F(CommonScreens, WhatShouldGoByItselfDoes) {
  ShowLoading(101);
  ShowLoading(201);
  // The second loading screen doesn't join the first: only one stands on the stage.
  EXPECT_EQ(RunningScene()->children().size(), 1u);
  Play("open UIWin\nopen UIFail\nopen AttackEffect0\nopen UISkillName\nopen UITextTip\nwait 2.5");
  // An empty stage also means that the loading screen has gone, along with the five layouts opened
  // after it.
  EXPECT_TRUE(RunningScene()->children().empty());
}

TEST_F(CommonScreens, TheRepairQuestionIsAskedOnceAndRepairsOnlyForAnAskerStillThere) {
  int repairs = 0;
  Node* asker = RunningScene()->addChild(make<Node>());
  UIDomobDlg::AskRepair(YesAction(asker, [&] { ++repairs; }));
  // Asked again while the first question is open. A single yes must leave no question behind and
  // run a single repair.
  UIDomobDlg::AskRepair(YesAction(asker, [&] { ++repairs; }));
  Play("expect-text Repair data\ntap UIDomobDlg.OnYes\nexpect-no UIDomobDlg");
  EXPECT_EQ(repairs, 1);

  UIDomobDlg::AskRepair(YesAction(asker, [&] { ++repairs; }));
  // The third question outlives its asker, so its yes closes it without a repair.
  asker->removeFromParent();
  Play("wait 0.1\ntap UIDomobDlg.OnYes\nexpect-no UIDomobDlg");
  EXPECT_EQ(repairs, 1);
}

TEST_F(CommonScreens, TheBorderShowsUntilTheLastFullScreenViewHasClosed) {
  const UIBorder* border = UIBorder::Open();
  std::vector<bool> shown{border->isVisible()};
  // 1 stands for a view opened and 0 for one closed. After 1, 1, 0 one view is still open and the
  // border stays; only the second 0 hides it. The first value in `shown` is the state before any
  // event.
  for (const int opened : {1, 1, 0, 0}) {
    engine::Events::instance().post(ScreenEvent::kFullScreen, opened);
    shown.push_back(border->isVisible());
  }
  EXPECT_THAT(shown, ElementsAre(false, true, true, true, false));
}

TEST_F(CommonScreens, TheTrailEndsWithTheTouchAndItsSparksSoonAfter) {
  UITouchEffectLayer* layer = UITouchEffectLayer::Open();
  Play("drag 100 100 400 300");
  // The drag has ended with its touch, so the trail is already gone, while the sparks stand at the
  // drag's last point until their own time is up.
  EXPECT_FALSE(layer->childByTag(UITouchEffectLayer::kTrailLayer));
  const Node* sparks = layer->childByTag(UITouchEffectLayer::kSparksLayer);
  ASSERT_TRUE(sparks);
  EXPECT_EQ(sparks->position(), (Vec2{400, 300}));
  Play("wait 0.4");
  EXPECT_TRUE(layer->children().empty());
}

// Every tap shows the sparks and the trail: they are read as the layer comes, before any tap, so
// that no frame of the first tap is held back for them.
TEST_F(CommonScreens, TheTouchsPicturesAreReadBeforeTheFirstTap) {
  UITouchEffectLayer::Open();
  Play("wait 0.1");
  for (const char* picture : {"twinkle.png", "caitiao.png"}) {
    const engine::TextureRef texture = engine::TextureCache::instance().find(picture);
    // No tap is played in this test, so a picture found in the cache was brought there by the
    // layer itself.
    ASSERT_TRUE(texture) << picture;
    EXPECT_FALSE(texture->untouched()) << picture;
  }
}

TEST_F(CommonScreens, VolumesAreHeardAtOnceAndStoredExactlyOnClosing) {
  engine::Settings& settings = engine::Settings::instance();
  // 53 / 100 * 100 falls just short of 53 in floats.
  settings.setInt("sound", 53);
  const UISetting* dialog = UISetting::Open();
  Play("wait 0.3");
  const Vec2 slider = dialog->find("mBar0")->stageBox().center();
  const std::string y = std::to_string(static_cast<int>(slider.y));
  // The drag runs past the slider's left end, which has to hold the volume at exactly 0.
  Play("drag 700 " + y + " 300 " + y);
  EXPECT_EQ(engine::Audio::instance().musicVolume(), 0.f);
  EXPECT_TRUE(dialog->find("mM1")->isVisible());
  EXPECT_FALSE(dialog->find("mM2")->isVisible());
  // The change is heard but not yet stored. 100 is also the fallback passed to getInt, so it is
  // what comes back while nothing has been written.
  EXPECT_EQ(settings.getInt("music", 100), 100);

  Play(R"(tap UISetting.OnDeveloper
          expect-text CC BY 3.0
          wait 0.4
          tap 640 360
          expect-no UIAboutTeam
          tap UISetting.OnClose)");
  EXPECT_EQ(settings.getInt("music", 100), 0);
  // This slider was never moved, yet closing must keep its value. Turning the fraction back into
  // an int by cutting it would give 52.
  EXPECT_EQ(settings.getInt("sound", 100), 53);
}

TEST_F(CommonScreens, TheSettingsShowTheUserIdRowEvenEmptyAndNoVolumeFigures) {
  engine::Settings::instance().setInt("music", 100);
  engine::Settings::instance().setInt("sound", 100);
  HttpHelper& http = HttpHelper::Instance();
  // The helper is shared by the whole process, so its user id is kept here and restored after the
  // loop.
  const int kept = http.userID;
  for (const auto& [id, text] : {std::pair{HttpHelper::kNoUser, ""}, {1234, "1234"}}) {
    http.userID = id;
    UISetting* dialog = UISetting::Open();
    Play("wait 0.1");
    const auto* label = dynamic_cast<const Label*>(dialog->find("mUserId"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), text);
    // The label must count as shown even for kNoUser, when there is no number to put in it.
    EXPECT_TRUE(label->isShown()) << id;
    EXPECT_TRUE(drive::showsText(caption("settings.user-id"))) << id;
    // Both volumes were set to 100 above, so a figure beside either slider would read just that.
    EXPECT_FALSE(drive::showsText("100")) << id;
    dialog->Close();
    Play("wait 0.1");
  }
  http.userID = kept;
}

TEST_F(CommonScreens, TheSettingsOfferNoRegisterButtonThatWouldOpenNothing) {
  // The dialog is opened anew for each case and offers the button only while the variable is set.
  for (const bool address : {false, true}) {
    if (address) {
      setenv("BRACKENHOLT_ICP_URL", "https://example.org/icp", 1);
    } else {
      unsetenv("BRACKENHOLT_ICP_URL");
    }
    UISetting* dialog = UISetting::Open();
    Play("wait 0.1");
    EXPECT_EQ(dialog->find("mIcp")->isShown(), address);
    dialog->Close();
    Play("wait 0.1");
  }
  // The environment belongs to the process, so the variable would otherwise still be set for the
  // tests that follow.
  unsetenv("BRACKENHOLT_ICP_URL");
}

TEST_F(CommonScreens, TheLanguageArrowsGoRoundAndStoreTheChoice) {
  Play("open UILanguageSetting\ntap UILanguageSetting.OnRight");
  // -1 is only the fallback, so reading Hans proves that the choice was stored.
  EXPECT_EQ(engine::Settings::instance().getInt("lg", -1), Language::Hans);
  // Captions change along with the choice, with no restart and no closing of the dialog.
  EXPECT_EQ(caption("yes"), "是");
  Play("tap UILanguageSetting.OnLeft");
  EXPECT_EQ(LanguageManager::Instance().GetLanguage(), Language::English);
}

TEST_F(CommonScreens, AnOlderCopyClosingDoesNotMakeTheOpenOneLookClosed) {
  UIConfirmDlg* older = UIConfirmDlg::Open();
  UIConfirmDlg* newer = UIConfirmDlg::Open();
  older->Close();
  // Self names the copy opened last. An older copy clearing it on closing would make the newer one
  // look closed.
  EXPECT_EQ(UIConfirmDlg::Self(), newer);
  newer->Close();
  EXPECT_EQ(UIConfirmDlg::Self(), nullptr);
}

TEST_F(CommonScreens, TheOpenControlIsTheOneOnShowInTheScreenOpenLast) {
  EXPECT_EQ(UIConfirmDlg::OpenControl("OnYes"), nullptr);
  UIConfirmDlg* older = UIConfirmDlg::Open();
  UIConfirmDlg* newer = UIConfirmDlg::Open();
  Node* yes = UIConfirmDlg::OpenControl("OnYes");
  ASSERT_TRUE(yes);
  EXPECT_EQ(yes->ancestor<UIConfirmDlg>(), newer);
  EXPECT_EQ(UIConfirmDlg::OpenControl("OnMaybe"), nullptr);
  // Hiding the newer copy's button gives null, although the older copy still has its own on show:
  // the search looks at the copy opened last and doesn't fall back to another.
  yes->parent()->setVisible(false);
  EXPECT_EQ(UIConfirmDlg::OpenControl("OnYes"), nullptr);
  newer->Close();
  older->Close();
  EXPECT_EQ(UIConfirmDlg::OpenControl("OnNo"), nullptr);
}

TEST_F(CommonScreens, HandlersWriteTheirNamesToTheDebugLogAsTheyRun) {
  DebugLines log;
  // Each row opens a layout, plays one script and names a line that the script must write exactly
  // once.
  const struct {
    const char* layout;
    const char* play;
    const char* line;
  } rows[] = {
      {"UIDomobDlg", "tap UIDomobDlg.OnNo", "OnNo"},
      {"UISetting", "tap UISetting.OnDeveloper", "OnDeveloper"},
      {"UIAchievement", "tap UIAchievement.OnClick2", "OnClick2"},
      {"UIPokekdex", "tap UIPokekdex.OnBtn1", "OnBtn1"},
      {"UITask", "tap UITask.OnBtn3", "OnBtn3"},
      {"UIDevelop", "tap UIDevelop.OnBtn0_", "OnBtn0_"},
      {"UITextTip", "wait 2.5", "OnClose"},
  };
  for (const auto& row : rows) {
    // A new scene for every row, so that no screen from the row before can take the tap or write a
    // line. The frame lets the change take effect.
    engine::Director::instance().replaceScene(make<engine::Scene>());
    driver->frame();
    Play(std::string("open ") + row.layout);
    // Only what is written while the callable runs is gathered, so lines from opening the layout
    // don't count.
    const auto& lines = log.heard([&] { Play(row.play); });
    EXPECT_EQ(std::ranges::count(lines, row.line), 1) << row.layout << ": " << row.play;
  }

  // The slider's value as it moves, as a fraction; and the frame layer as it goes.
  const UISetting* dialog = UISetting::Open();
  Play("wait 0.3");
  const std::string y =
      std::to_string(static_cast<int>(dialog->find("mBar0")->stageBox().center().y));
  const auto& lines = log.heard([&] {
    Play("drag 700 " + y + " 300 " + y);
    UIBorder::Open()->removeFromParent();
    Play("wait 0.1");
  });
  // The drag ends at the slider's lowest point, so a zero fraction must be among the values
  // written on the way.
  EXPECT_THAT(lines, ::testing::Contains("0.000000"));
  EXPECT_EQ(std::ranges::count(lines, "UIBorder::~UIBorder()"), 1);
}

// Lines that a handler or a cell writes in itself, so that a call from code or a question's yes
// writes them as a tap does. Each row plays in a town of its own, as a new launch leaves it.
TEST_F(CommonScreens, HandlersAndCellsWriteTheirOwnLinesHoweverTheyAreCalled) {
  // Read before the loop starts the town again; every row begins in a town of the same level.
  const std::string worldLevel = std::to_string(data.worldLevel);
  const struct {
    const char* open;
    const char* play;
    // Entries are patterns as well as plain text: OnSelect[0-4] accepts the handler of whichever
    // quality the first cell has, and the UUID row asks for stars followed by just four readable
    // characters.
    std::vector<std::string> lines;
  } rows[] = {
      // The store's menu, then the store itself.
      {"open UIBigShop", "tap UIBigShopMenu.OnBtn1", {"OnBtn1", "OnBtn1"}},
      // The first row's building, and the town's level.
      {"open UIBuilding",
       "tap UIBuildingItem.OnBuilding",
       {"OnBuilding", "index = 1", "DataMgr->m_level = " + worldLevel}},
      {"open UIHouseBag", "tap UIHouseBagItem.OnClick 2", {"cell touched at index: 0"}},
      // The countdown's cancel.
      {"open UIManufacture",
       "tap UIManufacture.OnMaking\nwait 0.5\ntap UIManufactureBatch.OnOk\nwait 0.5\n"
       "tap UIManufactureBatchTime.OnNo",
       {"OnMaking", "OnOk", "OnNo"}},
      // The make button, the batch's Ok and the countdown's.
      {"open UIManufacture",
       "tap UIManufacture.OnMaking\nwait 0.5\ntap UIManufactureBatch.OnOk\nwait 0.5\n"
       "tap UIManufactureBatchTime.OnOk",
       {"OnMaking", "OnOk", "OnOk"}},
      // The strip's first tab reaches the screen's tab handler, and the first cell of its list
      // runs the handler of its quality as it takes the selection.
      {"",
       "open UIManufacture\nwait 0.5\ntap UIManufacture.OnBtn0_",
       {"OnBtn0", "OnSelect[0-4]", "OnBtn0_"}},
      // The list's switch builds the list again, and its first cell takes the selection again. A
      // job running keeps the pieces' picker shut; its button still writes.
      {"open UIManufacture\ntap UIManufacture.OnMaking\nwait 0.5\ntap UIManufactureBatch.OnOk\n"
       "wait 0.5\ntap UIManufactureBatchTime.OnOk",
       "tap UIManufacture.OnSort\ntap UIManufacture.OnSort3\ntap UIManufacture.OnDescription\n"
       "tap UIManufacture.OnAddItem\ntap UIManufacture.OnSelectList\ntap UIManufacture.OnHide\n"
       "tap UIManufacture.OnBack",
       {"OnSort", "OnSort3", "OnDescription", "OnAddItem", "OnSelectList", "OnHide",
        "OnSelect[0-4]", "OnBack"}},
      {"open UIHouseBag\ntap UIHouseBagItem.OnClick 2",
       "tap UIHouseBag.OnDestory\nwait 0.3\ntap UIHouseBagSale.OnYes",
       {"OnDestory", "OnDestory"}},
      // The request's last page goes on through the go-on handler, as its button does.
      {"open UIMissonIntro", "tap 640 160\ntap UIMissonIntro.OnClick", {"OnClick", "OnClick"}},
      // Opening applies the stored consent again through the tick box's handler.
      {"", "open UIPrivacyStep0", {"OnCheck", R"(UUID=\*+\w{4})"}},
  };
  for (const auto& row : rows) {
    BareStageTest::SetUp();
    // Set after SetUp and before the row opens its screen, so the stored consent is in place when
    // the privacy screen applies it.
    engine::Settings::instance().setInt(GlobalKey::kPrivacyConsent, 1);
    DebugLines log;
    Play(std::string(row.open) + "\nwait 0.5");
    // The lines written by `open` are left out, since that script has run before the listening
    // starts. The added wait catches lines written a little after the last tap.
    const auto& lines = log.heard([&] { Play(std::string(row.play) + "\nwait 0.3"); });
    EXPECT_TRUE(DebugLines::Wrote(lines, row.lines)) << row.open << ": " << row.play;
    // The device id signs the player in: the log never shows it whole.
    const std::string device = OpenUDIDHelper::getUniquePsuedoID();
    // An empty id would be found in every line, so it is ruled out before the search.
    ASSERT_FALSE(device.empty());
    EXPECT_FALSE(std::ranges::any_of(
        lines, [&](const std::string& line) { return line.find(device) != std::string::npos; }));
  }
}

// What may sign somebody in reaches the log starred; a cloud copy is named by its key alone.
TEST_F(CommonScreens, SecretsReachTheDebugLogMaskedAndCloudCopiesByTheirKeys) {
  DebugLines log;
  // Only slot 1 has a copy. Its text must not reach the log, and asking for slot 2 must write
  // nothing.
  CloudKitManager_Bridge::s_archiveMap[1] = "{\"1\":\"the whole town\"}";
  const auto& lines = log.heard([] {
    ShareHelper::shareContentResultHandler(0, PlatformServices::ShareState::Fail, 1,
                                           {{"token", "a1b2c3d4e5f6g7h8"}, {"error", "denied"}});
    CloudKitManager_Bridge::Instance().GetArchive(1);
    CloudKitManager_Bridge::Instance().GetArchive(2);
  });
  // Pairs are logged in the order of their keys, so error comes before token. The 16 characters of
  // the token become 12 stars and its last four, while the six of "denied" are starred completely.
  EXPECT_THAT(lines, ElementsAre("Fail", "key = error", "value = ******", "key = token",
                                 "value = ************g7h8", "下载存档=id1"));
  // The map is static, so the copy is taken out again lest later tests find it.
  CloudKitManager_Bridge::s_archiveMap.erase(1);
}
