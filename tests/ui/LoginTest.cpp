#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Classes/Config/TableTexts.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/CloudLimits.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/Town/KeptTowns.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/UI/Archive/UIArchive.h"
#include "Classes/UI/Archive/UIArchiveDeleteDlg.h"
#include "Classes/UI/Archive/UIArchiveItem.h"
#include "Classes/UI/Archive/UIArchiveSaveDlg2.h"
#include "Classes/UI/Archive/UIArchiveWaiting.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Login/Login.h"
#include "Classes/Util/IdentityNumber.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "Classes/Util/WordFilter.h"
#include "Classes/Util/ZLibHelper.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/text/Captions.h"
#include "engine/widgets/EditBox.h"
#include "tests/ui/UiTest.h"
#include "tests/ui/WindowPixels.h"
#include "tools/drive/SceneQueries.h"

namespace {

// How many files the decoders have begun once nothing waits for them. A count that stopped
// moving for a while said too little: a file waits for room behind the pixels just made for as long
// as a large one before it takes to read, which under the sanitizers is longer than any pause.
std::uint64_t FilesDecodedAtRest() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!engine::Texture::decodersAtRest() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(engine::Texture::decodersAtRest()) << "the decoders still busy after 30 s";
  return engine::Texture::filesDecoded();
}

class LoginTest : public UiTest {
 protected:
  // Launches on the test's own data folder, skips the splash and consents.
  void Launch(drive::Driver::Options options = {}) {
    options.dataFolder = folder.path();
    Start(options);
    Play("tap 640 400");
    if (settings.getInt("privacy") != 1) Play("tap UIPrivacyStep0.OnCheck");
    driver->wait(0.1f);
  }

  void OpenSlots() { Play("tap Login.OnStart\nexpect UIArchive\nuntil-no UIArchiveWaiting"); }

  // Once a damaged save has been seen the list enters no town: Enter is drawn disabled, and
  // pressed as a touch would press it, it does nothing.
  void EnterStaysStill() {
    auto& enter = dynamic_cast<engine::Button&>(drive::findTarget("UIArchive.OnEnter", 1));
    EXPECT_FALSE(enter.isEnabled());
    enter.send(engine::Event::UpInside);
    Play("wait 0.2\nexpect UIArchive\nexpect-no UITextTip");
  }

  void Type(const std::string& button, const std::string& text) {
    Play(fmt::format("tap {}\ntype {}\nreturn", button, text));
  }

  void PassStory() {
    Play("tap UINewArchive.OnNewArchive");
    for (int page = 0; page < 7; ++page) Play("tap UIStory.OnNextPage");
    Play("until UITown");
  }

  // Founds a town from the title screen, and stays in it.
  void Found(int slot, const std::string& name) {
    OpenSlots();
    Play(fmt::format("tap UIArchiveItem.OnArchive {}", slot + 1));
    Type("UINewArchive.OnInput", name);
    PassStory();
  }

  // As the Home button does, which a new town's first lesson covers.
  void GoHome() {
    data.Save();
    HttpHelper::Instance().OnSlotLeft();
    engine::Director::instance().replaceScene(Login::createScene());
    Play("until Login\nexpect-no LoginPreview\nexpect UIPrivacyStep0\nwait 0.2");
  }

  // One town in the first slot, with the slots open.
  void LaunchWithTown() {
    Launch();
    Found(0, "Fernlea");
    GoHome();
    OpenSlots();
  }

  void ExpectTip(int code) {
    EXPECT_TRUE(drive::showsText(Helper::TextFromCode(code))) << Helper::TextFromCode(code);
  }
  // A message of the slot list's own, which goes with the list.
  void ExpectListTip(int code) {
    ExpectTip(code);
    ASSERT_TRUE(UITextTip::Self());
    EXPECT_EQ(UITextTip::Self()->parent(), UIArchive::Self());
  }
  // The question before a cloud copy or a town is replaced, which goes with the list.
  static void ExpectListAsks() {
    const auto* dialog = LabelOf("UIArchiveSaveDlg2.mCoin0").ancestor<UIArchiveSaveDlg2>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parent(), UIArchive::Self());
  }
  static Label& LabelOf(const std::string& name) {
    return dynamic_cast<Label&>(drive::findTarget(name, 1));
  }
  // The colour of what is typed in the field of `button`: taps it, reads, and ends the typing.
  void ExpectTyping(const std::string& button, Color colour) {
    SCOPED_TRACE(button);
    Node* field = drive::findTarget(button, 1).parent();
    Play("tap " + button);
    const EditBox* box = nullptr;
    for (Node* child : field->children()) {
      if (auto* found = dynamic_cast<EditBox*>(child)) box = found;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->style().color, colour);
    Play("return");
  }

  TempFolder folder;
  engine::Settings& settings = engine::Settings::instance();
  std::map<int, std::string>& cloud = CloudKitManager_Bridge::s_archiveMap;
};

TEST_F(LoginTest, ThePolicyGivesTheConsentAndTheBoxWithdrawsIt) {
  Start({});
  Play("until UIPrivacyStep0\ntap UIPrivacyStep0.OnPrivacy\nexpect-text Scroll to read on");
  Play("wheel 640 400 -200\nwait 1\nexpect-no-text Scroll to read on\ntap UIPrivacyStep1.OnNo");
  EXPECT_EQ(HttpHelper::Instance().userID, HttpHelper::kNoUser);
  Play("tap UIPrivacyStep0.OnPrivacy\ntap UIPrivacyStep1.OnYes\nexpect-text ID:");
  Play("tap UIPrivacyStep0.OnCheck\ntap Login.OnStart\nexpect-no UIArchive");
}

// Nothing leads to the title at launch to decode its pictures ahead, and its splash covers it for
// 1.5 s: its pictures go up behind the splash, and only once the splash's first frame is painted,
// so that the splash's own pictures are not queued behind them.
TEST_F(LoginTest, TheTitlesPicturesGoUpBehindTheSplashOnceItsFirstFrameIsPainted) {
  Start({});
  Play("expect LoginPreview");
  const engine::TextureRef ground = engine::TextureCache::instance().find("login_bg.png");
  const engine::TextureRef splash = engine::TextureCache::instance().find("splash_bg.png");
  ASSERT_TRUE(ground && splash);
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count && !ground->uploaded(0); ++frame) {
      driver->frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  const TempFolder shots;
  Play(fmt::format("shot {}", (shots / "splash.png").string()));
  EXPECT_TRUE(splash->uploaded());
  EXPECT_FALSE(ground->uploaded()) << "the splash covers the title's ground";
  // Well within the 1.5 s that the splash shows whole.
  frames(60);
  EXPECT_TRUE(ground->uploaded(0)) << "not uploaded behind the splash";
  Play("expect LoginPreview");
}

// The game's very first frame shows the splash; its pictures are handed to the decoders as the
// game starts, before the window and its renderer are made, so that frame waits for none.
TEST_F(LoginTest, TheSplashsPicturesAreDecodedBeforeItsFirstFrameAsksForThem) {
  const std::uint64_t before = FilesDecodedAtRest();
  Start({});
  Play("expect LoginPreview");
  const std::uint64_t ahead = FilesDecodedAtRest();
  const std::vector<std::string> pictures = engine::layoutPictures("LoginPreview.ccbi");
  ASSERT_FALSE(pictures.empty());
  // And the touch's sparks and trail, read for the first tap as the title comes.
  constexpr std::size_t kTouchPictures = 2;
  EXPECT_EQ(ahead - before, pictures.size() + kTouchPictures)
      << "no frame has been drawn: only the splash's and the touch's, ahead";
  const TempFolder shots;
  Play(fmt::format("shot {}", (shots / "splash.png").string()));
  EXPECT_EQ(FilesDecodedAtRest(), ahead) << "the splash's first frame decoded some";
  for (const std::string& picture : pictures) {
    const engine::TextureRef texture = engine::TextureCache::instance().find(picture);
    EXPECT_TRUE(texture && texture->uploaded()) << picture << " not drawn in the first frame";
  }
}

// Start opens the slot list in the frame of its tap. What the list shows is read as the pointer
// comes over Start, its rows' pictures too; the banned words, which only a new town's name needs,
// are loaded once the list has grown into place: as it entered, they took 3-7 ms of that frame,
// and with the list's pictures made in it, the list came a frame late.
TEST_F(LoginTest, TheSlotListIsReadyBeforeStartsTapAndLoadsItsWordsOnceItShows) {
  Launch();
  const auto opens = [] {
    std::string file;
    const auto find = [&](const engine::Element& element, const auto& self) -> void {
      const auto on = element.attributes.find("on");
      const auto named = element.attributes.find("opens");
      if (on != element.attributes.end() && on->second == "OnStart" &&
          named != element.attributes.end()) {
        file = named->second;
      }
      for (const engine::Element& child : element.children) self(child, self);
    };
    if (const engine::Element* title = engine::LayoutLibrary::instance().layout("Login.ccbi")) {
      find(*title, find);
    }
    return file;
  };
  ASSERT_EQ(opens(), "UIArchive.ccbi");
  const std::vector<std::string> pictures = engine::layoutPictures(opens());
  const auto wordsIn = [] { return !WordFilter::sharedInstace()->wordTree.root.children.empty(); };
  // A quick click, and the frame that shows the list.
  const Vec2 start = drive::findTarget("Login.OnStart", 1).stageBox().center();
  engine::Director::instance().touchBegan(start);
  engine::Director::instance().touches().end(start);
  driver->frame();
  ASSERT_TRUE(UIArchive::Self());
  EXPECT_FALSE(wordsIn()) << "loaded in the frame of the tap";
  std::size_t shown = 0;
  UIArchive::Self()->walk([&](Node& node) {
    if (!node.isVisible()) return false;
    std::string picture;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) picture = sprite->picture();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node))
      picture = button->picture();
    if (!picture.empty()) {
      ++shown;
      EXPECT_THAT(pictures, ::testing::Contains(picture));
    }
    return true;
  });
  EXPECT_GT(shown, 4u);
  // The wait for the cloud's copies, put up over the list as it enters where the player has an
  // account.
  const std::vector<std::string> waits = engine::layoutPictures(UIArchiveWaiting::UsualLayout());
  EXPECT_THAT(waits, ::testing::Contains("login_spinner.png"));
  for (const std::string& picture : waits) EXPECT_THAT(pictures, ::testing::Contains(picture));
  Play("wait 0.1");
  EXPECT_FALSE(wordsIn()) << "loaded in the list's first frames";
  Play("wait 0.4");
  EXPECT_TRUE(wordsIn());
}

// The list is whole in the first picture after Start's tap, as it is once it has long been up:
// its frame neither grows into place nor does the dim beneath it fade in, and the wait for the
// cloud's copies, which the embedded server answers at once, is not put up over it for a picture.
// What still moves is the title's own motion beneath the dim and the tap's sparks.
// Whether the release comes in the press's own frame, as a quick click's does, or in a frame
// after the press was shown, as a hand's does.
TEST_F(LoginTest, TheSlotListIsWholeInTheFirstPictureAfterStartsTap) {
  for (const bool releasedLater : {false, true}) {
    SCOPED_TRACE(releasedLater ? "released a frame after the press" : "released with the press");
    Launch();
    Play("wait 1.0");
    WindowPixels window;
    ASSERT_TRUE(window.ready());
    window.Shown();
    const Vec2 start = drive::findTarget("Login.OnStart", 1).stageBox().center();
    engine::Director::instance().touchBegan(start);
    if (releasedLater) {
      driver->frame();
      window.Shown();
      ASSERT_FALSE(UIArchive::Self());
    }
    engine::Director::instance().touches().end(start);
    // The release's frame as the window runs it, which takes the server's replies that have come
    // and waits for no others to their end, as the driver's frames do. Given longer than the game's
    // wait for the embedded server: beside a full test run on every core its thread was at times
    // not run within those 4 ms.
    driver->windowFrame(std::chrono::seconds(1));
    ASSERT_TRUE(UIArchive::Self());
    const WindowPixels::Pixels first = window.Shown();
    for (int i = 0; i < 40; ++i) {
      driver->frame();
      window.Shown();
    }
    const WindowPixels::Pixels later = window.Shown();
    // Within its see-through edge, where the title's motion shows through.
    const engine::Rect edged = UIArchive::Self()->find("mContainer")->parent()->stageBox();
    const engine::Rect frame{edged.left() + 4, edged.bottom() + 4, edged.size.width - 8,
                             edged.size.height - 8};
    const engine::Rect sparks{start.x - 64, start.y - 64, 128, 128};
    EXPECT_EQ(WindowPixels::Differing(first, later, frame),
              WindowPixels::Differing(first, later, frame.intersection(sparks)));
    EXPECT_LT(WindowPixels::Differing(first, later),
              WindowPixels::kWidth * WindowPixels::kHeight / 100);
  }
}

// The rows hang on the saved slots, not on the tap: the title makes them, their texts laid out,
// while it idles, and again after each close, and Start's tap only shows them, with the town
// chosen last selected, and counts no slot's adventurers anew.
TEST_F(LoginTest, TheSlotListsRowsAreMadeWhileTheTitleIdles) {
  Launch();
  Found(0, "Fernlea");
  GoHome();
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    Play("wait 1.0");
    ASSERT_TRUE(Login::Self());
    const UIArchive* ahead = Login::Self()->ListMadeAhead();
    ASSERT_TRUE(ahead) << "nothing made before the tap";
    EXPECT_FALSE(ahead->isRunning());
    std::vector<std::string> texts;
    const_cast<UIArchive*>(ahead)->walk([&](Node& node) {
      if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        texts.push_back(label->text());
      }
      return true;
    });
    EXPECT_THAT(texts, ::testing::Contains(::testing::HasSubstr("Fernlea")));

    const std::uint64_t counted = SlotSummary::SlotsCounted();
    const Vec2 start = drive::findTarget("Login.OnStart", 1).stageBox().center();
    engine::Director::instance().touchBegan(start);
    engine::Director::instance().touches().end(start);
    driver->frame();
    ASSERT_EQ(UIArchive::Self(), ahead);
    EXPECT_EQ(SlotSummary::SlotsCounted(), counted) << "counted in the frame of the tap";
    EXPECT_EQ(UIArchiveItem::Self()->Slot(), 0);
    EXPECT_TRUE(
        dynamic_cast<engine::Button&>(drive::findTarget("UIArchive.OnEnter", 1)).isEnabled());
    EXPECT_FALSE(Login::Self()->ListMadeAhead());
    Play("wait 0.5\ntap UIArchive.OnClose\nuntil-no UIArchive");
  }
}

TEST_F(LoginTest, TheTitleOffersNoFilingButtonThatWouldOpenNothing) {
  for (const bool address : {false, true}) {
    if (address) {
      setenv("BRACKENHOLT_ICP_URL", "https://example.org/icp", 1);
    } else {
      unsetenv("BRACKENHOLT_ICP_URL");
    }
    Launch();
    EXPECT_EQ(Login::Self()->find("mIcp")->isShown(), address);
  }
  unsetenv("BRACKENHOLT_ICP_URL");
}

TEST_F(LoginTest, TheTitleScreenFollowsTheLanguageAtOnce) {
  Launch();
  const auto logo = [] {
    return dynamic_cast<Sprite&>(drive::findTarget("Login.mLogo", 1)).texture();
  };
  const engine::TextureRef english = logo();
  Play("tap UILanguageSetting.OnRight\nexpect-text 设置");
  EXPECT_NE(logo(), english);
}

TEST_F(LoginTest, TheDriversLanguageIsTheStoredChoiceTheLanguagePickerShows) {
  const auto plate = [] {
    return dynamic_cast<Sprite&>(drive::findTarget("UILanguageSetting.mLanguage", 1)).picture();
  };
  Launch({.language = Language::Hans});
  EXPECT_EQ(plate(), "sz_lg_ch.png");
  Launch({.language = Language::English});
  EXPECT_EQ(plate(), "sz_lg_en.png");
  Play("expect-text Settings");
  Launch({});
  EXPECT_EQ(plate(), "sz_lg_en.png");
}

TEST_F(LoginTest, AStoreWithItsOwnAccountsLogsThePlayerInFirst) {
  Launch();
  SdkHelper::Instance().SetChannelId(Channel::kStoreLogin);
  Play("tap Login.OnStart\nexpect-no UIArchive\nwait 0.5\nexpect UIArchive");
  // A second start from the device's side must not stack a list whose buttons would go dead.
  engine::Events::instance().post("loginCbMsg", "");
  Play("wait 0.1");
  EXPECT_THROW(drive::findTarget("UIArchive.mEnter", 2), drive::Failure);
}

TEST_F(LoginTest, StartLeavesTheAboutCardOpen) {
  Launch();
  Play("tap Login.OnAbout\ntap Login.OnStart\nexpect UIArchive\nexpect UIAboutUs");
}

TEST(IdentityNumber, NeedsSeventeenDigitsAndTheirCheckCharacter) {
  EXPECT_TRUE(Helper::DoVerify("000000000000000001"));
  EXPECT_TRUE(Helper::DoVerify("00000000000000001X"));
  for (const char* wrong : {"000000000000000002", "00000000000000001x", "00000000000000001",
                            "0000000000000000011", "!!!!!!!!!!!!!!!!!1", "%00000000000000001"}) {
    EXPECT_FALSE(Helper::DoVerify(wrong)) << wrong;
  }
}

// The title's refusal without consent, and the real-name form's hints and refusal, once written
// into the code in simplified Chinese, came up so in the other two languages.
TEST_F(LoginTest, TheTitlesAndTheRealNameFormsOwnTextsSpeakTheLanguageInUse) {
  struct Case {
    int language;
    const char* unticked;
    const char* nameHint;
    const char* numberHint;
    const char* invalid;
  };
  const Case cases[] = {
      {Language::English, "Tick the box to accept the Privacy Terms first.", "Full name",
       "Identity number", "Please enter a valid identity number!"},
      {Language::Hans, "未勾选《隐私条款》", "真实姓名", "身份证", "请输入有效身份证号码！"},
      {Language::Hant, "未勾選《隱私條款》", "真實姓名", "身分證", "請輸入有效身分證號碼！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TempFolder own;
    Start({.dataFolder = own.path(), .language = c.language, .realNameForm = true});
    Play(fmt::format("tap 640 400\ntap Login.OnStart\nexpect-text {}\nexpect-no UIRealNameDlg1",
                     c.unticked));
    Play("tap UIPrivacyStep0.OnCheck\ntap Login.OnStart\ntap UIRealNameDlg1.OnRealName");
    Play(fmt::format("expect-text {}\nexpect-text {}", c.nameHint, c.numberHint));
    Type("UIRealNameDlg2.OnInput1", "000000000000000002");
    Play(fmt::format("expect-text {}", c.invalid));
  }
}

TEST_F(LoginTest, TheRealNameFormOpensTheGateOnlyWithARecord) {
  Launch({.realNameForm = true});
  Play("tap Login.OnStart");
  // Nor a second notice, whose buttons would go dead under the first.
  engine::Events::instance().post("loginCbMsg", "");
  Play("wait 0.1");
  EXPECT_THROW(drive::findTarget("UIRealNameDlg1.OnRealName", 2), drive::Failure);
  Play("tap UIRealNameDlg1.OnRealName");
  Type("UIRealNameDlg2.OnInput0", "Ann");
  Type("UIRealNameDlg2.OnInput1", "000000000000000002");
  Play(
      "expect-text Please enter a valid identity number!\ntap UIRealNameDlg2.OnRealName\nexpect "
      "UIRealNameDlg2");

  engine::Events::instance().post("nppaMsg1",
                                  R"({"errcode":0,"data":{"result":{"status":0,"pi":"short"}}})");
  Play("expect-text The check failed\nexpect-no-text Ann");

  Type("UIRealNameDlg2.OnInput0", "Ann");
  Type("UIRealNameDlg2.OnInput1", "000000000000000001");
  Play("tap UIRealNameDlg2.OnRealName\nexpect-text Check passed!\nexpect-no UIArchive");
  OpenSlots();
}

TEST_F(LoginTest, TheRealNameFormTypesBlackAndTheTransferCodesWhite) {
  Launch({.realNameForm = true});
  Play("tap Login.OnArchive\nuntil-no UIWaiting\ntap UITransferArchive.OnImport");
  Play("tap UITransferArchiveImportStep1.OnYes");
  ExpectTyping("UITransferArchiveImportStep2.OnInput1", engine::kWhite);
  ExpectTyping("UITransferArchiveImportStep2.OnInput2", engine::kWhite);
  Play("tap UITransferArchiveImportStep2.OnNo\ntap UITransferArchive.OnClose");
  Play("tap Login.OnStart\ntap UIRealNameDlg1.OnRealName");
  ExpectTyping("UIRealNameDlg2.OnInput0", engine::kBlack);
  ExpectTyping("UIRealNameDlg2.OnInput1", engine::kBlack);
  Play("tap UIRealNameDlg2.OnReturn\nexpect UIRealNameDlg1\nexpect-no UIRealNameDlg2");
}

// Without a server the wait ends as soon as the request fails, the player reads why, and the form
// is kept to be sent again.
TEST_F(LoginTest, TheRealNameWaitEndsWithoutAServerSaysSoAndKeepsTheForm) {
  Launch({.noServer = true});
  Play("tap Login.OnStart\ntap UIRealNameDlg1.OnRealName");
  Type("UIRealNameDlg2.OnInput0", "Ann");
  Type("UIRealNameDlg2.OnInput1", "000000000000000001");
  Play("tap UIRealNameDlg2.OnRealName\nuntil-no UIRealNameDlg3 2");
  Play("expect-text The server could not be reached\nexpect-text Ann");
  Play("expect-text 000000000000000001\nexpect UIRealNameDlg2");
}

TEST_F(LoginTest, ATypedTownNameIsCutCensoredAndNeverEmpty) {
  Launch();
  OpenSlots();
  Play("tap UIArchiveItem.OnArchive 1");
  ExpectTyping("UINewArchive.OnInput", Color{0, 255, 0});
  const std::pair<const char*, const char*> cases[] = {{"Fernleaside", "Fernleas"},
                                                       {"{}", "****"},
                                                       {"gmx", "**x"},
                                                       {"", "**x"},
                                                       {"   ", "**x"},
                                                       {"\u3000\u3000", "**x"},
                                                       {"\u200B \uFEFF", "**x"},
                                                       {"\u3000a", "\u3000a"}};
  for (const auto& [typed, kept] : cases) {
    Type("UINewArchive.OnInput", typed);
    EXPECT_EQ(LabelOf("UINewArchive.mName").text(), kept);
  }
  Type("UINewArchive.OnInput", "gmx");
  PassStory();
  EXPECT_EQ(data.townName, "**x");
}

TEST_F(LoginTest, SlotsStayApartAndARestartPreselectsTheLastOne) {
  Launch();
  Found(1, "Fernlea");
  data.gold = 123;
  GoHome();
  Found(0, "Oakby");
  EXPECT_EQ(data.gold, 50'000);
  GoHome();

  Launch();
  OpenSlots();
  EXPECT_EQ(LabelOf("UIArchiveItem.mName").text(), "1 Oakby");
  Play("expect-text 1 Fernlea\nexpect-text 0/40");
  EXPECT_EQ(UIArchiveItem::Self()->Slot(), 0);
  Play("tap UIArchiveItem.OnArchive 2\ntap UIArchive.OnEnter\nuntil UITown");
  EXPECT_EQ(data.gold, 123);
  GoHome();

  settings.setInt("lastArchiveID", 7);
  OpenSlots();
  EXPECT_THROW(Play("tap UIArchive.OnEnter"), drive::Failure);
}

// The way in by the keyboard: Enter presses the title's Start, founds the town whose name was
// typed (the first Enter ends the typing), turns the story's pages, and enters the chosen town.
// On an empty row the list's Enter is greyed, and the key leaves the list as it is.
TEST_F(LoginTest, EnterLeadsFromTheTitleIntoANewTownAndBackIntoIt) {
  Launch();
  Play("key Return\nexpect UIArchive\nuntil-no UIArchiveWaiting");
  Play(R"(tap UIArchiveItem.OnArchive 1
          expect UINewArchive
          key Escape
          wait 0.5
          expect-no UINewArchive
          key Return
          wait 0.2
          expect UIArchive
          expect-no UINewArchive)");
  Play("tap UIArchiveItem.OnArchive 1");
  Type("UINewArchive.OnInput", "Fernlea");
  Play("expect-no UIStory\nkey Return\nexpect UIStory");
  for (int page = 0; page < 7; ++page) Play("key Return\nwait 0.2");
  Play("until UITown");
  EXPECT_EQ(data.townName, "Fernlea");
  GoHome();
  Play("key Return\nexpect UIArchive\nuntil-no UIArchiveWaiting\nkey Return\nuntil UITown");
  EXPECT_EQ(data.townName, "Fernlea");
}

// With the slot used last empty, Enter and Delete go to the last row, whose town they show.
TEST_F(LoginTest, WithTheLastUsedSlotEmptyEnterOpensTheLastRowsTown) {
  Launch();
  Found(2, "Fernlea");
  GoHome();
  settings.setInt("lastArchiveID", 0);
  OpenSlots();
  Play("tap UIArchive.OnEnter\nuntil UITown");
  EXPECT_EQ(data.townName, "Fernlea");
  GoHome();
  settings.setInt("lastArchiveID", 0);
  OpenSlots();
  Play("tap UIArchive.OnDel\ntap UIArchiveDeleteDlg.OnDel\ntap UIArchiveDeleteDlg.OnYes");
  EXPECT_TRUE(SlotSummary::IsEmpty(2));
}

// The list has the ground of the town it opens on decoded ahead, and that of a town of another
// class as soon as that one is chosen, so that entering it does not wait for its ground either.
TEST_F(LoginTest, ATownChosenInTheSlotListHasItsGroundDecodedAhead) {
  Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Mid});
  GoHome();
  // On an empty slot, so that the mid town's ground is not decoded ahead yet.
  settings.setInt("lastArchiveID", 2);
  Found(1, "Fernlea");
  GoHome();
  OpenSlots();
  ASSERT_EQ(UIArchiveItem::Self()->Slot(), 1) << "opened on the new town, of the first class";
  Play("wait 0.2");
  const std::uint64_t before = FilesDecodedAtRest();
  Play("tap UIArchiveItem.OnArchive 1");
  EXPECT_EQ(FilesDecodedAtRest() - before, 1u) << "the second class's ground";
  Play("tap UIArchiveItem.OnArchive 2\ntap UIArchiveItem.OnArchive 1");
  EXPECT_EQ(FilesDecodedAtRest(), before + 1) << "a ground decoded ahead once";
}

TEST_F(LoginTest, DeletingNeedsASecondStepAndBringsTheStoryBack) {
  LaunchWithTown();
  const std::string askUnticked = "tap UIArchive.OnDel\ntap UIArchiveDeleteDlg.OnYes";
  Play(askUnticked);
  ExpectTip(TextCode::TickSecondDelete);
  // The reminder goes with the question, rather than staying over what opens next.
  Play("tap UIArchiveDeleteDlg.OnNo\nexpect-no UITextTip\n" + askUnticked);
  // The question is the layout's own; it names no town.
  EXPECT_THROW(drive::findTarget("UIArchiveDeleteDlg.mName", 1), drive::Failure);
  EXPECT_FALSE(SlotSummary::IsEmpty(0));
  Button* tick = UIArchiveDeleteDlg::Self()->find<Button>("mTick");
  Play("tap UIArchiveDeleteDlg.OnDel");
  EXPECT_EQ(tick->picture(), "UI20037.png") << "the box shows its tick";
  Play("tap UIArchiveDeleteDlg.OnYes\nexpect-no-text Fernlea");
  // An empty slot keeps its Repair button, which asks nothing.
  Play("tap UIArchiveItem.OnRepair 1\nwait 0.2\nexpect-no UIDomobDlg");
  Play("tap UIArchiveItem.OnArchive 1");
  PassStory();
  GoHome();

  OpenSlots();
  const std::string askTwice =
      "tap UIDeleteAllArchiveDlg0.OnDeleteAll\ntap UIDeleteAllArchiveDlg1.OnYes\n";
  Play(askTwice + "tap UIDeleteAllArchiveDlg2.OnNo");
  EXPECT_FALSE(SlotSummary::IsEmpty(0));
  Play(askTwice + "tap UIDeleteAllArchiveDlg2.OnYes\nexpect-text Every town was deleted.");
  EXPECT_TRUE(SlotSummary::IsEmpty(0));
  EXPECT_FALSE(settings.has("lgid"));
}

// With no town saved, Delete All stays live, as the slot list's design has it (neither greyed nor
// hidden): it asks twice as ever, and confirmed it still ends the login counter, and says so.
TEST_F(LoginTest, DeleteAllWithNoTownSavedStillAsksTwiceAndEndsTheLoginCounter) {
  Launch();
  OpenSlots();
  settings.setInt("lgid", 3);
  ASSERT_TRUE(SlotSummary::IsEmpty(0) && SlotSummary::IsEmpty(1) && SlotSummary::IsEmpty(2));
  auto& all =
      dynamic_cast<engine::Button&>(drive::findTarget("UIDeleteAllArchiveDlg0.OnDeleteAll", 1));
  EXPECT_TRUE(all.isEnabled());
  const std::string askTwice =
      "tap UIDeleteAllArchiveDlg0.OnDeleteAll\ntap UIDeleteAllArchiveDlg1.OnYes\n";
  Play(askTwice + "tap UIDeleteAllArchiveDlg2.OnNo");
  EXPECT_TRUE(settings.has("lgid"));
  Play(askTwice + "tap UIDeleteAllArchiveDlg2.OnYes\nexpect-text Every town was deleted.");
  EXPECT_FALSE(settings.has("lgid"));
}

TEST_F(LoginTest, ADamagedSaveCannotBeEnteredUntilItIsRepaired) {
  LaunchWithTown();
  std::string altered = settings.getString("base");
  altered.replace(altered.find("50000"), 5, "60000");
  for (const std::string& base : {std::string("rubbish"), std::string(R"({"0":{}})"), altered}) {
    Play("tap UIArchive.OnClose");
    // Damaged in its last good copy as well.
    settings.setString("base", base);
    settings.flush();
    OpenSlots();
    Play("wait 0.2");
    EnterStaysStill();
  }
  // Told once, in the player's language, beside Repair rather than over it.
  Play("wait 3\nexpect-text " + engine::caption("notice.damaged"));
  const engine::Node& notice = *drive::findTarget("MessageView.mText", 1).parent();  // the frame
  const engine::Rect repair = drive::findTarget("UIArchiveItem.OnRepair", 1).stageBox();
  EXPECT_FALSE(notice.stageBox().intersects(repair));
  Play("tap MessageView.OnClose");
  Play("wait 7\nexpect-no MessageView");
  // The row goes on showing its town, the repair says nothing and Enter stays still.
  Play("tap UIArchiveItem.OnRepair\ntap UIDomobDlg.OnYes\nwait 0.2\nexpect-no UITextTip");
  Play("expect-text Fernlea");
  EnterStaysStill();
  Play("tap UIArchive.OnClose");
  OpenSlots();
  Play("wait 4\nexpect-no MessageView\ntap UIArchive.OnEnter\nuntil UITown");
  EXPECT_EQ(data.gold, 60'000);
}

TEST_F(LoginTest, ADamagedSaveWithASoundCopyIsRestoredAndSaysSo) {
  LaunchWithTown();
  Play("tap UIArchive.OnClose");
  const std::string base = settings.getString("base");
  settings.setString("base", "#" + base.substr(1));
  OpenSlots();
  Play("wait 4\nexpect-no MessageView\ntap UIArchive.OnEnter\nuntil UITown");
  Play("expect-text " + engine::caption("save.restored"));
  EXPECT_EQ(data.gold, 50'000);
  EXPECT_EQ(settings.getString("base"), base);
}

TEST_F(LoginTest, ARepairSendsHomeOnlyTheTownWhoseButtonWasPressed) {
  Launch();
  for (int slot = 0; slot < 3; ++slot) {
    Found(slot, fmt::format("Town {}", slot + 1));
    data.missionList.at(0) = {1011, MissionState::kOffered};
    GoHome();
  }
  // The row that entered last is the third; the repair must still go to the first.
  OpenSlots();
  Play("tap UIArchiveItem.OnRepair 1\ntap UIDomobDlg.OnYes\ntap UIArchive.OnClose");
  std::vector<int> firstMissions;
  for (int slot = 0; slot < 3; ++slot) {
    OpenSlots();
    Play(fmt::format("tap UIArchiveItem.OnArchive {}\ntap UIArchive.OnEnter\nuntil UITown",
                     slot + 1));
    firstMissions.push_back(data.missionList.at(0).id);
    GoHome();
  }
  EXPECT_THAT(firstMissions, testing::ElementsAre(-1, 1011, 1011));
}

// Saving the town in memory from the title screen could write an unloaded town over a slot.
TEST_F(LoginTest, TheTitleScreensRepairLeadsToTheSlotsAndSavesNothing) {
  LaunchWithTown();
  Launch();
  const std::string base = settings.getString("base");
  Play("tap Login.OnRepair\ntap UIDomobDlg.OnYes\nexpect UIArchive");
  EXPECT_EQ(settings.getString("base"), base);
}

TEST_F(LoginTest, ATownGoesUpOnceADayAndComesDownOnceInThree) {
  LaunchWithTown();
  Play("tap UIArchiveItem.OnDownload 1");
  ExpectListTip(TextCode::NoCloudArchive);
  Play("tap UIArchiveItem.OnUpload");
  ExpectListTip(TextCode::UploadOncePerDay);
  Play(
      "until-no UITextTip\ntap UIArchiveItem.OnUpload\nwait 0.5\nexpect-no "
      "UIArchiveSaveDlg2\nexpect-no UITextTip");
  Play("tap UIArchive.OnEnter\nuntil UITown");
  data.gold = 7;
  GoHome();

  Launch();
  OpenSlots();
  Play("tap UIArchiveItem.OnDownload 1");
  ExpectListAsks();
  EXPECT_EQ(LabelOf("UIArchiveSaveDlg2.mCoin0").textColor(), kGoodColor);
  Play("tap UIArchiveSaveDlg2.OnYes");
  EXPECT_EQ(SlotSummary::OfSlot(0).gold, 50'000);
  EXPECT_FALSE(settings.hasUnflushedChanges());
  // Refused, the grey button says nothing.
  Play("until-no UITextTip\ntap UIArchiveItem.OnDownload 1\nwait 0.5\nexpect-no UITextTip");

  Launch({.time = kStartTime + 4 * 24 * 3600});
  OpenSlots();
  Play("tap UIArchiveItem.OnDownload 1\ntap UIArchiveSaveDlg2.OnNo");
  Play("tap UIArchiveItem.OnUpload");
  ExpectListAsks();
  Play("tap UIArchiveSaveDlg2.OnYes");
  ExpectListTip(TextCode::UploadOncePerDay);
}

TEST_F(LoginTest, AnUnregisteredPlayerIsToldSoAndKeepsTheCloudButtons) {
  Launch({.noServer = true});
  settings.setString("rRcroed", std::string(32, '7'));
  Play("tap Login.OnStart\nexpect UIArchive\nwait 0.1");
  ExpectTip(TextCode::NotConnected);
  EXPECT_THROW(drive::findTarget("UIArchiveItem.mNoUsed", 1), drive::Failure);
  Play("until-no UITextTip\ntap UIArchiveItem.OnDownload 1\nwait 0.2\nexpect-no UITextTip");
}

// Read through the current slot, every row would show the limits of one slot.
TEST_F(LoginTest, EachRowShowsTheCloudLimitsOfItsOwnSlot) {
  Launch();
  Found(0, "Fernlea");
  GoHome();
  Found(1, "Oakby");
  GoHome();
  OpenSlots();
  Play("tap UIArchiveItem.OnUpload 1\nuntil-no UIArchiveWaiting\ntap UIArchiveItem.OnArchive 2");
  Play("tap UIArchive.OnClose");
  OpenSlots();
  const auto upload = [](int row) {
    return dynamic_cast<Button&>(drive::findTarget("UIArchiveItem.mUpload", row)).picture();
  };
  EXPECT_EQ(upload(1), "kit_btn_grey.png");
  EXPECT_EQ(upload(2), "kit_btn_blue.png");
}

TEST_F(LoginTest, FailedTransfersUseUpNoAllowance) {
  LaunchWithTown();
  cloud[0] = cloud[1] = "not an archive";
  // A damaged copy is dropped, or left unloaded, without a word.
  Play("tap UIArchiveItem.OnDownload 2\nwait 0.2\nexpect-no UITextTip");
  EXPECT_EQ(CloudLimits::HoursUntilDownload(1), 0);
  EXPECT_TRUE(SlotSummary::IsEmpty(1));
  Play(
      "tap UIArchiveItem.OnDownload 1\nwait 0.2\nexpect-no UIArchiveSaveDlg2\nexpect-no UITextTip");
  EXPECT_FALSE(cloud.contains(0));

  HttpHelper::SetBaseUrl("");
  Play("tap UIArchiveItem.OnUpload\nuntil-no UIArchiveWaiting\nexpect-no UITextTip");
  EXPECT_FALSE(CloudLimits::IsUploadedToday(0));

  // Without the cloud's copies to compare with, nothing may be uploaded over them.
  cloud.clear();
  Play("tap UIArchive.OnClose");
  OpenSlots();
  EXPECT_THROW(Play("tap UIArchiveItem.OnUpload"), drive::Failure);
  // The offline marker answers no press.
  Play("until-no UITextTip\ntap UIArchiveItem.OnNoUsed\nwait 0.2\nexpect-no UITextTip");
  for (const char* refusal : {R"({"reCode":500})", R"({"reCode":200,"data":7})", "{"}) {
    engine::Events::instance().post("archiveDownload", refusal);
    EXPECT_THROW(Play("tap UIArchiveItem.OnUpload"), drive::Failure) << refusal;
  }
}

// A computer that has lost its time reads a clock before 1970. The game says so, in place of the
// title at the start and of the town in play, and goes on once the clock is set.
TEST_F(LoginTest, AClockBefore1970AtTheStartIsToldAndWaitedFor) {
  Start({.dataFolder = folder.path(), .time = -86'400});
  Play("wait 3\nexpect UIClockWait\nexpect-no Login\nexpect-text 1969/12/31");
  Play(fmt::format("skip {}\nwait 1.5\nexpect-no UIClockWait\nuntil Login", 86'400 + kStartTime));
}

TEST_F(LoginTest, AClockSetBackBefore1970InPlayLeavesTheTownAsItWas) {
  Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Late});
  const auto goods = [this] {
    int listed = 0;
    for (const auto& [seller, shelf] : data.shelves) {
      listed += static_cast<int>(
          std::ranges::count_if(shelf, [](const ShelfItem& item) { return item->listTime >= 0; }));
    }
    return listed;
  };
  const int before = goods();
  Play(fmt::format("wait 1\nskip {}\nwait 1\nexpect UIClockWait\nexpect-no UITown\nwait 30",
                   -kStartTime - 86'400));
  EXPECT_EQ(goods(), before) << "no good sold or listed while the clock read 1969";
  Play(fmt::format("skip {}\nwait 1.5\nuntil Login", kStartTime + 86'400));
}

// The time away of a town is reckoned from the clock when it was set, not from 1969.
TEST_F(LoginTest, AStartBefore1970SettlesNoTimeAway) {
  Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Mid});
  const int slot = UserData::s_archiveIndex;
  Play("wait 2");
  Start({.dataFolder = folder.path(), .time = -86'400});
  Play("wait 70");
  Start({.dataFolder = folder.path(), .time = kStartTime + 3600});
  Play("wait 3");
  const int away = Helper::GetIntData("offlineTime", slot, -1);
  EXPECT_GT(away, 3000);
  EXPECT_LE(away, 3600);
}

TEST_F(LoginTest, AnOrderedRestorePutsEachCopyIntoItsOwnSlot) {
  LaunchWithTown();
  Play("tap UIArchiveItem.OnUpload\ntap UIArchive.OnClose");
  std::string copy = cloud[0];
  ZLibHelper::zlibCompress(copy);
  Found(1, "Oakby");
  GoHome();
  OpenSlots();

  Json copies;
  copies.Set("ArchiveFlag1", 1).Set("ArchiveCreateTime3", 5).Set("ArchiveData3", copy);
  engine::Events::instance().post("archiveDownload",
                                  Json().Set("reCode", 200).Set("data", copies).Text());
  EXPECT_EQ(SlotSummary::OfSlot(1).townName, "Oakby");
  EXPECT_EQ(SlotSummary::OfSlot(2).townName, "Fernlea");
  EXPECT_EQ(UserData::ArchiveIndex(), 1);
}

TEST_F(LoginTest, AnExportedTownIsImportedOnAnotherDevice) {
  const auto exportWith = [&](const std::string& first, const std::string& second) {
    Play("tap Login.OnArchive\ntap UITransferArchive.OnExport");
    Play("tap UITransferArchiveExportStep1.OnYes");
    Type("UITransferArchiveExportStep2.OnInput1", first);
    Type("UITransferArchiveExportStep2.OnInput2", second);
    Play("expect-no-text " + first + "\ntap UITransferArchiveExportStep2.OnYes");
  };
  const auto importWith = [&](const std::string& code, const std::string& password) {
    Play("tap UITransferArchive.OnImport\ntap UITransferArchiveImportStep1.OnYes");
    Type("UITransferArchiveImportStep2.OnInput1", code);
    Type("UITransferArchiveImportStep2.OnInput2", password);
    Play("tap UITransferArchiveImportStep2.OnYes\nexpect-no UITransferArchiveImportStep1");
  };
  // A step's message goes with the step.
  const std::string giveUp =
      "tap UITransferArchiveExportStep2.OnNo\nexpect-no UITextTip\ntap UITransferArchive.OnClose";

  LaunchWithTown();
  Play("tap UIArchive.OnClose");
  // Without a code of its own the account's code line stays empty.
  Play("tap Login.OnArchive\nuntil-no UIWaiting");
  EXPECT_EQ(LabelOf("UITransferArchive.mCode").text(), "");
  Play("expect-no-text None yet\ntap UITransferArchive.OnClose");
  exportWith("123456", "123457");
  ExpectTip(TextCode::InputWrong);
  Play(giveUp);
  exportWith("123456", "123456");
  ExpectTip(TextCode::ExportFailed);
  Play(giveUp);

  OpenSlots();
  Play("tap UIArchiveItem.OnUpload\ntap UIArchive.OnClose");
  exportWith("123456", "123456");
  const std::string code = LabelOf("UITransferArchiveExportStep3.mCode").text();
  EXPECT_TRUE(SlotSummary::IsEmpty(0));
  EXPECT_TRUE(cloud.empty());
  Play("tap UITransferArchiveExportStep3.OnComplete\nexpect-text " + code);
  EXPECT_THROW(Play("tap UITransferArchive.OnExport"), drive::Failure);

  // The same server, and a device that it has never seen.
  Stop();
  // The store and every copy of it: a store alone gone comes back from its copies.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().filename().string().starts_with("settings.")) {
      std::filesystem::remove(entry.path());
    }
  }
  std::filesystem::remove(folder / "device-id");
  std::filesystem::remove(folder / KeptTowns::kFileName);
  Launch();
  Found(0, "Oakby");
  GoHome();
  OpenSlots();
  Play("tap UIArchiveItem.OnUpload\ntap UIArchive.OnClose\ntap Login.OnArchive");
  Play("tap UITransferArchive.OnImport\ntap UITransferArchiveImportStep1.OnYes");
  Type("UITransferArchiveImportStep2.OnInput1", code.substr(1));
  Type("UITransferArchiveImportStep2.OnInput2", "123456");
  Play("tap UITransferArchiveImportStep2.OnYes");
  ExpectTip(TextCode::InputWrong);
  Play("tap UITransferArchiveImportStep2.OnNo\nexpect-no UITextTip");
  importWith(code, "654321");
  ExpectTip(TextCode::ImportFailed);
  Play("tap UITransferArchive.OnClose\nexpect-no UITextTip");
  Play("tap Login.OnArchive\nuntil-no UIWaiting");
  EXPECT_FALSE(SlotSummary::IsEmpty(0));
  importWith(code, "123456");
  ExpectTip(TextCode::ImportDone);
  Play("tap UITransferArchive.OnClose");
  OpenSlots();
  Play("expect-text Oakby\ntap UIKeptTownDlg.OnLater");
  Play("tap UIArchiveItem.OnDownload 1\ntap UIArchive.OnEnter\nuntil UITown");
  EXPECT_EQ(data.townName, "Fernlea");
}

// A lying server can send any town with the order to restore it, or say yes to a transfer that
// never was. The towns it pushes out are kept, and the next start offers them back.
TEST_F(LoginTest, TownsThatAServerPushesOutAreKeptAndOfferedBack) {
  LaunchWithTown();
  Play("tap UIArchive.OnClose");
  Found(1, "Oakby");
  GoHome();
  OpenSlots();
  Play("tap UIArchiveItem.OnUpload 2\nwait 0.5");
  std::string oakby = cloud[1];
  ZLibHelper::zlibCompress(oakby);
  const auto order = [&](const std::string& archive) {
    Json copies;
    copies.Set("ArchiveFlag1", 1).Set("ArchiveCreateTime1", 5).Set("ArchiveData1", archive);
    engine::Events::instance().post("archiveDownload",
                                    Json().Set("reCode", 200).Set("data", copies).Text());
  };

  std::string hollow = R"({"1":"{}","2":"{\"battle\":\"\"}","3":"{}"})";
  ZLibHelper::zlibCompress(hollow);
  order(hollow);
  EXPECT_EQ(SlotSummary::OfSlot(0).townName, "Fernlea") << "a copy that is no town";
  EXPECT_THAT(KeptTowns::List(), testing::IsEmpty());

  order(oakby);
  EXPECT_EQ(SlotSummary::OfSlot(0).townName, "Oakby") << "the order is still carried out";
  ASSERT_EQ(KeptTowns::List().size(), 1U);
  EXPECT_TRUE(std::filesystem::exists(folder / KeptTowns::kFileName));

  const auto transfer = [](const char* event, const char* reply) {
    engine::Events::instance().post(event, reply);
  };
  Play("tap UIArchive.OnClose\ntap Login.OnArchive\ntap UITransferArchive.OnExport");
  Play("tap UITransferArchiveExportStep1.OnYes");
  transfer("archiveCode",
           fmt::format(R"({{"reCode":200,"data":{{"usercode":"{}"}}}})", std::string(100'000, '7'))
               .c_str());
  transfer("archiveCode", R"({"reCode":200,"data":{"usercode":"ABC DEF 12"}})");
  ExpectTip(TextCode::ExportFailed);
  EXPECT_FALSE(SlotSummary::IsEmpty(1)) << "a code of another form deletes nothing";

  Play("tap UITransferArchiveExportStep2.OnNo\ntap UITransferArchive.OnImport");
  Play("tap UITransferArchiveImportStep1.OnYes");
  transfer("archiveTransfer", R"({"reCode":200,"data":{}})");
  ExpectTip(TextCode::ImportDone);
  EXPECT_TRUE(SlotSummary::IsEmpty(0) && SlotSummary::IsEmpty(1));
  EXPECT_EQ(KeptTowns::List().size(), 3U) << "Fernlea, then Oakby twice";

  Launch();
  OpenSlots();
  Play(
      "expect UIKeptTownDlg\nexpect-text Fernlea\nexpect-text 1 of 3\ntap UIKeptTownDlg.OnPutBack");
  EXPECT_EQ(SlotSummary::OfSlot(0).townName, "Fernlea");
  Play("expect-text 1 of 2\ntap UIKeptTownDlg.OnForget\nexpect-text 1 of 2\nexpect-text for good");
  Play("tap UIKeptTownDlg.OnForget\nexpect-text 1 of 1");
  Play("tap UIKeptTownDlg.OnLater\nexpect-no UIKeptTownDlg\ntap UIArchive.OnClose");
  OpenSlots();
  Play("expect-no UIKeptTownDlg");

  Launch();
  OpenSlots();
  Play("expect-text Oakby\ntap UIKeptTownDlg.OnPutBack\nexpect-no UIKeptTownDlg");
  EXPECT_EQ(SlotSummary::OfSlot(1).townName, "Oakby");
  EXPECT_FALSE(std::filesystem::exists(folder / KeptTowns::kFileName));
  Play("tap UIArchiveItem.OnArchive 1\ntap UIArchive.OnEnter\nuntil UITown");
  EXPECT_EQ(data.townName, "Fernlea");
}

}  // namespace
