#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Skins.h"
#include "Classes/Display.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Town/KeptTowns.h"
#include "Classes/UI/Archive/UIArchive.h"
#include "Classes/Util/LanguageManager.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/MessageBox.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/MessageView.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsFile.h"
#include "platform/Application.h"
#include "platform/Failure.h"
#include "platform/RefusalScreen.h"
#include "tests/support/BrokenIndex.h"
#include "tests/support/NotAFile.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/SceneQueries.h"

namespace platform {
namespace {

using engine::Events;

class ApplicationTest : public testing::Test {
 protected:
  ApplicationTest() {
    options.dataFolder = folder.path();
    options.systemLanguage = Language::Hant;
  }

  // The game closed while no file may grow by a byte: its last save cannot be written.
  std::optional<Refusal> closeDownWithNoRoomForAFile() {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nothing{0, usual.rlim_max};
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
    std::optional<Refusal> told = app->closeDown();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, previous);
    app.reset();
    return told;
  }

  void launch(engine::Size frame = {1280, 720}) {
    app.reset();
    app.emplace(options).launch(frame);
  }
  // Time for the services only; no screen takes part.
  static void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      engine::HttpClient::instance().settle();
      engine::Settings::instance().waitForWrites();
      engine::Scheduler::instance().advance(1.f / 60);
    }
  }
  static void registerDevice() {
    HttpHelper::Instance().registerUser(OpenUDIDHelper::getUniquePsuedoID());
    runFrames(3);
  }

  TempFolder folder;
  Application::Options options;
  std::optional<Application> app;
  engine::Settings& settings = engine::Settings::instance();
};

TEST_F(ApplicationTest, AFirstRunReachesItsOwnServerAndIsRememberedByTheNext) {
  launch();
  registerDevice();
  EXPECT_TRUE(Helper::TimeHelper::Instance().IsHasNetwork());
  const int user = HttpHelper::Instance().userID;
  EXPECT_NE(user, HttpHelper::kNoUser);
  EXPECT_THROW(Application{options}, std::runtime_error) << "a second copy";
  const std::string device = OpenUDIDHelper::getUniquePsuedoID();
  EXPECT_EQ(device.size(), 32u);

  // Deleting every save starts the towns afresh, but the computer stays the player's own.
  StoreActions::DelAllArchive();
  options.systemLanguage = Language::English;
  launch();
  EXPECT_EQ(OpenUDIDHelper::getUniquePsuedoID(), device);
  EXPECT_GE(settings.getString("rRcroed").size(), 32);
  EXPECT_EQ(settings.getInt("lg"), Language::Hant);
  registerDevice();
  EXPECT_EQ(HttpHelper::Instance().userID, user);
}

// Every constant that the game's code names has its row; while one is missing the game does not
// start, and says which, where the constant read 0 without a word.
TEST_F(ApplicationTest, AStartIsRefusedWhileTheCodeNamesAConstantTheTableLacks) {
  EXPECT_THAT(Tuning::Named(), testing::IsSupersetOf({"Hote.RestTime", "Ad.AdNpc{}Awardbox"}));
  EXPECT_THAT(Tuning::NamesWithoutARow(), testing::IsEmpty());

  constvalueConfigMgr& table = constvalueConfigMgr::Instance();
  struct PutBack {
    constvalueConfigMgr& table;
    constvalueConfigMgr::node_type row;
    ~PutBack() { table.insert(std::move(row)); }
  } taken{table, table.extract("Hote.RestTime")};
  ASSERT_FALSE(taken.row.empty());
  EXPECT_THAT([&] { Application{options}; },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Hote.RestTime")));
}

// The refusal speaks the language chosen in that folder, or the computer's before one is chosen.
TEST_F(ApplicationTest, ASecondCopyIsRefusedInThePlayersLanguage) {
  struct Case {
    std::optional<int> stored;
    int system;
    const char* words;
  };
  const Case cases[] = {
      {std::nullopt, Language::Hant, "另一個正在執行的遊戲"},
      {std::nullopt, Language::English, "another copy of the game"},
      {Language::Hans, Language::Hant, "另一个正在运行的游戏"},
      {Language::English, Language::Hans, "another copy of the game"},
      {Language::Hant, Language::English, "另一個正在執行的遊戲"},
      {7, Language::Hans, "另一个正在运行的游戏"},
  };
  for (const Case& each : cases) {
    const TempFolder data;
    if (each.stored) {
      engine::SettingsFile(data / "settings.db")
          .write({std::string(GlobalKey::kLanguage)},
                 {{std::string(GlobalKey::kLanguage), std::to_string(*each.stored)}});
    }
    const engine::FolderLock held(data.path());
    options.dataFolder = data.path();
    options.systemLanguage = each.system;
    EXPECT_THAT([&] { Application{options}; },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr(each.words), testing::HasSubstr(data.path().string()))))
        << each.stored.value_or(-1) << " stored, " << each.system << " the system's";
  }
}

// SQLite's own calls, as the system would answer them on a full disk, or for a file that cannot
// be opened, while it lives: the files of the folder are all regular ones, as the game keeps them.
class SqliteFaults {
 public:
  SqliteFaults() : vfs_(sqlite3_vfs_find(nullptr)), open_(vfs_->xGetSystemCall(vfs_, "open")) {}
  ~SqliteFaults() {
    vfs_->xSetSystemCall(vfs_, "open", open_);
    for (const char* call : kWrites) vfs_->xSetSystemCall(vfs_, call, nullptr);
    for (const char* call : kReads) vfs_->xSetSystemCall(vfs_, call, nullptr);
  }
  SqliteFaults(const SqliteFaults&) = delete;
  SqliteFaults& operator=(const SqliteFaults&) = delete;

  // Every write finds the disk full.
  void fillTheDisk() {
    vfs_->xSetSystemCall(vfs_, "write", reinterpret_cast<sqlite3_syscall_ptr>(&fullWrite));
    for (const char* call : {"pwrite", "pwrite64"}) {
      vfs_->xSetSystemCall(vfs_, call, reinterpret_cast<sqlite3_syscall_ptr>(&fullWriteAt));
    }
  }
  // The next `count` reads fail as a failing disk fails them: of every file, or of the one of
  // that name alone.
  void failReads(int count, std::string name = "") {
    readsToFail() = count;
    failingFile() = name.empty() ? name : "/" + std::move(name);
    vfs_->xSetSystemCall(vfs_, "read", reinterpret_cast<sqlite3_syscall_ptr>(&failingRead));
    for (const char* call : {"pread", "pread64"}) {
      vfs_->xSetSystemCall(vfs_, call, reinterpret_cast<sqlite3_syscall_ptr>(&failingReadAt));
    }
  }
  int readsLeftToFail() const { return readsToFail(); }
  // The file of that name opens as a folder does, which SQLite cannot use.
  void refuseOpen(std::string name) {
    refused() = "/" + std::move(name);
    usualOpen() = reinterpret_cast<Open>(open_);
    vfs_->xSetSystemCall(vfs_, "open", reinterpret_cast<sqlite3_syscall_ptr>(&refusingOpen));
  }

 private:
  static constexpr const char* kWrites[] = {"write", "pwrite", "pwrite64"};
  static constexpr const char* kReads[] = {"read", "pread", "pread64"};
  static int& readsToFail() {
    static int count = 0;
    return count;
  }
  static std::string& failingFile() {
    static std::string name;
    return name;
  }
  static bool readFails(int descriptor) {
    if (readsToFail() <= 0) return false;
    if (!failingFile().empty()) {
      char target[4096];
      const std::string link = fmt::format("/proc/self/fd/{}", descriptor);
      const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
      if (length <= 0 ||
          !std::string_view(target, static_cast<std::size_t>(length)).ends_with(failingFile())) {
        return false;
      }
    }
    --readsToFail();
    return true;
  }
  static ssize_t failingRead(int descriptor, void* bytes, size_t size) {
    if (readFails(descriptor)) {
      errno = EIO;
      return -1;
    }
    return ::read(descriptor, bytes, size);
  }
  static ssize_t failingReadAt(int descriptor, void* bytes, size_t size, off_t at) {
    if (readFails(descriptor)) {
      errno = EIO;
      return -1;
    }
    return ::pread(descriptor, bytes, size, at);
  }
  static std::string& refused() {
    static std::string name;
    return name;
  }
  using Open = int (*)(const char*, int, int);
  static Open& usualOpen() {
    static Open open = nullptr;
    return open;
  }
  static ssize_t fullWrite(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
  }
  static ssize_t fullWriteAt(int, const void*, size_t, off_t) {
    errno = ENOSPC;
    return -1;
  }
  static int refusingOpen(const char* path, int flags, int mode) {
    if (std::string_view(path).ends_with(refused())) {
      errno = EISDIR;
      return -1;
    }
    return usualOpen()(path, flags, mode);
  }

  sqlite3_vfs* vfs_;
  sqlite3_syscall_ptr open_;
};

// A start refused for a folder that cannot be written, a full disk or a limit on file sizes says
// so in the player's language, with the folder and the system's own reason.
TEST_F(ApplicationTest, TheLinesThatRefuseAStartSpeakThePlayersLanguage) {
  enum class Fault {
    kUnwritable,
    kDiskFull,
    kSizeLimit,
    kUnopenable,
    kServerUnopenable,
    kReadsFail
  };
  struct Case {
    Fault fault;
    int language;
    const char* words;
  };
  const Case cases[] = {
      {Fault::kUnwritable, Language::English, "cannot write to the data folder"},
      {Fault::kUnwritable, Language::Hans, "无法写入数据文件夹"},
      {Fault::kUnwritable, Language::Hant, "無法寫入資料夾"},
      {Fault::kDiskFull, Language::English, "the disk is full"},
      {Fault::kDiskFull, Language::Hans, "磁盘已满"},
      {Fault::kDiskFull, Language::Hant, "磁碟已滿"},
      {Fault::kSizeLimit, Language::English, "files may grow to 0 KiB at most"},
      {Fault::kSizeLimit, Language::Hans, "文件大小上限为 0 KiB"},
      {Fault::kSizeLimit, Language::Hant, "檔案大小上限為 0 KiB"},
      {Fault::kUnopenable, Language::English, "cannot be opened: unable to open database file"},
      {Fault::kUnopenable, Language::Hans, "无法打开存档文件"},
      {Fault::kUnopenable, Language::Hant, "無法開啟存檔檔案"},
      {Fault::kServerUnopenable, Language::English, "server.db, cannot be opened"},
      {Fault::kServerUnopenable, Language::Hans, "server.db（"},
      {Fault::kServerUnopenable, Language::Hant, "server.db（"},
      // A failing disk is told in the game's words, not in SQLite's.
      {Fault::kReadsFail, Language::English, "a read or a write of the disk failed"},
      {Fault::kReadsFail, Language::Hans, "磁盘读写失败"},
      {Fault::kReadsFail, Language::Hant, "磁碟讀寫失敗"},
  };
  for (const Case& each : cases) {
    const TempFolder data;
    options.dataFolder = data.path();
    options.systemLanguage = each.language;
    const char* reason = "";
    SqliteFaults faults;
    if (each.fault == Fault::kUnwritable) {
      std::ofstream(data / "file") << "in the way";
      options.dataFolder = data / "file" / "saves";
      reason = "Not a directory";
    } else if (each.fault == Fault::kDiskFull) {
      faults.fillTheDisk();
    } else if (each.fault == Fault::kUnopenable) {
      faults.refuseOpen("settings.db");
    } else if (each.fault == Fault::kServerUnopenable) {
      // The store opens; the file that is refused is the one named.
      faults.refuseOpen("server.db");
    } else if (each.fault == Fault::kReadsFail) {
      engine::Settings made;
      made.open(data / "settings.db");
      made.setString("base", "{}");
      ASSERT_TRUE(made.flush());
      made.reset();
      faults.failReads(1000);
    }
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit none{0, usual.rlim_max};
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (each.fault == Fault::kSizeLimit) setrlimit(RLIMIT_FSIZE, &none);
    std::string said;
    std::string english;
    try {
      Application{options};
    } catch (const Refusal& refusal) {
      said = refusal.what();
      english = refusal.english;
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, previous);
    const std::string where = options.dataFolder.string();
    EXPECT_THAT(said, testing::AllOf(testing::HasSubstr(each.words), testing::HasSubstr(where),
                                     testing::HasSubstr(reason)))
        << static_cast<int>(each.fault) << " in " << each.language;
    if (each.fault == Fault::kServerUnopenable) {
      EXPECT_THAT(said, testing::Not(testing::HasSubstr("settings.db"))) << each.language;
    }
    if (each.fault == Fault::kReadsFail) {
      EXPECT_THAT(said, testing::AllOf(testing::Not(testing::HasSubstr("database")),
                                       testing::Not(testing::HasSubstr("disk I/O error"))))
          << each.language;
    }
    EXPECT_THAT(english,
                testing::AllOf(testing::HasSubstr(cases[static_cast<int>(each.fault) * 3].words),
                               testing::HasSubstr(where)));
  }
}

// A store whose reads fail is refused in the language its town chose, as the copies apart that
// the start takes the town from hold it; with no copy of this town, in the computer's.
TEST_F(ApplicationTest, AStoreThatCannotBeReadIsRefusedInTheLanguageItsCopiesHold) {
  enum class Copies { kKept, kGone, kAnotherTowns };
  struct Case {
    int chosen;
    int system;
    Copies copies;
    const char* words;
  };
  const Case cases[] = {
      {Language::Hant, Language::English, Copies::kKept, "磁碟讀寫失敗"},
      {Language::Hans, Language::English, Copies::kKept, "磁盘读写失败"},
      {Language::English, Language::Hans, Copies::kKept, "a read or a write of the disk failed"},
      {Language::Hant, Language::Hans, Copies::kGone, "磁盘读写失败"},
      {Language::Hant, Language::English, Copies::kAnotherTowns,
       "a read or a write of the disk failed"},
  };
  for (const Case& each : cases) {
    const TempFolder data;
    const std::filesystem::path store = data / "settings.db";
    {
      engine::Settings made;
      made.open(store);
      made.setInt(GlobalKey::kLanguage, each.chosen);
      for (const char* gold : {"100", "200"}) {
        made.setString("base", fmt::format(R"({{"gold":{}}})", gold));
        ASSERT_TRUE(made.flush());
        made.waitForWrites();
      }
      made.reset();
    }
    ASSERT_TRUE(std::filesystem::exists(engine::Settings::copyPath(store, "last")));
    if (each.copies == Copies::kGone) {
      for (const std::string_view which : engine::Settings::kCopies) {
        std::filesystem::remove(engine::Settings::copyPath(store, which));
      }
    } else if (each.copies == Copies::kAnotherTowns) {
      std::ofstream(engine::Settings::townPath(store)) << std::string(32, 'a') << '\n';
    }
    options.dataFolder = data.path();
    options.systemLanguage = each.system;
    SqliteFaults faults;
    faults.failReads(1000, "settings.db");
    std::string said;
    try {
      Application{options};
    } catch (const Refusal& refusal) {
      said = refusal.what();
    }
    EXPECT_THAT(said, testing::HasSubstr(each.words))
        << each.chosen << " chosen, " << each.system << " the system's, copies "
        << static_cast<int>(each.copies);
    EXPECT_GT(faults.readsLeftToFail(), 0) << "the store's reads failed to the end";
  }
}

// A refused start is told as the game's own notice, in the player's language, and its OK ends the
// game. The store of the copy that holds the folder is only read for its language.
TEST_F(ApplicationTest, ARefusedStartIsTheGamesOwnNoticeAndItsOkEndsTheGame) {
  struct Case {
    int stored;
    const char* title;
    const char* words;
  };
  const Case cases[] = {
      {Language::Hans, "游戏无法启动", "另一个正在运行的游戏"},
      {Language::English, "The game cannot start", "another copy of the game"},
  };
  auto& director = engine::Director::instance();
  for (const Case& each : cases) {
    const TempFolder data;
    const std::string key(GlobalKey::kLanguage);
    engine::SettingsFile(data / "settings.db").write({key}, {{key, std::to_string(each.stored)}});
    const engine::FolderLock held(data.path());
    const auto before = engine::readFile(data / "settings.db");
    const auto listing = [&] {
      std::set<std::filesystem::path> names;
      for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        names.insert(entry.path());
      return names;
    };
    const auto files = listing();
    options.dataFolder = data.path();
    std::optional<Refusal> refused;
    try {
      Application{options};
    } catch (const Refusal& refusal) {
      refused.emplace(refusal);
    }
    ASSERT_TRUE(refused) << each.title;

    const engine::Ref<engine::MessageView> notice = showRefusal(*refused);
    for (int frame = 0; frame < 30; ++frame) director.step(1.f / 60);
    EXPECT_TRUE(drive::isOpen("MessageView")) << each.title;
    EXPECT_TRUE(drive::showsText(each.title)) << each.title;
    EXPECT_TRUE(drive::showsText(asSentence(refused->what()))) << each.title;
    EXPECT_THAT(refused->what(), testing::AllOf(testing::HasSubstr(each.words),
                                                testing::HasSubstr(data.path().string())));
    EXPECT_THAT(drive::textFaults(), testing::IsEmpty()) << each.title;

    const std::optional<engine::Vec2> ok =
        drive::reachablePoint(drive::findTarget("MessageView.OnClose", 1));
    ASSERT_TRUE(ok) << each.title;
    director.touchBegan(*ok);
    director.step(1.f / 60);
    director.touches().end(*ok);
    director.step(1.f / 60);
    EXPECT_EQ(notice->parent(), nullptr) << each.title;
    EXPECT_EQ(engine::readFile(data / "settings.db"), before) << each.title;
    EXPECT_EQ(listing(), files) << each.title;
  }
  director.shutDown();
  engine::Captions::instance().setLanguage(engine::Captions::Language::English);
}

TEST_F(ApplicationTest, ThePlayerIsNotVouchedForWhenTheFormIsWanted) {
  options.realNameForm = true;
  launch();
  registerDevice();
  EXPECT_NE(HttpHelper::Instance().userID, HttpHelper::kNoUser);
  EXPECT_FALSE(settings.has("rRcroed"));
}

TEST_F(ApplicationTest, PlayingOnAnotherServerDoesNotLockThePlayerOutOfTheFirst) {
  const server::GameServer other({});
  for (const std::string& url : {std::string(), std::string(), other.baseUrl(), std::string()}) {
    options.serverUrl = url;
    launch();
    registerDevice();
  }
  EXPECT_EQ(settings.getInt("lgid"), 3);
}

TEST_F(ApplicationTest, ADamagedServerDatabaseIsSetAside) {
  std::ofstream(folder / "server.db") << "rubbish";
  launch();
  registerDevice();
  EXPECT_NE(HttpHelper::Instance().userID, HttpHelper::kNoUser);
  EXPECT_TRUE(exists(folder / "server.db.damaged-1"));
}

// Anything but a regular file in the place of a file of the data folder: the start ends, the
// player keeps their device and account, what lay there is set aside as it is, and nothing
// outside the folder changes.
TEST_F(ApplicationTest, WhatIsNotAFileInTheFolderIsSetAsideAndTheStartEnds) {
  using namespace std::chrono_literals;
  namespace fs = std::filesystem;
  const TempFolder elsewhere;
  const fs::path outside = elsewhere / "outside.txt";
  const fs::path nowhere = elsewhere / "nowhere";
  std::ofstream(outside) << "a file of the player's";
  launch();
  registerDevice();
  const int user = HttpHelper::Instance().userID;
  const std::string device = OpenUDIDHelper::getUniquePsuedoID();
  app.reset();
  for (const char* place : {"device-id", "lock", "server.db", "settings.db.town",
                            "settings.last.db", KeptTowns::kFileName}) {
    for (const NotAFile kind : kEveryNotAFile) {
      const std::string what = fmt::format("{} as {}", describe(kind), place);
      if (!putInPlace(kind, folder / place, outside, nowhere)) continue;
      endsWithin(
          folder.path(), 20s,
          [&] {
            launch();
            KeptTowns::List();
            EXPECT_EQ(OpenUDIDHelper::getUniquePsuedoID(), device) << what;
            registerDevice();
          },
          what);
      EXPECT_EQ(HttpHelper::Instance().userID, user) << what;
      // The player reads where it went, of every file the start met; the list of kept towns is
      // read after the start, on the title.
      const std::optional<engine::Message> notice = engine::takeMessage();
      if (place != std::string(KeptTowns::kFileName)) {
        EXPECT_THAT(notice ? notice->text : "",
                    testing::AllOf(testing::HasSubstr(fmt::format("{}.not-a-file-1", place)),
                                   testing::HasSubstr(folder.path().string())))
            << what;
      }
      while (engine::takeMessage()) {
      }
      app.reset();
      EXPECT_EQ(bytesOf(outside), "a file of the player's") << what;
      EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere))) << what;
      EXPECT_TRUE(fs::exists(fs::symlink_status(folder / fmt::format("{}.not-a-file-1", place))))
          << what;
      for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().string().find(".not-a-file-") != std::string::npos) {
          fs::remove_all(entry.path());
        }
      }
    }
  }
}

// Something that is not a file in the store's own place is told as what it is, not as a store
// that was missing.
TEST_F(ApplicationTest, WhatLayInTheStoresPlaceIsNotToldAsAStoreMissing) {
  const TempFolder elsewhere;
  std::ofstream(elsewhere / "outside") << "a file of the player's";
  launch();
  settings.setString("hero12", "kept");
  settings.flush();
  app.reset();
  for (const NotAFile kind : kEveryNotAFile) {
    SCOPED_TRACE(describe(kind));
    if (!putInPlace(kind, folder / "settings.db", elsewhere / "outside", elsewhere / "no"))
      continue;
    launch();
    const std::optional<engine::Message> notice = engine::takeMessage();
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->text, testing::AllOf(testing::Not(testing::HasSubstr("不見了")),
                                             testing::HasSubstr("settings.db.not-a-file-1"),
                                             testing::HasSubstr(folder.path().string())));
    EXPECT_EQ(settings.getString("hero12"), "kept");
    while (engine::takeMessage()) {
    }
    app.reset();
    std::filesystem::remove_all(folder / "settings.db.not-a-file-1");
  }
}

// What a save in play meets in a copy's place and sets aside is told of then, as at a start, not
// only in the log: the player would otherwise find it in the folder without a word.
TEST_F(ApplicationTest, WhatASaveInPlayFindsNotAFileIsToldOfThen) {
  namespace fs = std::filesystem;
  const TempFolder elsewhere;
  launch();
  runFrames(3);
  while (engine::takeMessage()) {
  }
  for (const char* copy : {"settings.last.db", "settings.previous.db"}) {
    ASSERT_TRUE(
        putInPlace(NotAFile::kFifo, folder / copy, elsewhere / "outside", elsewhere / "no"));
  }
  settings.setString("hero12", "in play");
  settings.flush();
  runFrames(3);
  const std::optional<engine::Message> notice = engine::takeMessage();
  ASSERT_TRUE(fs::is_fifo(folder / "settings.last.db.not-a-file-1"));
  ASSERT_TRUE(notice) << "told in play";
  EXPECT_THAT(notice->text, testing::AllOf(testing::HasSubstr("settings.last.db.not-a-file-1"),
                                           testing::HasSubstr(folder.path().string())));
  EXPECT_FALSE(engine::takeMessage()) << "told once";
}

// A notice that tells of several things kept in the saves' folder names the folder once and each
// thing by its own name, joins a list as the language does, and so is read at the notice's own
// size, or near it, where the folder's long path at every file shrank it.
TEST_F(ApplicationTest, AStoreNoticeOfManyThingsNamesTheFolderOnceAndFitsItsBox) {
  namespace fs = std::filesystem;
  using Language = engine::Captions::Language;
  launch();
  app.reset();
  const fs::path saves = "/home/margaret-winterbottom/.local/share/brackenholt";
  engine::Settings::Rescue rescue;
  rescue.twoTowns = engine::Settings::Rescue::Met{.played = 1'800'000'000, .other = 1'790'000'000};
  rescue.otherTowns = {saves / "settings.last.db.other-town-1",
                       saves / "settings.previous.db.other-town-1"};
  const std::vector<engine::SetAsideFile> notFiles = {
      {saves / "settings.next-hour.db", saves / "settings.next-hour.db.not-a-file-1"},
      {saves / "device-id", saves / "device-id.not-a-file-1"}};
  const struct {
    Language language;
    std::string list;
  } cases[] = {
      {Language::Simplified, "settings.last.db.other-town-1、settings.previous.db.other-town-1"},
      {Language::Traditional, "settings.last.db.other-town-1、settings.previous.db.other-town-1"},
      {Language::English, "settings.last.db.other-town-1 and settings.previous.db.other-town-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    engine::Captions::instance().setLanguage(c.language);
    const std::optional<engine::Message> notice = rescueNotice(rescue, notFiles, saves);
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->text, testing::HasSubstr(c.list));
    for (const char* kept : {"settings.next-hour.db.not-a-file-1", "device-id.not-a-file-1"}) {
      EXPECT_THAT(notice->text, testing::HasSubstr(kept));
    }
    const std::size_t first = notice->text.find(saves.string());
    EXPECT_NE(first, std::string::npos) << "it still says where they are";
    EXPECT_EQ(notice->text.find(saves.string(), first + 1), std::string::npos) << notice->text;
    const engine::Ref<engine::MessageView> view(engine::make<engine::MessageView>(*notice));
    const auto* text = view->find<engine::Label>("mText");
    ASSERT_TRUE(text);
    // Four things and where they are do not fit at the style's own size, but stay readable.
    EXPECT_GE(text->fittedSize(), text->style().size * 2 / 3) << notice->text;
  }
  engine::Captions::instance().setLanguage(Language::Traditional);
}

// A copy that a start could not read, and went on without, is told of by its name, in the
// player's language, where the start told nothing of it.
TEST_F(ApplicationTest, ACopyThatCouldNotBeReadIsToldOf) {
  using Language = engine::Captions::Language;
  launch();
  app.reset();
  const std::filesystem::path saves = "/home/ada/.local/share/brackenholt";
  engine::Settings::Rescue rescue;
  rescue.unreadCopies = {saves / "settings.previous.db"};
  const struct {
    Language language;
    const char* title;
  } cases[] = {
      {Language::Simplified, "存档副本无法读取"},
      {Language::English, "A copy of your saves could not be read"},
  };
  for (const auto& c : cases) {
    engine::Captions::instance().setLanguage(c.language);
    const std::optional<engine::Message> notice = rescueNotice(rescue, {}, saves);
    ASSERT_TRUE(notice) << c.title;
    EXPECT_EQ(notice->title, c.title);
    EXPECT_THAT(notice->text, testing::AllOf(testing::HasSubstr("settings.previous.db"),
                                             testing::HasSubstr(saves.string())));
  }
  engine::Captions::instance().setLanguage(Language::Traditional);
}

// The server's file with another name besides, a hard link from another folder, is its own
// before the server writes it: the other name keeps its bytes, and the player their account.
TEST_F(ApplicationTest, AServerFileSharedWithAnotherFolderIsMadeItsOwnFirst) {
  namespace fs = std::filesystem;
  const TempFolder elsewhere;
  launch();
  registerDevice();
  const int user = HttpHelper::Instance().userID;
  app.reset();
  fs::copy_file(folder / "server.db", elsewhere / "server.db");
  fs::remove(folder / "server.db");
  fs::create_hard_link(elsewhere / "server.db", folder / "server.db");
  const std::size_t before = std::hash<std::string>()(bytesOf(elsewhere / "server.db"));
  launch();
  registerDevice();
  EXPECT_EQ(HttpHelper::Instance().userID, user);
  app.reset();
  EXPECT_EQ(std::hash<std::string>()(bytesOf(elsewhere / "server.db")), before);
}

TEST_F(ApplicationTest, ADamagedSettingsStoreKeepsThePlayerAndSaysWhereItWent) {
  launch();
  registerDevice();
  const int user = HttpHelper::Instance().userID;
  const std::string device = OpenUDIDHelper::getUniquePsuedoID();
  app.reset();

  for (const char* damage : {"truncated", "scrambled"}) {
    const std::string bytes = *engine::readFile(folder / "settings.db");
    std::ofstream store(folder / "settings.db", std::ios::binary | std::ios::trunc);
    if (damage == std::string("truncated")) store << bytes.substr(0, 1000);
    if (damage == std::string("scrambled")) store << "rubbish";
    store.close();
    launch();
    const std::optional<engine::Message> notice = engine::takeMessage();
    ASSERT_TRUE(notice) << damage;
    EXPECT_EQ(notice->title, "存檔檔案已損壞");
    EXPECT_THAT(notice->text, testing::AllOf(testing::HasSubstr("settings.db.damaged-"),
                                             testing::HasSubstr(folder.path().string())));
    EXPECT_EQ(OpenUDIDHelper::getUniquePsuedoID(), device) << damage;
    registerDevice();
    EXPECT_EQ(HttpHelper::Instance().userID, user) << damage;
    app.reset();
  }
  EXPECT_TRUE(exists(folder / "settings.db.damaged-2"));
}

// A folder that meets damage at every start, and has a link put in a file's place each time: of
// each file and kind set aside, ten are kept within a month and three after it, with what the
// start told of, where every start left one more for good; a link goes as a link.
TEST_F(ApplicationTest, WhatIsSetAsideAtEveryStartIsKeptWithinABound) {
  namespace fs = std::filesystem;
  const TempFolder elsewhere;
  const fs::path outside = elsewhere / "outside.txt";
  std::ofstream(outside) << "a file of the player's";
  launch();
  registerDevice();
  app.reset();
  const auto setAside = [&] {
    const std::regex aside(R"((.+\.(damaged|not-a-file)-)[0-9]+)");
    std::map<std::string, int> counts;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      std::smatch parts;
      const std::string name = entry.path().filename().string();
      if (std::regex_match(name, parts, aside)) ++counts[parts[1].str()];
    }
    return counts;
  };
  const auto start = [&] {
    for (const char* file : {"settings.db", "server.db"}) {
      std::ofstream(folder / file, std::ios::trunc) << "rubbish";
    }
    fs::remove(folder / "device-id");
    fs::create_symlink(outside, folder / "device-id");
    launch();
    ASSERT_TRUE(settings.rescue());
    EXPECT_TRUE(fs::exists(settings.rescue()->keptAs)) << "the file the player is told of";
    while (engine::takeMessage()) {
    }
    app.reset();
  };
  for (int round = 0; round < 30; ++round) start();
  const std::map<std::string, int> kept = {
      {"device-id.not-a-file-", 10}, {"server.db.damaged-", 10}, {"settings.db.damaged-", 10}};
  EXPECT_EQ(setAside(), kept) << "thirty starts";

  const double monthOn = engine::Clock::now() + 31 * 24 * 3600;
  engine::Clock::setSource([&] { return monthOn; });
  start();
  engine::Clock::setSource(nullptr);
  const std::map<std::string, int> newest = {
      {"device-id.not-a-file-", 3}, {"server.db.damaged-", 3}, {"settings.db.damaged-", 3}};
  EXPECT_EQ(setAside(), newest) << "a month on";
  EXPECT_EQ(bytesOf(outside), "a file of the player's");
}

// A store back at an older copy holds an older login counter, behind the server's as if another
// device had played since. Nobody did: the player reads which save they are back at, and no
// lockout follows, whether the whole file or only the counter came from the copy.
TEST_F(ApplicationTest, AStoreBackAtAnOlderCopyIsNotTakenForAnotherDevice) {
  namespace fs = std::filesystem;
  const fs::path store = folder / "settings.db";
  const fs::path older = folder / "older.db";
  for (int run = 0; run < 4; ++run) {
    launch();
    registerDevice();
    app.reset();
    if (run == 1) fs::copy_file(engine::Settings::copyPath(store, "last"), older);
  }
  ASSERT_EQ(engine::SettingsFile(older).read().values.at("lgid"), "2");

  const auto keepOnly = [&](const fs::path& copy) {
    for (const std::string_view which : engine::Settings::kCopies) {
      fs::remove(engine::Settings::copyPath(store, which));
    }
    fs::copy_file(copy, engine::Settings::copyPath(store, "hour"));
  };
  // Nothing of the store can be read, so the whole town is the copy's: rows that a flush newer
  // than the copy wrote would be kept over it.
  const auto loseTheStore = [&] { fs::resize_file(store, 100); };
  const auto damageCounter = [&] {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "UPDATE settings SET value = '77' WHERE key = 'lgid';"
                           "UPDATE lastgood SET value = '77' WHERE key = 'lgid'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  };
  int server = 5;
  for (const std::function<void()>& damage :
       {std::function<void()>(loseTheStore), std::function<void()>(damageCounter)}) {
    keepOnly(older);
    damage();
    launch();
    const std::optional<engine::Message> notice = engine::takeMessage();
    ASSERT_TRUE(notice);
    EXPECT_THAT(
        notice->text,
        testing::HasSubstr(Helper::ToTimeString(engine::SettingsFile(older).read().manifest.time)));
    EXPECT_TRUE(settings.cameFromCopyApart("lgid"));
    EXPECT_EQ(settings.getInt("lgid"), 2);
    registerDevice();
    runFrames(5 * 60);
    EXPECT_FALSE(engine::takeMessage()) << "told of another device";
    EXPECT_EQ(settings.getInt("lgid"), server);
    app.reset();
    ++server;
  }

  // The run after takes the counter it adopted as its own, and another device's run still shows.
  launch();
  registerDevice();
  runFrames(5 * 60);
  EXPECT_FALSE(engine::takeMessage());
  EXPECT_EQ(settings.getInt("lgid"), server);
  app.reset();
  launch();
  registerDevice();
  runFrames(60);
  HttpHelper::Instance().SetLoginState(server + 6);
  runFrames(60);
  app.reset();
  launch();
  registerDevice();
  runFrames(5 * 60);
  EXPECT_TRUE(engine::takeMessage()) << "another device played";
}

// Coins spent after the copy that the store came back from stay spent on the server: the player
// is shown the server's balance, not the copy's, and what they earn since still counts.
TEST_F(ApplicationTest, AStoreBackAtAnOlderCopyShowsTheCoinsTheServerHolds) {
  namespace fs = std::filesystem;
  const fs::path store = folder / "settings.db";
  const fs::path older = folder / "older.db";
  const auto coins = [&](int amount, bool earned) {
    HttpHelper::Instance().UpdateFishCoin(amount, earned, HttpHelper::kNoEvent);
    runFrames(10);
  };
  launch();
  registerDevice();
  coins(100, true);
  app.reset();
  fs::copy_file(engine::Settings::copyPath(store, "last"), older);
  launch();
  registerDevice();
  DataManager::Instance().SaveFishCoin(40);
  coins(60, false);
  ASSERT_EQ(DataManager::Instance().GetFishCoin(), 40);
  app.reset();

  for (const std::string_view which : engine::Settings::kCopies) {
    fs::remove(engine::Settings::copyPath(store, which));
  }
  fs::copy_file(older, engine::Settings::copyPath(store, "hour"));
  // Nothing of the store can be read, so the whole town is the copy's.
  fs::resize_file(store, 100);
  launch();
  ASSERT_TRUE(engine::takeMessage());
  DataManager::Instance().LoadFishCoin();
  ASSERT_EQ(DataManager::Instance().GetFishCoin(), 100) << "the copy's balance";
  registerDevice();
  runFrames(10);
  EXPECT_EQ(DataManager::Instance().GetFishCoin(), 40);
  coins(5, true);
  EXPECT_EQ(DataManager::Instance().GetFishCoin(), 45);
  app.reset();
  launch();
  registerDevice();
  runFrames(10);
  EXPECT_EQ(DataManager::Instance().GetFishCoin(), 45);
}

// A value damaged alike in the store and in every copy apart cannot be mended, and the player
// hears of it rather than find it changed without a word.
TEST_F(ApplicationTest, AValueDamagedInEveryCopyIsToldOf) {
  launch();
  settings.setString("probe", "1");
  app.reset();
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("settings") || !name.ends_with(".db")) continue;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(entry.path().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "UPDATE settings SET value = '2' WHERE key = 'probe';"
                           "UPDATE lastgood SET value = '2' WHERE key = 'probe'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  launch();
  const std::optional<engine::Message> notice = engine::takeMessage();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->title, "存檔檔案已損壞");
  EXPECT_THAT(notice->text, testing::HasSubstr("有 1 項存檔資料已損壞，且沒有更早的存檔"));
}

// The save a damaged value came back from is named by its own date, after 2038 too.
TEST_F(ApplicationTest, TheSaveAValueCameBackFromIsDatedPast2038) {
  constexpr std::int64_t kIn2040 = 2215000000;  // 2040-03-10, past the 32-bit clock's end
  engine::Clock::setSource([] { return static_cast<double>(kIn2040); });
  launch();
  settings.setString("probe", "1");
  app.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "UPDATE settings SET value = '2' WHERE key = 'probe'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  launch();
  const std::optional<engine::Message> notice = engine::takeMessage();
  engine::Clock::setSource(nullptr);
  ASSERT_TRUE(notice);
  EXPECT_THAT(notice->text, testing::HasSubstr("2040/03/"));
}

TEST(DeviceId, IsWhatTwoOfItsThreePlacesAgreeOn) {
  const std::string a(32, 'A');
  const std::string b = "B" + a.substr(1);
  const std::string notAnId = "!" + a.substr(1);
  struct Case {
    std::string value, copy, file, agreed;
  };
  const Case cases[] = {
      {a, a, a, a},
      {b, a, a, a},
      {a, b, a, a},
      {a, a, b, a},
      {notAnId, a, a, a},
      {a, notAnId, notAnId, a},
      {"", a, a, a},
      {"", "", a, a},
      {"", "", "", ""},
      {notAnId, notAnId, notAnId, ""},
      // No two agree: the value, then the file, then the copy.
      {a, b, "", a},
      {"", b, a, a},
      {notAnId, b, "", b},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(agreedDeviceId(each.value, each.copy, each.file), each.agreed)
        << each.value << " " << each.copy << " " << each.file;
  }
}

// The data folder renamed while the game runs, and a link to another folder put in its place: the
// device id is kept in the folder the game holds, and the other folder's file is never written.
TEST_F(ApplicationTest, TheDeviceIdFollowsItsFolderAndNeverALinkInItsPlace) {
  launch();
  const std::string device = OpenUDIDHelper::getUniquePsuedoID();
  const TempFolder other;
  const std::string others(32, 'A');
  std::ofstream(other / "device-id") << others << "\n";
  const std::filesystem::path moved = folder.path().string() + "-moved";
  std::filesystem::rename(folder.path(), moved);
  std::filesystem::create_directory_symlink(other.path(), folder.path());

  EXPECT_EQ(OpenUDIDHelper::getUniquePsuedoID(), device);
  EXPECT_EQ(*engine::readFile(other / "device-id"), others + "\n");
  std::filesystem::remove(moved / "device-id");
  EXPECT_EQ(OpenUDIDHelper::getUniquePsuedoID(), device);
  EXPECT_EQ(engine::readFile(moved / "device-id").value_or(""), device + "\n")
      << "mended where the folder went";

  std::filesystem::remove(folder.path());
  std::filesystem::rename(moved, folder.path());
}

// One changed letter of the device id in the store, in its copy or in the file beside it would
// register a new account, and leave the old one's cloud copies and orders out of reach.
TEST_F(ApplicationTest, OneChangedLetterOfTheDeviceIdInAnyOfItsPlacesKeepsThePlayer) {
  launch();
  registerDevice();
  const int user = HttpHelper::Instance().userID;
  const std::string device = OpenUDIDHelper::getUniquePsuedoID();
  std::string changed = device;
  changed[7] = changed[7] == '0' ? '1' : '0';
  const auto readFile = [&] { return *engine::readFile(folder / "device-id"); };
  app.reset();

  const auto changeInStore = [&](const char* table) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &db), SQLITE_OK);
    const std::string sql =
        fmt::format("UPDATE {} SET value = '{}' WHERE key = 'deviceId'", table, changed);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1) << table;
    sqlite3_close(db);
  };
  for (const char* place : {"settings", "lastgood", "device-id"}) {
    if (place == std::string("device-id")) {
      std::ofstream(folder / "device-id", std::ios::trunc) << changed << "\n";
    } else {
      changeInStore(place);
    }
    launch();
    EXPECT_EQ(OpenUDIDHelper::getUniquePsuedoID(), device) << place;
    EXPECT_EQ(settings.getString("deviceId"), device) << place;
    EXPECT_EQ(readFile(), device + "\n") << place;
    registerDevice();
    EXPECT_EQ(HttpHelper::Instance().userID, user) << place;
    app.reset();
  }
}

TEST_F(ApplicationTest, OnlyAWindowWiderThanSixteenToNineWidensTheView) {
  const std::pair<engine::Size, float> cases[] = {
      {{2340, 1080}, 1560}, {{2160, 1080}, 1440}, {{1024, 768}, 1280}, {{1920, 1080}, 1280}};
  for (const auto& [frame, width] : cases) {
    launch(frame);
    EXPECT_FLOAT_EQ(engine::Director::instance().visibleRect().size.width, width);
    EXPECT_EQ(bNeedFullScreenFit, width > 1280);
  }
}

TEST_F(ApplicationTest, TheBackgroundMutesAndFlushesSoAKillWhileAwayLosesNothing) {
  launch();
  settings.setInt("music", 40);
  app->enterBackground();
  EXPECT_FALSE(settings.hasUnflushedChanges());
  EXPECT_EQ(engine::Audio::instance().effectsVolume(), 0.f);
  app->enterForeground();
  EXPECT_EQ(engine::Audio::instance().musicVolume(), 0.4f);
  EXPECT_EQ(engine::Audio::instance().effectsVolume(), 1.f);
}

TEST_F(ApplicationTest, TheExitWaitsForAnOpenTownToSave) {
  launch();
  bool saved = false;
  const auto town = Events::instance().listen("ExitMsg", [&](const engine::EventData&) {
    engine::Scheduler::instance().later(0.3f, [&] { saved = true; });
  });
  app->requestExit();
  for (int frame = 0; frame < 60 && !app->finished(); ++frame) runFrames(1);
  Events::instance().remove(town);
  EXPECT_TRUE(app->finished());
  EXPECT_TRUE(saved);
}

// A code goes out only once its note is on disk, a frame after it was typed: an exit asked for
// in between waits for the request and its answer.
TEST_F(ApplicationTest, TheExitWaitsForARequestThatWaitsForItsSave) {
  launch();
  registerDevice();
  bool answered = false;
  const auto pad = Events::instance().listen(
      ServiceEvent::kRedeemed,
      // The server's answer, not the empty one of a request never sent.
      [&](const engine::EventData& reply) { answered = !app->finished() && !reply.text.empty(); });
  // Another program holds the file for a while, so the note takes frames to reach the disk.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  HttpHelper::Instance().RedeemCode(HttpHelper::Instance().userID, "0123456789");
  app->requestExit();
  for (int frame = 0; frame < 5; ++frame) {
    engine::HttpClient::instance().settle();
    engine::Scheduler::instance().advance(1.f / 60);
  }
  EXPECT_FALSE(app->finished());
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  for (int frame = 0; frame < 60 && !app->finished(); ++frame) runFrames(1);
  Events::instance().remove(pad);
  EXPECT_TRUE(app->finished());
  EXPECT_TRUE(answered);
}

// The store's notices as the player reads them in English: one entry is one, and two towns saved
// in the same second are said to be, with the rule that chose the one played.
TEST_F(ApplicationTest, TheStoresNoticesReadAsAPlayerReadsThem) {
  namespace fs = std::filesystem;
  using Rescue = engine::Settings::Rescue;
  launch();
  app.reset();
  const fs::path saves = folder.path();
  const std::int64_t at = 1'800'000'000;
  const std::string when = Helper::ToTimeString(at);
  Rescue missing;
  missing.missing = true;
  missing.values = 1;
  missing.backAt = at;
  missing.sources = {{saves / "settings.last.db", at, 1}};
  Rescue rescued;
  rescued.keptAs = saves / "settings.db.damaged-1";
  rescued.values = 1;
  Rescue mended;
  mended.mended = {"hero1"};
  mended.from = {saves / "settings.last.db"};
  mended.values = 1;
  mended.backAt = at;
  mended.sources = {{saves / "settings.last.db", at, 1}};
  mended.beyondCopies = {"hero2"};
  // An older store, whole, whose one entry behind its copy came from there.
  Rescue behind;
  behind.mended = {"hero1"};
  behind.from = {saves / "settings.last.db"};
  behind.values = 1;
  behind.backAt = at;
  behind.behind = Rescue::Behind{at - 3600, 1, saves / "settings.last.db"};
  Rescue sameSecond;
  sameSecond.twoTowns = Rescue::Met{.played = at, .other = at, .by = Rescue::Met::By::kMoreSaves};
  sameSecond.otherTowns = {saves / "settings.last.db.other-town-1"};
  const struct {
    const char* what;
    const Rescue& rescue;
    std::vector<std::string> says;
    bool timeOnce = false;
    const char* title = nullptr;
  } cases[] = {
      {"one entry back from a copy", missing, {"(1 entry)"}},
      {"one entry read out of a damaged store", rescued, {"the 1 entry that could"}},
      {"one entry mended, one beyond the copies", mended, {"1 saved entry was damaged"}},
      {"one entry behind in an older store",
       behind,
       {"held an older save, of " + Helper::ToTimeString(at - 3600),
        "1 saved entry in it was whole but older", "from the save of " + when},
       false,
       "Saves brought back"},
      {"two towns saved in the same second",
       sameSecond,
       {"both last saved at " + when, "saved more often", "settings.last.db.other-town-1"},
       true},
  };
  engine::Captions::instance().setLanguage(engine::Captions::Language::English);
  for (const auto& each : cases) {
    const std::optional<engine::Message> notice = rescueNotice(each.rescue, {}, saves);
    ASSERT_TRUE(notice) << each.what;
    for (const std::string& words : each.says) {
      EXPECT_THAT(notice->text, testing::HasSubstr(words)) << each.what;
    }
    EXPECT_THAT(notice->text, testing::Not(testing::ContainsRegex("\\b1 entries|entries \\(1\\)")))
        << each.what;
    if (each.timeOnce) {
      EXPECT_EQ(notice->text.find(when), notice->text.rfind(when)) << each.what;
    }
    if (each.title) {
      EXPECT_EQ(notice->title, each.title) << each.what;
      EXPECT_THAT(notice->text, testing::Not(testing::HasSubstr("damaged"))) << each.what;
    }
  }
  engine::Captions::instance().setLanguage(engine::Captions::Language::Traditional);
}

// A read that fails as a save is written is told in the game's words, and the save tried again.
TEST_F(ApplicationTest, AFailingDiskInPlayIsToldInTheGamesWords) {
  options.noServer = true;
  launch();
  while (engine::takeMessage()) {
  }
  settings.flush();
  settings.waitForWrites();
  SqliteFaults faults;
  settings.setString("mayor", "Ilse");
  faults.failReads(1);
  EXPECT_FALSE(settings.flush());
  ASSERT_EQ(faults.readsLeftToFail(), 0);
  const std::optional<engine::Message> warning = engine::takeMessage();
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->title, "儲存失敗");
  EXPECT_THAT(warning->text, testing::AllOf(testing::HasSubstr("磁碟讀寫失敗"),
                                            testing::Not(testing::HasSubstr("database")),
                                            testing::Not(testing::HasSubstr("disk I/O error")),
                                            testing::Not(testing::HasSubstr("malformed"))));
  EXPECT_TRUE(settings.flush());
  EXPECT_FALSE(engine::takeMessage());
}

// The notice that a save failed, on show or still to show, goes once a later save has put the
// changes on disk: it would otherwise say they are not saved after they were.
TEST_F(ApplicationTest, TheNoticeOfAFailedSaveGoesOnceALaterSaveIsOnDisk) {
  options.noServer = true;
  launch();
  auto& director = engine::Director::instance();
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      settings.waitForWrites();
      director.step(1.f / 60);
    }
  };
  frames(3);
  while (engine::takeMessage()) {
  }
  settings.flush();
  frames(3);
  ASSERT_FALSE(drive::isOpen("MessageView"));
  SqliteFaults faults;
  for (const bool onShow : {true, false}) {
    SCOPED_TRACE(onShow ? "on show" : "still to show");
    settings.setString("mayor", onShow ? "Ilse" : "Ilse Brandt");
    faults.failReads(1);
    EXPECT_FALSE(settings.flush());
    if (onShow) {
      frames(3);
      EXPECT_TRUE(drive::showsText("儲存失敗"));
    }
    EXPECT_TRUE(settings.flush());
    frames(3);
    EXPECT_FALSE(drive::isOpen("MessageView"));
  }
  // One that fails again is told again.
  settings.setString("mayor", "Ilse Brandt-Vogel");
  faults.failReads(1);
  EXPECT_FALSE(settings.flush());
  frames(3);
  EXPECT_TRUE(drive::showsText("儲存失敗"));
  director.shutDown();
}

// Another town's store put in this one's place, and this one's not made again for a cause the game
// has no words of its own for: the player is told in their language as they play and as the game
// quits, the store named by its path, and the log's English line stays in the log.
TEST_F(ApplicationTest, AStoreNotMadeAgainIsToldInThePlayersLanguage) {
  namespace fs = std::filesystem;
  options.noServer = true;
  launch();
  while (engine::takeMessage()) {
  }
  settings.flush();
  settings.waitForWrites();
  const TempFolder elsewhere;
  {
    engine::Settings other;
    other.open(elsewhere / "settings.db");
    other.setString("base", "another town");
    ASSERT_TRUE(other.flush());
    other.reset();
  }
  const fs::path store = folder / "settings.db";
  fs::copy_file(elsewhere / "settings.db", folder / "in.db");
  fs::rename(folder / "in.db", store);
  SqliteFaults faults;
  faults.refuseOpen("settings.db.fresh");
  settings.setString("mayor", "Ilse");
  EXPECT_FALSE(settings.flush());
  const std::optional<engine::Message> warning = engine::takeMessage();
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->title, "儲存失敗");
  EXPECT_THAT(warning->text, testing::AllOf(testing::HasSubstr("存檔檔案已損壞，且無法新建"),
                                            testing::HasSubstr(store.string()),
                                            testing::Not(testing::HasSubstr("could not")),
                                            testing::Not(testing::HasSubstr("unable to open"))));
  const std::optional<Refusal> told = app->closeDown();
  app.reset();
  ASSERT_TRUE(told);
  EXPECT_THAT(told->what(), testing::AllOf(testing::HasSubstr("存檔檔案已損壞，且無法新建"),
                                           testing::Not(testing::HasSubstr("could not")),
                                           testing::Not(testing::HasSubstr("unable to open"))));
}

TEST_F(ApplicationTest, AFailedSaveIsShownToThePlayerAndTriedAgain) {
  launch();
  engine::takeMessage();
  settings.setString("base", std::string(1 << 20, 'x'));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{64 << 10, usual.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool flushed = settings.flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(flushed);
  const std::optional<engine::Message> warning = engine::takeMessage();
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->title, "儲存失敗");
  // The limit is named, and the disk is not said to be full.
  EXPECT_THAT(warning->text, testing::HasSubstr("ulimit -f，64 KiB"));
  EXPECT_THAT(warning->text, testing::Not(testing::HasSubstr("磁碟已滿")));
  EXPECT_TRUE(settings.flush());
  EXPECT_FALSE(engine::takeMessage());
}

// A store that SQLite refuses to write is set aside and made again at once, and the player is
// told that nothing was lost, and where the damaged file is.
TEST_F(ApplicationTest, AStoreThatCannotBeWrittenIsMadeAgainAndThePlayerTold) {
  launch();
  engine::takeMessage();
  settings.waitForWrites();
  ASSERT_TRUE(breakTheIndexOfKeys(folder / "settings.db",
                                  "DELETE FROM settings WHERE key = 'lastServer';"
                                  "INSERT INTO settings VALUES('mayor', 'Ilse')"));
  settings.remove("lastServer");
  settings.setString("mayor", "Ilse");
  const engine::Settings::Values expected = settings.values();
  EXPECT_TRUE(settings.flush());
  const std::optional<engine::Message> notice = engine::takeMessage();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->title, "存檔已修復");
  EXPECT_THAT(notice->text,
              testing::AllOf(testing::HasSubstr("沒有任何損失"),
                             testing::HasSubstr((folder / "settings.db.damaged-1").string())));
  app.reset();
  engine::Settings onDisk;
  onDisk.open(folder / "settings.db");
  EXPECT_EQ(onDisk.getString("mayor"), "Ilse");
  EXPECT_EQ(onDisk.values().size(), expected.size());
}

// A damaged store that cannot be made again at the start, as under a limit on file sizes, stays
// in its place: the player is not sent to a file set aside that is not there.
TEST_F(ApplicationTest, ADamagedStoreThatCannotBeMadeAgainIsToldAsLeftInItsPlace) {
  options.noServer = true;
  launch();
  engine::takeMessage();
  const std::string big(256 << 10, 'x');
  settings.setString("base", big);
  ASSERT_TRUE(settings.flush());
  app.reset();
  {
    std::fstream store(folder / "settings.db", std::ios::in | std::ios::out | std::ios::binary);
    store.write(std::string(4096, '\0').data(), 4096);
  }
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit limited{128 << 10, usual.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limited);
  launch();
  const std::optional<engine::Message> notice = engine::takeMessage();
  const std::string held = settings.getString("base");
  app.reset();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, previous);

  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->title, "存檔檔案已損壞");
  EXPECT_THAT(notice->text, testing::AllOf(testing::HasSubstr("留在原處"),
                                           testing::Not(testing::HasSubstr("另存為"))));
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.db.damaged-1"));
  EXPECT_EQ(held.size(), big.size()) << "back at the copy";
  launch();
  EXPECT_EQ(settings.getString("base").size(), big.size()) << "the next start";
}

// The last save as the game closes is tried again as any other: a disk that refuses it for a
// moment loses nothing, and one that goes on refusing it is told of, and the next start says
// what was lost.
TEST_F(ApplicationTest, TheLastSaveIsTriedAgainAndWhatItLostIsToldAtTheNextStart) {
  options.noServer = true;
  for (const bool passes : {true, false}) {
    launch();
    while (engine::takeMessage()) {
    }
    const std::string big(1 << 20, passes ? 'p' : 'l');
    settings.setString("hero12", big);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{64 << 10, usual.rlim_max};
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    std::thread lift;
    if (passes) {
      lift = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        setrlimit(RLIMIT_FSIZE, &usual);
      });
    }
    const std::optional<Refusal> told = app->closeDown();
    if (lift.joinable()) lift.join();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, previous);
    app.reset();

    launch();
    const std::optional<engine::Message> notice = engine::takeMessage();
    const bool kept = settings.getString("hero12") == big;
    if (passes) {
      EXPECT_TRUE(kept);
      EXPECT_FALSE(told) << told->what();
      EXPECT_FALSE(notice) << notice->text;
    } else {
      EXPECT_FALSE(kept);
      ASSERT_TRUE(told) << "told as the game closes";
      EXPECT_THAT(told->what(), testing::HasSubstr("1 項改動已遺失"));
      // Why, in the player's words too, not in the log's English.
      EXPECT_THAT(told->what(), testing::AllOf(testing::HasSubstr("存檔檔案無法增大"),
                                               testing::Not(testing::HasSubstr("grow no larger"))));
      EXPECT_THAT(told->english, testing::HasSubstr("the change to 1 entry is lost"));
      ASSERT_TRUE(notice) << "the next start says what was lost";
      EXPECT_EQ(notice->title, "上次關閉時未能儲存");
      EXPECT_THAT(notice->text, testing::HasSubstr("1 項改動已遺失"));
      app.reset();
      launch();
      EXPECT_FALSE(engine::takeMessage()) << "told once";
    }
    app.reset();
  }
}

// A note of a loss at the close damaged so that it no longer says when or how much: the loss is
// still told, once, without a time of nothing or a count of -1; one that did not read at all was
// let go of unsaid.
TEST_F(ApplicationTest, ANoteOfALossAtTheCloseThatNoLongerReadsStillTellsOfTheLoss) {
  options.noServer = true;
  launch();
  while (engine::takeMessage()) {
  }
  app.reset();
  const char* const notes[] = {"",
                               "a loss\n",
                               "1800000000\n",
                               "1800000000 0\n",
                               "1800000000 4294967296\n",
                               "9223372036854775807 3\n",
                               "-9223372036854775808 18446744073709551615\n"};
  for (const char* note : notes) {
    std::ofstream(folder / "settings.db.unsaved") << note;
    launch();
    const std::optional<engine::Message> notice = engine::takeMessage();
    ASSERT_TRUE(notice) << note;
    EXPECT_EQ(notice->title, "上次關閉時未能儲存") << note;
    EXPECT_EQ(notice->text, "上次遊戲關閉時，最後一次儲存未能寫入，遊戲從之前的存檔繼續。") << note;
    app.reset();
    launch();
    EXPECT_FALSE(engine::takeMessage()) << note << ", told once";
    app.reset();
  }
}

// A disk that refuses even the note of what the last save lost: the player is told so as the
// game closes, and not promised that the next start will say it.
TEST_F(ApplicationTest, ALossThatCouldNotBeNotedIsNotPromisedToTheNextStart) {
  options.noServer = true;
  launch();
  while (engine::takeMessage()) {
  }
  settings.setString("hero12", std::string(1 << 16, 'n'));
  const std::optional<Refusal> told = closeDownWithNoRoomForAFile();

  ASSERT_TRUE(told);
  EXPECT_THAT(told->english, testing::AllOf(testing::HasSubstr("entries are lost"),
                                            testing::Not(testing::HasSubstr("will say so"))));
  EXPECT_THAT(told->what(), testing::Not(testing::HasSubstr("下次啟動時會再次告知")));
  launch();
  EXPECT_FALSE(engine::takeMessage()) << "nothing was noted for this start";
}

// The notice as the game closes speaks the language the game shows, though the player's choice of
// it is among the changes that the last save could not write.
TEST_F(ApplicationTest, TheLastSavesNoticeSpeaksTheLanguageShown) {
  options.noServer = true;
  launch();
  while (engine::takeMessage()) {
  }
  LanguageManager::Instance().SetLanguage(Language::Hans);
  settings.setString("hero12", std::string(1 << 16, 'h'));
  const std::optional<Refusal> told = closeDownWithNoRoomForAFile();

  ASSERT_TRUE(told);
  EXPECT_EQ(told->language, engine::Captions::Language::Simplified);
  EXPECT_THAT(told->what(), testing::HasSubstr("项改动已丢失"));
}

TEST_F(ApplicationTest, APaymentIsAnsweredOnceAndOnALaterFrame) {
  launch();
  std::vector<std::string> results;
  const auto shop = Events::instance().listen(
      "payStep2", [&](const engine::EventData& event) { results.push_back(event.text); });
  DoAndroidPay(91001, "order", 2);
  EXPECT_THAT(results, testing::IsEmpty());
  runFrames(5);
  Events::instance().remove(shop);
  EXPECT_THAT(results, testing::ElementsAre("success"));
}

// The rules hand packs won as rewards to the store, save the adventurers with the town, and find
// the winter scenes of the town's skin through what the game installs at launch.
TEST_F(ApplicationTest, TheLaunchInstallsWhatTheRulesHandUpward) {
  launch();
  DataManager& town = DataManager::Instance();
  town.diamonds = 0;
  // Pack 10001 holds 240 diamonds, twice over when it is bought the first time.
  Helper::newDropFun({RewardKind::StorePack, 10001, 1});
  EXPECT_EQ(town.diamonds, 480);

  UserData::deleteValueForKey("ids");
  town.Save(false);
  EXPECT_FALSE(UserData::GetStringValue("ids").empty());

  town.currentSkin = Skins::kWinter;
  LanguageManager::Instance().LoadPath(Language::English);
  EXPECT_THAT(engine::Files::instance().searchPaths(), testing::Contains("scene/snow"));
  town.currentSkin = 0;
}

// The system's box draws with the X server's fonts, which may lack Chinese: a Chinese refusal
// keeps its English line under it, so that the player can read one of the two.
// A terminal or log file that refuses the line (a full disk, a file at its size limit) keeps the
// player from nothing: the game went on to abort, and the window never showed the notice.
TEST(FailureBox, ALineTheTerminalRefusesEndsNothing) {
  const int kept = ::dup(STDERR_FILENO);
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  ::dup2(full, STDERR_FILENO);
  bool ended = false;
  try {
    tellTerminal("the last save could not be written as the game closed");
  } catch (const std::exception&) {
    ended = true;
  }
  ::dup2(kept, STDERR_FILENO);
  ::close(kept);
  ::close(full);
  EXPECT_FALSE(ended);
}

TEST(FailureBox, AChineseRefusalKeepsItsEnglishLine) {
  struct Case {
    const char* reason;
    const char* english;
    bool showsUnicode;
    const char* shown;
  };
  const Case cases[] = {
      {"无法打开存档文件 a（b）。", "cannot be opened", true,
       "无法打开存档文件 a（b）。\nCannot be opened."},
      {"无法打开存档文件 a（b）。", "cannot be opened", false, "Cannot be opened."},
      {"the disk is full", "the disk is full", true, "The disk is full."},
      {"无法写入", "", true, "无法写入。"},
      {"最后一次保存未能写入（settings.db）", "", true, "最后一次保存未能写入（settings.db）。"},
      {"已写入 settings.db", "", true, "已写入 settings.db。"},
      {"cannot write /home/zoë/settings.db", "", true, "Cannot write /home/zoë/settings.db."},
      {"the disk is full.", "", true, "The disk is full."},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(boxText(each.reason, each.english, each.showsUnicode), each.shown) << each.reason;
  }
}

TEST(LocaleTest, PicksTheLanguage) {
  const std::pair<const char*, int> cases[] = {
      {"zh_CN.UTF-8", Language::Hans}, {"zh_SG", Language::Hans},   {"zh", Language::Hans},
      {"zh_TW.UTF-8", Language::Hant}, {"zh_HK", Language::Hant},   {"zh_MO@x", Language::Hant},
      {"C.UTF-8", Language::English},  {"de_DE", Language::English}};
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

// The Chinese languages of Taiwan and Hong Kong, and a script named in the locale or the tag.
TEST(LocaleTest, TheChineseLanguagesAndScriptsPickTheirCharacters) {
  const std::pair<const char*, int> cases[] = {{"cmn_TW.UTF-8", Language::Hant},
                                               {"yue_HK.UTF-8", Language::Hant},
                                               {"nan_TW", Language::Hant},
                                               {"nan_TW@latin", Language::Hant},
                                               {"hak_TW.UTF-8", Language::Hant},
                                               {"lzh_TW", Language::Hant},
                                               {"zh-Hant", Language::Hant},
                                               {"zh_Hant_SG", Language::Hant},
                                               {"zh-hant-cn", Language::Hant},
                                               {"zh_TW.Big5", Language::Hant},
                                               {"zh-Hans-HK", Language::Hans},
                                               {"yue_CN", Language::Hans},
                                               {"cmn", Language::Hans},
                                               {"zh_CN.GB18030", Language::Hans},
                                               {"en_GB.UTF-8", Language::English},
                                               {"POSIX", Language::English},
                                               {"C", Language::English},
                                               {"bo_CN", Language::English},
                                               {"ug_CN", Language::English},
                                               {"", Language::English}};
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

// The saves lie in one place whatever folder the game is started from: where HOME is unset, empty
// or not a path from the root, in the account's home, and never under the working folder.
TEST(DataFolderTest, TheSavesDoNotFollowTheWorkingFolder) {
  namespace fs = std::filesystem;
  const char* wasHome = std::getenv("HOME");
  const std::string keptHome = wasHome ? wasHome : "";
  const char* wasData = std::getenv("XDG_DATA_HOME");
  const std::string keptData = wasData ? wasData : "";
  const fs::path wasHere = fs::current_path();
  const TempFolder here;
  fs::current_path(here.path());
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  const fs::path accounts = fs::path(account->pw_dir) / ".local/share/brackenholt";
  struct Case {
    const char* home;
    const char* dataHome;
    fs::path folder;
  };
  const Case cases[] = {
      {"/home/player", nullptr, "/home/player/.local/share/brackenholt"},
      {"/home/player", "/data", "/data/brackenholt"},
      {"/home/player", "data", "/home/player/.local/share/brackenholt"},
      {nullptr, nullptr, accounts},
      {"", nullptr, accounts},
      {"home/player", nullptr, accounts},
      {nullptr, "", accounts},
  };
  for (const Case& each : cases) {
    each.home ? setenv("HOME", each.home, 1) : unsetenv("HOME");
    each.dataHome ? setenv("XDG_DATA_HOME", each.dataHome, 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Application::defaultDataFolder(), each.folder)
        << "HOME=" << (each.home ? each.home : "(unset)")
        << " XDG_DATA_HOME=" << (each.dataHome ? each.dataHome : "(unset)");
  }
  fs::current_path(wasHere);
  wasHome ? setenv("HOME", keptHome.c_str(), 1) : unsetenv("HOME");
  wasData ? setenv("XDG_DATA_HOME", keptData.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

// LANGUAGE gives the player's languages in order of preference, then LC_ALL, LC_MESSAGES and LANG
// decide; under the C locale LANGUAGE is not heeded.
TEST(LocaleTest, TheVariablesPickTheLanguageInTheirOrder) {
  struct Case {
    LocaleVariables variables;
    int language;
  };
  const Case cases[] = {
      {{"zh_TW:en", "", "", "en_US.UTF-8"}, Language::Hant},
      {{"fr:de:zh_CN:en", "", "", "fr_FR.UTF-8"}, Language::Hans},
      {{"en:zh_CN", "", "", "zh_CN.UTF-8"}, Language::English},
      {{"fr:de", "", "", "zh_HK.UTF-8"}, Language::Hant},
      {{":", "", "", "cmn_TW.UTF-8"}, Language::Hant},
      {{"zh_CN", "", "", "C"}, Language::English},
      {{"zh_CN", "", "", "C.UTF-8"}, Language::English},
      {{"zh_CN", "", "", ""}, Language::English},
      {{"zh_CN", "POSIX", "", "en_US.UTF-8"}, Language::English},
      {{"", "zh_TW.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8"}, Language::Hant},
      {{"", "", "yue_HK.UTF-8", "en_US.UTF-8"}, Language::Hant},
      {{"", "", "", "hak_TW"}, Language::Hant},
      {{"", "", "", "de_DE.UTF-8"}, Language::English},
      {{"", "", "", ""}, Language::English},
  };
  for (const Case& each : cases) {
    const LocaleVariables& set = each.variables;
    EXPECT_EQ(languageOfVariables(set), each.language)
        << "LANGUAGE=" << set.language << " LC_ALL=" << set.all << " LC_MESSAGES=" << set.messages
        << " LANG=" << set.lang;
  }
}

}  // namespace
}  // namespace platform
