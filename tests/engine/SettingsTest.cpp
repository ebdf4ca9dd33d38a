#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"
#include "tests/engine/FailingCalls.h"
#include "tests/support/BrokenIndex.h"
#include "tests/support/LongForm.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() { settings.open(file); }

  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  Settings settings;
};

TEST_F(SettingsTest, KeepsExactlyWhatWasFlushed) {
  std::string bytes(300'000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  settings.setString("bytes", bytes);
  settings.setString("empty", "");
  settings.setInt("number", -2147483647);
  settings.setInt("gone", 1);
  ASSERT_TRUE(settings.flush());
  settings.remove("gone");
  ASSERT_TRUE(settings.flush());
  settings.setInt("unflushed", 1);

  settings.open(file);
  EXPECT_EQ(settings.getString("bytes"), bytes);
  EXPECT_EQ(settings.getString("empty", "fallback"), "");
  EXPECT_EQ(settings.getInt("number"), -2147483647);
  EXPECT_EQ(settings.getInt("bytes", 5), 5);
  EXPECT_FALSE(settings.has("gone"));
  EXPECT_FALSE(settings.has("unflushed"));
}

TEST_F(SettingsTest, AFullDiskIsReportedAndTheFlushIsTriedAgain) {
  settings.setInt("gold", 1);
  settings.flush();
  int warnings = 0;
  settings.setFlushFailedHandler([&](const Settings::FlushFailure&) { ++warnings; });
  settings.setInt("gold", 2);
  settings.setString("town", std::string(1 << 20, 'x'));

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{64 << 10, usual.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool flushed = settings.flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(flushed);
  EXPECT_EQ(warnings, 1);

  Settings onDisk;
  onDisk.open(file);
  EXPECT_EQ(onDisk.values(), (Settings::Values{{"gold", "1"}}));
  EXPECT_TRUE(settings.flush());
  onDisk.open(file);
  EXPECT_EQ(onDisk.values(), settings.values());
}

// A flush that reaches the disk after failed ones is told of once, after them, in the order they
// came, so that what the player read of the failures can go; a flush that follows only good ones
// tells nothing.
TEST_F(SettingsTest, AFlushOnDiskAfterFailedOnesIsToldOnceAfterThem) {
  std::vector<std::string> told;
  settings.setFlushFailedHandler([&](const Settings::FlushFailure&) { told.push_back("failed"); });
  settings.setSavedAgainHandler([&] { told.push_back("saved again"); });
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{64 << 10, usual.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  int round = 0;
  // Each flush changes a value that no longer fits under the limit, or one that does.
  const auto save = [&](bool fails) {
    settings.setString("town", std::string(fails ? 1 << 20 : 16, static_cast<char>('a' + ++round)));
    if (fails) setrlimit(RLIMIT_FSIZE, &full);
    settings.flushSoon();
    settings.waitForWrites();
    setrlimit(RLIMIT_FSIZE, &usual);
  };
  const struct {
    std::vector<bool> fails;
    std::vector<std::string> told;
  } rounds[] = {
      {{false, false}, {}},
      {{true, true}, {"failed", "failed"}},
      {{true}, {"failed"}},
      {{false}, {"saved again"}},
      {{false}, {}},
      // Both come in before the frame that polls: the failure is told before the save after it.
      {{true, false}, {"failed", "saved again"}},
      {{false, true}, {"failed"}},
  };
  for (const auto& each : rounds) {
    told.clear();
    for (const bool fails : each.fails) save(fails);
    settings.poll();
    EXPECT_EQ(told, each.told) << testing::PrintToString(each.fails);
  }
}

// Whether the writer is waited for or not, and however many flushes it takes together.
TEST_F(SettingsTest, AKillLeavesAWholeFlush) {
  constexpr int kKeys = 100;
  for (const bool waits : {true, false}) {
    const auto writeRound = [&](int round) {
      for (int key = 0; key < kKeys; ++key) {
        settings.setString(std::to_string(key), std::string(4000, 'a' + round % 26));
      }
      waits ? static_cast<void>(settings.flush()) : settings.flushSoon();
    };
    writeRound(0);
    Random moments(LongFormSeed(8));
    for (int kills = 0; kills < 8 * LongForm(); ++kills) {
      settings.reset();
      const pid_t writer = fork();
      if (writer == 0) {
        settings.open(file);
        for (int round = 1;; ++round) writeRound(round);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(moments.range(5'000, 45'000)));
      kill(writer, SIGKILL);
      waitpid(writer, nullptr, 0);

      settings.open(file);
      ASSERT_EQ(settings.values().size(), kKeys) << (waits ? "flush" : "flushSoon");
      for (const auto& [key, value] : settings.values()) ASSERT_EQ(value, settings.getString("0"));
    }
  }
}

// Runs SQL on the file behind the store's back, as a disk or another program might.
void tamper(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // As another program would, it waits for the store's writer, which may be copying the file.
  sqlite3_busy_timeout(db, 5000);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Another program holds the file locked past the store's patience: the save is written while
// the frames go on, fails, is told of between frames and goes with the next flush.
TEST_F(SettingsTest, ASaveInTheBackgroundNeitherWaitsNorFailsSilently) {
  settings.setInt("gold", 1);
  ASSERT_TRUE(settings.flush());
  std::vector<std::string> warnings;
  settings.setFlushFailedHandler(
      [&](const Settings::FlushFailure& why) { warnings.push_back(why.line); });

  // Once the writer has made its copy of the last flush, which reads the file.
  settings.waitForWrites();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  settings.setInt("gold", 2);
  settings.setString("town", "Brackenholt");
  const auto start = std::chrono::steady_clock::now();
  settings.flushSoon();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  settings.poll();
  EXPECT_THAT(warnings, testing::IsEmpty()) << "told before the writer gave up";

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (warnings.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    settings.poll();
  }
  ASSERT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("locked")));
  EXPECT_EQ(settings.lastGood("gold"), "1");
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The failed batch goes with the next one, whose values win.
  settings.setInt("gold", 3);
  settings.flushSoon();
  settings.reset();
  settings.open(file);
  EXPECT_EQ(settings.values(), (Settings::Values{{"gold", "3"}, {"town", "Brackenholt"}}));
  EXPECT_EQ(settings.lastGood("town"), "Brackenholt");
  EXPECT_EQ(warnings.size(), 1);
}

// What may be sent only once the disk has it hears of its flush between frames, never within the
// flush: when it was tried, with whether the disk has it. A failed one goes with the next flush,
// and letting go of the file tells whoever still waits.
TEST_F(SettingsTest, AFlushTellsBetweenFramesWhetherTheDiskHasIt) {
  struct Told {
    bool written;
    std::string onDisk;
  };
  std::vector<Told> told;
  const auto tell = [&](bool written) {
    Settings onDisk;
    onDisk.open(file);
    told.push_back({written, onDisk.getString("gold")});
  };
  const auto pollUntilTold = [&](std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (told.size() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      settings.poll();
    }
    ASSERT_EQ(told.size(), count);
  };

  settings.setInt("gold", 1);
  settings.flushThen(tell);
  EXPECT_TRUE(told.empty());
  pollUntilTold(1);
  EXPECT_TRUE(told[0].written);
  EXPECT_EQ(told[0].onDisk, "1");

  // Another program holds the file locked past the store's patience.
  // Once the writer has made its copy of the last flush, which reads the file.
  settings.waitForWrites();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  settings.setInt("gold", 2);
  std::optional<bool> failedWrite;
  settings.flushThen([&](bool written) { failedWrite = written; });
  settings.settle();
  EXPECT_EQ(failedWrite, false);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Settings onDisk;
  onDisk.open(file);
  EXPECT_EQ(onDisk.getString("gold"), "1");
  onDisk.reset();

  settings.flushThen(tell);
  settings.reset();
  ASSERT_EQ(told.size(), 2);
  EXPECT_TRUE(told[1].written);
  EXPECT_EQ(told[1].onDisk, "2");

  // Without a file, too, the word comes from poll().
  Settings memory;
  bool written = false;
  memory.flushThen([&](bool w) { written = w; });
  EXPECT_FALSE(written);
  memory.poll();
  EXPECT_TRUE(written);
}

TEST_F(SettingsTest, EveryFlushedValueHasACopyApart) {
  settings.setString("ids", R"({"2":{"0":2}})");
  settings.setString("gone", "1");
  settings.setString("unflushed", "1");
  EXPECT_EQ(settings.lastGood("ids"), std::nullopt);
  ASSERT_TRUE(settings.flush());
  settings.remove("gone");
  settings.setString("ids", R"({"3":{"0":3}})");
  ASSERT_TRUE(settings.flush());
  settings.setString("ids", "unflushed");

  // A value that is not the one its flush wrote comes from its copy, even when it still reads.
  tamper(file, R"(UPDATE settings SET value = '{"3":{"0":3}' WHERE key = 'ids')");
  settings.open(file);
  EXPECT_EQ(settings.getString("ids"), R"({"3":{"0":3}})");
  EXPECT_EQ(settings.lastGood("ids"), R"({"3":{"0":3}})");
  EXPECT_EQ(settings.lastGood("gone"), std::nullopt);
  EXPECT_EQ(settings.lastGood("unflushed"), "1");

  // A store written before there were copies or manifests is taken as it is, and gets them at
  // its next opening.
  settings.reset();
  tamper(file, R"(DROP TABLE lastgood; DROP TABLE manifest; DROP TABLE seal;
                  UPDATE settings SET value = '{"3":{"0":3}' WHERE key = 'ids')");
  for (const std::string_view which : Settings::kCopies) {
    std::filesystem::remove(Settings::copyPath(file, which));
  }
  settings.open(file);
  EXPECT_EQ(settings.getString("ids"), R"({"3":{"0":3})");
  EXPECT_EQ(settings.lastGood("ids"), R"({"3":{"0":3})");
  EXPECT_EQ(settings.lastGood("unflushed"), "1");
}

TEST_F(SettingsTest, AFileSizeLimitFailsTheFlushInsteadOfEndingTheGame) {
  settings.reset();
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);
    settings.open(file);
    std::string reason;
    settings.setFlushFailedHandler([&](const Settings::FlushFailure& why) { reason = why.line; });
    settings.setString("town", std::string(1 << 20, 'x'));
    const rlimit limit{64 << 10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool failedAsAFullDisk = !settings.flush() && reason.find("no larger") != reason.npos;
    // A new store cannot even be made, and the reason says why.
    const rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    bool refused = false;
    try {
      Settings().open(folder / "other.db");
    } catch (const std::runtime_error& failure) {
      refused = std::string(failure.what()).find("no larger") != std::string::npos;
    }
    _exit(failedAsAFullDisk && refused ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A store already larger than the limit on file sizes fails its flush with no reason that SQLite
// passes on. It is the limit, not damage: the store is not set aside, again at every flush, and
// the flush goes through once the limit is lifted.
TEST_F(SettingsTest, AStoreBeyondTheFileSizeLimitIsNotTakenForDamaged) {
  // A row to a page, so that one change writes a page beyond the limit and little else.
  for (int key = 0; key < 40; ++key) {
    settings.setString(fmt::format("hero{:02}", key), std::string(3000, 'x'));
  }
  ASSERT_TRUE(settings.flush());
  settings.reset();
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{64 << 10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    settings.open(file);
    std::vector<Settings::FlushFailure::Cause> causes;
    bool setAside = false;
    settings.setFlushFailedHandler([&](const Settings::FlushFailure& why) {
      causes.push_back(why.cause);
      setAside = setAside || !why.keptAs.empty();
    });
    bool flushed = false;
    for (int round = 0; round < 3; ++round) {
      settings.setInt("gold", round);
      settings.setString("hero39", std::string(3000, static_cast<char>('a' + round)));
      flushed = flushed || settings.flush();
    }
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    const bool lifted = settings.flush();
    const bool asLimit = causes.size() == 3 && std::ranges::all_of(causes, [](auto cause) {
                           return cause == Settings::FlushFailure::Cause::kFileTooLarge;
                         });
    const bool kept = !std::filesystem::exists(folder / "settings.db.damaged-1");
    _exit((!flushed ? 0 : 1) | (asLimit ? 0 : 2) | (!setAside && kept ? 0 : 4) | (lifted ? 0 : 8));
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a flush went through, 2: not told as the limit, "
                                       "4: set aside, 8: not written once lifted";
  settings.open(file);
  EXPECT_EQ(settings.getInt("gold"), 2);
}

TEST_F(SettingsTest, WhatCanStillBeReadOfADamagedStoreIsTakenOver) {
  constexpr int kKeys = 3000;
  for (int key = 0; key < kKeys; ++key) {
    settings.setString(fmt::format("key{:04}", key), std::string(200, 'a' + key % 26));
  }
  ASSERT_TRUE(settings.flush());
  settings.reset();
  // Without the copies apart, what can be read of the file itself is all there is.
  const auto removeCopies = [&] {
    for (const std::string_view which : Settings::kCopies) {
      std::filesystem::remove(Settings::copyPath(file, which));
    }
  };
  const std::string sound = *readFile(file);
  const std::size_t middle = sound.size() / 4096 / 2 * 4096;
  // Rubbish over one page in the middle, a file cut short there, and page 1 zeroed, which takes
  // the header and the list of tables with it and leaves every row.
  std::string scrambled = sound;
  for (std::size_t i = middle; i < middle + 4096; ++i) scrambled[i] = static_cast<char>(i * 31);
  std::string zeroed = sound;
  std::fill_n(zeroed.begin(), 4096, '\0');
  const std::pair<std::string, int> damages[] = {
      {scrambled, kKeys * 9 / 10}, {sound.substr(0, middle), kKeys / 3}, {zeroed, kKeys - 1}};
  int number = 0;
  for (const auto& [bytes, least] : damages) {
    // The rescue before flushed, and so made copies again.
    removeCopies();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    settings.open(file);
    ASSERT_TRUE(settings.rescue());
    EXPECT_EQ(settings.rescue()->backAt, 0);
    EXPECT_EQ(settings.rescue()->keptAs, folder / fmt::format("settings.db.damaged-{}", ++number));
    EXPECT_GT(settings.rescue()->values, least);
    EXPECT_EQ(settings.rescue()->values, settings.values().size());
    for (const auto& [key, value] : settings.values()) {
      ASSERT_EQ(value, std::string(200, 'a' + std::stoi(key.substr(3)) % 26)) << key;
    }
    Settings again;
    again.open(file);
    EXPECT_EQ(again.values(), settings.values());
    EXPECT_FALSE(again.rescue());
    settings.reset();
  }
}

TEST_F(SettingsTest, DamagedStoresAreSetAsideAndNeverOverwritten) {
  for (const std::string rubbish : {"first rubbish", "second rubbish"}) {
    settings.reset();
    std::ofstream(file) << rubbish;
    settings.open(file);
    settings.setInt("gold", 1);
    EXPECT_TRUE(settings.flush());
  }
  EXPECT_EQ(readFile(folder / "settings.db.damaged-1"), "first rubbish");
  EXPECT_EQ(readFile(folder / "settings.db.damaged-2"), "second rubbish");
}

// The frame log says how long a frame's saves took: a flush within a save is not counted twice,
// and nothing outside a save counts.
TEST_F(SettingsTest, TimeSpentSavingIsCountedOnceWhateverTheNesting) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  const auto before = Settings::savingTime();
  const auto began = Clock::now();
  {
    const Settings::Saving save;
    settings.setInt("number", 1);
    std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(settings.flush());
    const Settings::Saving within;
    std::this_thread::sleep_for(10ms);
  }
  const auto wall = Clock::now() - began;
  std::this_thread::sleep_for(10ms);
  const auto spent = Settings::savingTime() - before;
  EXPECT_GE(spent, 20ms);
  EXPECT_LE(spent, wall);
}

// Two flushes a minute apart on the game's clock: the copy of the last is kept apart, and the
// first as the flush before it.
class WholeCopyTest : public testing::Test {
 protected:
  static constexpr std::int64_t kFirst = 1'800'000'000;
  static constexpr std::int64_t kSecond = kFirst + 60;

  WholeCopyTest() {
    Clock::setSource([this] { return static_cast<double>(now); });
    settings.open(file);
    settings.setString("ids", "[1,2]");
    settings.setString("hero1", R"({"name":"Ada"})");
    settings.setString("hero2", R"({"name":"Bram"})");
    settings.setString("gold", "5");
    for (int row = 0; row < 300; ++row) {
      settings.setString(fmt::format("row{:03}", row), std::string(200, 'a' + row % 26));
    }
    EXPECT_TRUE(settings.flush());
    first = settings.values();
    now = kSecond;
    settings.setString("hero1", R"({"name":"Ada","level":2})");
    settings.setString("hero3", R"({"name":"Cole"})");
    settings.setString("gold", "6");
    EXPECT_TRUE(settings.flush());
    second = settings.values();
    settings.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      sound.emplace(entry.path(), *readFile(entry.path()));
    }
  }
  ~WholeCopyTest() override { Clock::setSource(nullptr); }

  // The store and its copies as the two flushes left them, and nothing else.
  void putBack() {
    settings.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (!sound.contains(entry.path())) std::filesystem::remove(entry.path());
    }
    for (const auto& [path, bytes] : sound) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
  }

  std::filesystem::path copy(std::string_view which) const {
    return Settings::copyPath(file, which);
  }

  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  std::int64_t now = kFirst;
  Settings settings;
  Settings::Values first;
  Settings::Values second;
  std::map<std::filesystem::path, std::string> sound;
};

// A value that is not the one its flush wrote, wherever it lies, comes from the newest copy that
// holds it whole, is written back, and the store says what it mended and from when.
TEST_F(WholeCopyTest, AValueItsFlushDidNotWriteComesFromTheNewestWholeCopy) {
  struct Case {
    const char* damage;
    const char* sql;
    // Damage to the copy of the last flush too.
    const char* lastCopySql;
    std::vector<std::string> mended;
    std::int64_t backAt;
    // Where the mended value came from: the store itself, or a copy apart.
    std::filesystem::path from;
  };
  const Case cases[] = {
      {"an emptied list",
       "UPDATE settings SET value = '{}' WHERE key = 'ids'",
       nullptr,
       {"ids"},
       kSecond,
       file},
      {"an emptied list and its copy",
       "UPDATE settings SET value = '{}' WHERE key = 'ids';"
       "UPDATE lastgood SET value = '{}' WHERE key = 'ids'",
       nullptr,
       {"ids"},
       kSecond,
       copy("last")},
      {"a list and its copies, the last one apart too",
       "UPDATE settings SET value = '{}' WHERE key = 'ids';"
       "DELETE FROM lastgood WHERE key = 'ids'",
       "UPDATE settings SET value = '[1]' WHERE key = 'ids';"
       "UPDATE lastgood SET value = '[1]' WHERE key = 'ids'",
       {"ids"},
       kFirst,
       copy("previous")},
      {"a renamed key",
       "UPDATE settings SET key = 'hgro1' WHERE key = 'hero1';"
       "UPDATE lastgood SET key = 'hgro1' WHERE key = 'hero1'",
       nullptr,
       {"hero1"},
       kSecond,
       copy("last")},
      {"a record under another key",
       "UPDATE settings SET value = (SELECT value FROM settings WHERE key = 'hero2') "
       "WHERE key = 'hero1'",
       nullptr,
       {"hero1"},
       kSecond,
       file},
      {"a record of an earlier flush",
       R"(UPDATE settings SET value = '{"name":"Ada"}' WHERE key = 'hero1';
          UPDATE lastgood SET value = '{"name":"Ada"}' WHERE key = 'hero1')",
       nullptr,
       {"hero1"},
       kSecond,
       copy("last")},
      {"a changed line of the manifest",
       "UPDATE manifest SET hash = hash + 1 WHERE key = 'gold'",
       nullptr,
       {"gold"},
       kSecond,
       copy("last")},
      {"a broken seal", "UPDATE seal SET hash = hash + 1", nullptr, {}, 0, {}},
      {"the manifest and its seal gone, with a list and its copy emptied",
       "UPDATE settings SET value = '{}' WHERE key = 'ids';"
       "UPDATE lastgood SET value = '{}' WHERE key = 'ids';"
       "DELETE FROM manifest; DELETE FROM seal",
       nullptr,
       {"ids"},
       kSecond,
       copy("last")},
      {"a row that no flush wrote",
       "INSERT INTO settings VALUES('hero9', '{}')",
       nullptr,
       {},
       0,
       {}},
  };
  for (const Case& each : cases) {
    putBack();
    tamper(file, each.sql);
    if (each.lastCopySql) tamper(copy("last"), each.lastCopySql);
    settings.open(file);
    EXPECT_EQ(settings.values(), second) << each.damage;
    if (each.mended.empty()) {
      EXPECT_FALSE(settings.rescue()) << each.damage;
    } else {
      ASSERT_TRUE(settings.rescue()) << each.damage;
      EXPECT_EQ(settings.rescue()->mended, each.mended) << each.damage;
      EXPECT_EQ(settings.rescue()->from, std::vector{each.from}) << each.damage;
      EXPECT_EQ(settings.rescue()->backAt, each.backAt) << each.damage;
      EXPECT_TRUE(settings.rescue()->keptAs.empty()) << each.damage;
    }
    // What was mended is on disk again, and the store has nothing more to say.
    settings.open(file);
    EXPECT_EQ(settings.values(), second) << each.damage;
    EXPECT_FALSE(settings.rescue()) << each.damage;
  }
}

// A value that the manifest names and no copy holds whole stays as it lies, or gone, for the game
// to judge; the store says so, and the next flush vouches for what it holds, so that the copies
// apart go on. A record gone with its line of the manifest, whose seal then fails, comes from the
// newest copy that verifies.
TEST_F(WholeCopyTest, AValueNoCopyHoldsIsToldOfAndTheCopiesGoOn) {
  struct Case {
    const char* damage;
    // Done to the store and to every copy apart.
    const char* everywhere;
    // Done to the store alone.
    const char* storeAlone;
    Settings::Values expected;
    std::vector<std::string> beyondCopies;
    std::vector<std::string> mended;
  };
  Settings::Values emptied = second;
  emptied["ids"] = "{}";
  Settings::Values without = second;
  without.erase("hero1");
  const Case cases[] = {
      {"a list emptied in every copy",
       "UPDATE settings SET value = '{}' WHERE key = 'ids';"
       "UPDATE lastgood SET value = '{}' WHERE key = 'ids'",
       nullptr,
       emptied,
       {"ids"},
       {}},
      {"a record gone from every copy",
       "DELETE FROM settings WHERE key = 'hero1'; DELETE FROM lastgood WHERE key = 'hero1'",
       nullptr,
       without,
       {"hero1"},
       {}},
      {"a record gone with its line of the manifest",
       nullptr,
       "DELETE FROM settings WHERE key = 'hero1'; DELETE FROM lastgood WHERE key = 'hero1';"
       "DELETE FROM manifest WHERE key = 'hero1'",
       second,
       {},
       {"hero1"}},
  };
  for (const Case& each : cases) {
    putBack();
    if (each.everywhere) {
      tamper(file, each.everywhere);
      for (const std::string_view which : Settings::kCopies) {
        if (std::filesystem::exists(copy(which))) tamper(copy(which), each.everywhere);
      }
    }
    if (each.storeAlone) tamper(file, each.storeAlone);
    settings.open(file);
    EXPECT_EQ(settings.values(), each.expected) << each.damage;
    ASSERT_TRUE(settings.rescue()) << each.damage;
    EXPECT_EQ(settings.rescue()->beyondCopies, each.beyondCopies) << each.damage;
    EXPECT_EQ(settings.rescue()->mended, each.mended) << each.damage;
    settings.setString("gold", "7");
    EXPECT_TRUE(settings.flush()) << each.damage;
    settings.reset();
    const SettingsFile::Contents last = SettingsFile::readCopy(copy("last"));
    EXPECT_EQ(last.values.at("gold"), "7") << each.damage;
    settings.open(file);
    EXPECT_FALSE(settings.rescue()) << each.damage;
  }
  settings.reset();
}

// A file that SQLite cannot read is set aside, and the newest whole copy takes its place; the
// player can be told the time of the save they are back at.
TEST_F(WholeCopyTest, ADamagedFileComesBackFromTheNewestWholeCopy) {
  const std::string whole = sound.at(file);
  const std::size_t pages = whole.size() / 4096;
  ASSERT_GE(pages, 8U);
  std::string zeroed = whole;
  std::fill_n(zeroed.begin(), 4096, '\0');
  std::string scrambled = whole;
  for (std::size_t i = pages / 2 * 4096; i < (pages / 2 + 1) * 4096; ++i) {
    scrambled[i] = static_cast<char>(i * 31);
  }
  // An entry of the index of the keys changed where SQLite's quick check does not look.
  const std::filesystem::path probe = folder / "probe.db";
  std::ofstream(probe, std::ios::binary) << whole;
  ASSERT_TRUE(breakTheIndexOfKeys(probe,
                                  "DELETE FROM settings WHERE key = 'row010';"
                                  "INSERT INTO settings VALUES('row300', 'x')"));
  const std::string reindexed = *readFile(probe);
  struct Case {
    const char* damage;
    std::string bytes;
    // The copy of the last flush cut short too.
    bool lastCopyToo;
  };
  const Case cases[] = {
      {"page 1 zeroed", zeroed, false},
      {"an empty file", "", false},
      {"one byte", whole.substr(0, 1), false},
      {"half a file", whole.substr(0, pages / 2 * 4096), false},
      {"a page of rubbish", scrambled, false},
      {"an entry of an index changed", reindexed, false},
      {"page 1 zeroed, and the last copy cut short", zeroed, true},
  };
  for (const Case& each : cases) {
    putBack();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << each.bytes;
    if (each.lastCopyToo) {
      std::ofstream(copy("last"), std::ios::binary | std::ios::trunc)
          << sound.at(copy("last")).substr(0, 4096);
    }
    settings.open(file);
    // The rows that a flush newer than the copy's wrote are kept, key by key.
    EXPECT_EQ(settings.values(), second) << each.damage;
    ASSERT_TRUE(settings.rescue()) << each.damage;
    EXPECT_EQ(settings.rescue()->keptAs, folder / "settings.db.damaged-1") << each.damage;
    // With the last copy cut short too, the values come from the copy before it and the rows,
    // which hold all that the second flush wrote: the player reads of the second flush's save.
    EXPECT_EQ(settings.rescue()->backAt, kSecond) << each.damage;
  }
  settings.reset();
}

// Overwrites part of a file in place, as a failing disk does under a game that has it open, and
// moves its change counter on, so that a connection open on it reads its pages again.
void damageInPlace(const std::filesystem::path& path, std::size_t from, std::size_t count) {
  std::fstream bytes(path, std::ios::binary | std::ios::in | std::ios::out);
  bytes.seekp(static_cast<std::streamoff>(from));
  for (std::size_t i = 0; i < count; ++i) bytes.put(static_cast<char>(0xA5 ^ i));
  char counter[4];
  bytes.seekg(24);
  bytes.read(counter, 4);
  counter[3] = static_cast<char>(counter[3] + 1);
  bytes.seekp(24);
  bytes.write(counter, 4);
}

// The manifest and seal of one store put into another, as a lost write or a file copied in leaves
// them.
void takeManifestOf(const std::filesystem::path& file, const std::filesystem::path& from) {
  const std::string sql = fmt::format(
      "ATTACH '{}' AS other; DELETE FROM manifest; INSERT INTO manifest SELECT * FROM "
      "other.manifest; DELETE FROM seal; INSERT INTO seal SELECT * FROM other.seal; DETACH other",
      from.string());
  tamper(file, sql.c_str());
}

void zeroPageOne(const std::filesystem::path& path) {
  std::string bytes = *readFile(path);
  std::fill_n(bytes.begin(), std::min<std::size_t>(4096, bytes.size()), '\0');
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// One more save after the store was mended, and the start after it: the store is taken as it lies,
// with that save in it, and there is nothing left to mend.
void expectTheNextStartToTrustIt(Settings& settings, const std::filesystem::path& file,
                                 Settings::Values values, const std::string& key,
                                 const std::string& what) {
  settings.setString(key, "{}");
  ASSERT_TRUE(settings.flush()) << what;
  settings.waitForWrites();
  settings.open(file);
  values[key] = "{}";
  EXPECT_EQ(settings.values(), values) << what << ", at the next start";
  EXPECT_FALSE(settings.rescue()) << what << ", at the next start";
}

// Three flushes of a town, the first of which held no town yet, and a town of another identity
// beside it: whatever whole file is older than it should be, another town's, or gone, the town
// comes back whole from its own newest source, and nothing of the other town is taken.
TEST(WholeFileTest, TheTownComesFromItsOwnNewestSourceThatHolds) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  const std::filesystem::path otherFile = folder / "other" / "settings.db";
  std::int64_t now = 1'800'000'000;
  Clock::setSource([&] { return static_cast<double>(now); });
  const auto towns = [](const Settings::Values& values) {
    return static_cast<int>(values.contains("base"));
  };
  Settings settings;
  settings.setTownCount(towns);
  {
    Settings other;
    std::filesystem::create_directories(otherFile.parent_path());
    other.open(otherFile);
    other.setString("base", R"({"gold":4105100})");
    other.setString("lg", "2");
    ASSERT_TRUE(other.flush());
    other.reset();
  }
  settings.open(file);
  settings.setString("lg", "0");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  now += 60;
  settings.setString("base", R"({"gold":12577})");
  for (int hero = 1; hero <= 30; ++hero) settings.setString(fmt::format("hero{}", hero), "{}");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  now += 60;
  for (int hero = 31; hero <= 40; ++hero) settings.setString(fmt::format("hero{}", hero), "{}");
  settings.setString("hero1", R"({"level":2})");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  const Settings::Values whole = settings.values();
  const std::int64_t last = now;
  settings.reset();
  std::map<std::filesystem::path, std::string> sound;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.is_regular_file()) sound.emplace(entry.path(), *readFile(entry.path()));
  }
  const auto copy = [&](std::string_view which) { return Settings::copyPath(file, which); };
  ASSERT_TRUE(sound.contains(copy("next-hour"))) << "the copy that holds no town yet";

  struct Case {
    const char* damage;
    std::function<void()> done;
    // Whether the player is told of a file of another town set aside.
    bool otherTown;
    // Whether the town's store was missing and came back from the last copy; another town's in
    // its place is told as such, not as missing.
    bool missing;
  };
  const Case cases[] = {
      {"an older copy's manifest", [&] { takeManifestOf(file, copy("next-hour")); }, false, false},
      {"the manifest of the flush before", [&] { takeManifestOf(file, copy("previous")); }, false,
       false},
      {"another town's manifest", [&] { takeManifestOf(file, otherFile); }, true, false},
      {"the store deleted", [&] { std::filesystem::remove(file); }, false, true},
      {"the store left empty",
       [&] {
         tamper(file,
                "DELETE FROM settings; DELETE FROM lastgood;"
                "DELETE FROM manifest; DELETE FROM seal");
       },
       false, true},
      {"page 1 of the store and of every copy zeroed",
       [&] {
         for (const auto& path : {file, copy("last"), copy("previous"), copy("next-hour")}) {
           zeroPageOne(path);
         }
       },
       false, false},
      {"page 1 of every copy zeroed, and the store deleted",
       [&] {
         for (const auto& path : {copy("last"), copy("previous"), copy("next-hour")}) {
           zeroPageOne(path);
         }
         std::filesystem::remove(file);
       },
       false, true},
      {"page 1 of the store and of the copies of the town zeroed",
       [&] {
         for (const auto& path : {file, copy("last"), copy("previous")}) zeroPageOne(path);
       },
       false, false},
      {"another town's last copy, and the town's base damaged in both tables",
       [&] {
         std::filesystem::copy_file(otherFile, copy("last"),
                                    std::filesystem::copy_options::overwrite_existing);
         tamper(file,
                "UPDATE settings SET value = '{}' WHERE key = 'base';"
                "UPDATE lastgood SET value = '{}' WHERE key = 'base'");
       },
       true, false},
      {"another town's last copy, and page 1 of the store zeroed",
       [&] {
         std::filesystem::copy_file(otherFile, copy("last"),
                                    std::filesystem::copy_options::overwrite_existing);
         zeroPageOne(file);
       },
       true, false},
      {"the last two copies swapped, and a record damaged in both tables",
       [&] {
         std::filesystem::rename(copy("last"), folder / "swap.db");
         std::filesystem::rename(copy("previous"), copy("last"));
         std::filesystem::rename(folder / "swap.db", copy("previous"));
         tamper(file,
                "UPDATE settings SET value = '{}' WHERE key = 'hero1';"
                "UPDATE lastgood SET value = '{}' WHERE key = 'hero1'");
       },
       false, false},
      {"a town's identity from elsewhere beside the store",
       [&] {
         std::ofstream(Settings::townPath(file), std::ios::trunc)
             << "0123456789abcdef0123456789abcdef\n";
       },
       false, false},
      {"another town's store",
       [&] {
         std::filesystem::copy_file(otherFile, file,
                                    std::filesystem::copy_options::overwrite_existing);
       },
       true, false},
      {"another town's store, its page 1 zeroed",
       [&] {
         std::filesystem::copy_file(otherFile, file,
                                    std::filesystem::copy_options::overwrite_existing);
         zeroPageOne(file);
       },
       true, false},
      {"another town's store, and the town's identity beside it gone",
       [&] {
         std::filesystem::copy_file(otherFile, file,
                                    std::filesystem::copy_options::overwrite_existing);
         std::filesystem::remove(Settings::townPath(file));
       },
       true, false},
  };
  for (const Case& each : cases) {
    settings.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.is_regular_file() && !sound.contains(entry.path())) {
        std::filesystem::remove(entry.path());
      }
    }
    for (const auto& [path, bytes] : sound) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    each.done();
    settings.open(file);
    EXPECT_EQ(settings.values(), whole) << each.damage;
    const auto& told = settings.rescue();
    EXPECT_EQ(told && !told->otherTowns.empty(), each.otherTown) << each.damage;
    EXPECT_EQ(told && told->missing, each.missing) << each.damage;
    // The town is whole as at the last flush: a damaged store is not told of as back at an
    // earlier save.
    if (told && !told->keptAs.empty() && told->backAt != 0) {
      EXPECT_EQ(told->backAt, last) << each.damage;
    }
    if (each.missing) {
      EXPECT_EQ(told->backAt, last) << each.damage;
      EXPECT_EQ(told->sources,
                (std::vector<Settings::Rescue::Source>{{copy("last"), last, whole.size()}}))
          << each.damage;
    }
    // Flushes go on above every number the town's files hold, so the next start trusts the store.
    expectTheNextStartToTrustIt(settings, file, whole, "hero41", each.damage);
  }
  settings.reset();
  Clock::setSource(nullptr);
}

// A store swapped whole for an older save of its own, as a file copied in or writes that the disk
// lost leave it: the town is back at the copy of its last save, and what the older save held whole,
// or had not yet, is told as behind it, not as damaged; a value that save does not vouch for still
// is damaged.
TEST_F(SettingsTest, AStoreOlderThanItsCopiesIsToldAsBehindAndNotDamaged) {
  std::int64_t now = 1'800'000'000;
  Clock::setSource([&] { return static_cast<double>(now); });
  const std::filesystem::path older = folder / "older.db";
  for (const char* key : {"base", "hero1", "hero2"}) settings.setString(key, "first");
  ASSERT_TRUE(settings.flush());
  settings.reset();
  std::filesystem::copy_file(file, older);
  const std::int64_t olderAt = now;
  now += 3600;
  settings.open(file);
  settings.setString("hero1", "second");
  settings.setString("hero3", "hired since");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  const Settings::Values whole = settings.values();
  settings.reset();

  const struct {
    const char* what;
    const char* sql;
    std::size_t damaged;
  } cases[] = {
      {"as it was saved", nullptr, 0},
      {"with a value damaged in it", "UPDATE settings SET value = 'rubbish' WHERE key = 'hero2'",
       1},
  };
  for (const auto& each : cases) {
    std::filesystem::copy_file(older, file, std::filesystem::copy_options::overwrite_existing);
    if (each.sql) tamper(file, each.sql);
    settings.open(file);
    EXPECT_EQ(settings.values(), whole) << each.what;
    const auto& told = settings.rescue();
    ASSERT_TRUE(told && told->behind) << each.what;
    EXPECT_EQ(*told->behind,
              (Settings::Rescue::Behind{olderAt, 2, Settings::copyPath(file, "last")}))
        << each.what;
    EXPECT_EQ(told->mended.size(), 2 + each.damaged) << each.what;
    const std::vector<Settings::Rescue::Source> sources = {
        {Settings::copyPath(file, "last"), now, each.damaged}};
    EXPECT_EQ(told->sources, each.damaged ? sources : std::vector<Settings::Rescue::Source>{})
        << each.what;
    settings.reset();
  }
  Clock::setSource(nullptr);
}

// A town saved before towns had an identity, whose store the build of then made again from its
// last copy at flush 1, while the copies an hour and a day back kept their higher numbers: the
// first start keeps all that the store last held, and so does the next. The store's own manifest
// vouches for its rows, and no copy of a higher number for as many.
TEST(WholeFileTest, AStoreNumberedFromOneAgainBeforeIdentitiesKeepsItsLastSave) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  const auto copy = [&](std::string_view which) { return Settings::copyPath(file, which); };
  using Keys = std::set<std::string, std::less<>>;
  Settings::Values values{{"base", R"({"gold":100})"}, {"hero1", "{}"}, {"ids", "[1]"}};
  const auto keysOf = [](const Settings::Values& held) {
    Keys keys;
    for (const auto& [key, value] : held) keys.insert(key);
    return keys;
  };
  {
    // The first numbering, up to flush 40, whose copy became the hour's.
    SettingsFile before(folder / "before.db");
    for (int flush = 1; flush <= 40; ++flush) {
      values["base"] = fmt::format(R"({{"gold":{}}})", 100 + flush);
      before.write(keysOf(values), values, 1'800'000'000 + flush);
    }
    before.copyTo(copy("hour"));
  }
  // Made again from there, numbered from 1, and played on: two adventurers more, a key gone.
  values["hero2"] = "{}";
  values["hero3"] = "{}";
  values["ids"] = "[1,2,3]";
  {
    SettingsFile remade(file);
    for (int flush = 1; flush <= 5; ++flush) {
      values["base"] = fmt::format(R"({{"gold":{}}})", 9000 + flush);
      if (flush == 3) values.erase("hero1");
      Keys keys = keysOf(values);
      keys.insert("hero1");
      remade.write(keys, values, 1'800'010'000 + flush);
      if (flush >= 4) remade.copyTo(copy(flush == 4 ? "previous" : "last"));
    }
  }
  const Settings::Values saved = values;

  Settings settings;
  settings.open(file);
  EXPECT_EQ(settings.values(), saved);
  EXPECT_FALSE(settings.rescue());
  expectTheNextStartToTrustIt(settings, file, saved, "hero4", "the store numbered from 1 again");
  settings.reset();
}

// A copy sealed before towns had an identity, of another town and of a higher number, lies among
// the copies of a town that has one, and the town's base is damaged in both tables: the base
// comes from the town's own copy, and the other town's stands in for nothing.
TEST(WholeFileTest, ACopyWithoutAnIdentityRanksBelowTheTownsOwn) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  Settings settings;
  settings.open(file);
  settings.setString("base", R"({"gold":12577})");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  settings.setString("hero1", "{}");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  const Settings::Values whole = settings.values();
  settings.reset();
  {
    SettingsFile other(folder / "other.db");
    const Settings::Values values{{"base", R"({"gold":4105100})"}, {"hero1", "{}"}};
    for (int flush = 1; flush <= 40; ++flush) other.write({"base", "hero1"}, values, flush);
    other.copyTo(Settings::copyPath(file, "day"));
  }
  tamper(file,
         "UPDATE settings SET value = '{}' WHERE key = 'base';"
         "UPDATE lastgood SET value = '{}' WHERE key = 'base'");
  settings.open(file);
  EXPECT_EQ(settings.values(), whole);
  settings.reset();
}

// Plays the town of a folder at one start: each flush a minute apart adds an adventurer named
// after the play and moves the gold on. What the store then holds.
Settings::Values playAStart(const std::filesystem::path& file, std::int64_t& now,
                            const std::string& play, int flushes) {
  Settings settings;
  settings.open(file);
  for (int flush = 0; flush < flushes; ++flush) {
    settings.setString(fmt::format("{}{}", play, flush), "{}");
    settings.setString("gold", fmt::format("{}{}", play, flush));
    EXPECT_TRUE(settings.flush());
    settings.waitForWrites();
    now += 60;
  }
  Settings::Values values = settings.values();
  settings.reset();
  return values;
}

// The files of the folder set aside under a name with `why`, and whether one holds the values.
bool keptApart(const std::filesystem::path& folder, std::string_view why,
               const Settings::Values& values) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(why) == std::string::npos) continue;
    Settings::Values held = SettingsFile::readCopy(entry.path()).values;
    held.erase(std::string(Settings::kTownKey));
    if (held == values) return true;
  }
  return false;
}

// The store of one town beside the copies and the identity of another, either way round: the town
// saved last is played, the other's files are kept apart whole, and the player reads of both
// towns and their times. A store that was there is never told as missing.
TEST(MeetingTest, OfTwoTownsInOneFolderTheOneSavedLastIsPlayed) {
  std::int64_t now = 1'800'000'000;
  Clock::setSource([&] { return static_cast<double>(now); });
  for (const bool storeOfNewer : {true, false}) {
    const TempFolder older;
    const TempFolder newer;
    const Settings::Values olderValues = playAStart(older / "settings.db", now, "old", 3);
    const std::int64_t olderAt = now - 60;
    now += 3600;
    const Settings::Values newerValues = playAStart(newer / "settings.db", now, "new", 3);
    const std::int64_t newerAt = now - 60;
    // The store of one, and beside it the other's copies and identity in place of its own.
    const TempFolder& stores = storeOfNewer ? newer : older;
    const TempFolder& copies = storeOfNewer ? older : newer;
    for (const auto& entry : std::filesystem::directory_iterator(copies.path())) {
      if (entry.path().filename() == "settings.db") continue;
      std::filesystem::copy_file(entry.path(), stores / entry.path().filename().string(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    const std::filesystem::path file = stores / "settings.db";
    const char* what = storeOfNewer ? "the newer town's store" : "the older town's store";

    Settings settings;
    settings.open(file);
    EXPECT_EQ(settings.values(), newerValues) << what;
    ASSERT_TRUE(settings.rescue()) << what;
    EXPECT_FALSE(settings.rescue()->missing) << what;
    ASSERT_TRUE(settings.rescue()->twoTowns) << what;
    EXPECT_EQ(settings.rescue()->twoTowns->played, newerAt) << what;
    EXPECT_EQ(settings.rescue()->twoTowns->other, olderAt) << what;
    EXPECT_FALSE(settings.rescue()->otherTowns.empty()) << what;
    EXPECT_TRUE(keptApart(stores.path(), "other-town", olderValues)) << what;
    settings.reset();
    settings.open(file);
    EXPECT_EQ(settings.values(), newerValues) << what << ", at the next start";
    EXPECT_FALSE(settings.rescue()) << what << ", at the next start";
    settings.reset();
  }
  Clock::setSource(nullptr);
}

// Two towns last saved in the same second, one store beside the other's copies and identity: the
// one of more saves is played, and where they are as many the store's, and the rescue says which
// rule chose.
TEST(MeetingTest, OfTwoTownsSavedInTheSameSecondTheRuleThatChoseIsSaid) {
  using By = Settings::Rescue::Met::By;
  const struct {
    int storeFlushes;
    int copiesFlushes;
    By by;
  } cases[] = {{4, 3, By::kMoreSaves}, {3, 4, By::kMoreSaves}, {3, 3, By::kStore}};
  const std::int64_t first = 1'800'000'000;
  std::int64_t now = first;
  Clock::setSource([&] { return static_cast<double>(now); });
  for (const auto& each : cases) {
    const TempFolder stores;
    const TempFolder copies;
    // Each town's last save at the same second.
    now = first + 60 * (4 - each.storeFlushes);
    const Settings::Values storeValues =
        playAStart(stores / "settings.db", now, "store", each.storeFlushes);
    now = first + 60 * (4 - each.copiesFlushes);
    const Settings::Values copiesValues =
        playAStart(copies / "settings.db", now, "copies", each.copiesFlushes);
    for (const auto& entry : std::filesystem::directory_iterator(copies.path())) {
      if (entry.path().filename() == "settings.db") continue;
      std::filesystem::copy_file(entry.path(), stores / entry.path().filename().string(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    Settings settings;
    settings.open(stores / "settings.db");
    const std::string what = fmt::format("{} against {}", each.storeFlushes, each.copiesFlushes);
    EXPECT_EQ(settings.values(),
              each.copiesFlushes > each.storeFlushes ? copiesValues : storeValues)
        << what;
    ASSERT_TRUE(settings.rescue() && settings.rescue()->twoTowns) << what;
    EXPECT_EQ(*settings.rescue()->twoTowns,
              (Settings::Rescue::Met{first + 180, first + 180, each.by}))
        << what;
    settings.reset();
  }
  // Without a store, two copies of two towns, as many saves at the same second: nothing but the
  // order of reading chooses, and the rescue does not say that the store's was played.
  const TempFolder folder;
  const TempFolder other;
  now = first;
  const Settings::Values ours = playAStart(folder / "settings.db", now, "ours", 3);
  now = first;
  const Settings::Values theirs = playAStart(other / "settings.db", now, "theirs", 3);
  std::filesystem::remove(folder / "settings.db");
  std::filesystem::copy_file(Settings::copyPath(other / "settings.db", "last"),
                             Settings::copyPath(folder / "settings.db", "previous"),
                             std::filesystem::copy_options::overwrite_existing);
  Settings settings;
  settings.open(folder / "settings.db");
  EXPECT_TRUE(settings.values() == ours || settings.values() == theirs);
  ASSERT_TRUE(settings.rescue() && settings.rescue()->twoTowns);
  EXPECT_EQ(settings.rescue()->twoTowns->by, By::kEven);
  settings.reset();
  Clock::setSource(nullptr);
}

// Another town's store whose seal no longer holds, in place of the town's: the town comes back
// from its copies, and the player reads of two towns, not of a store missing.
TEST(MeetingTest, AnotherTownsStoreWithoutItsSealIsNotToldAsMissing) {
  std::int64_t now = 1'800'000'000;
  Clock::setSource([&] { return static_cast<double>(now); });
  const TempFolder other;
  const TempFolder folder;
  playAStart(other / "settings.db", now, "other", 3);
  now += 3600;
  const Settings::Values values = playAStart(folder / "settings.db", now, "own", 3);
  std::filesystem::copy_file(other / "settings.db", folder / "settings.db",
                             std::filesystem::copy_options::overwrite_existing);
  tamper(folder / "settings.db", "UPDATE seal SET hash = hash + 1");
  Settings settings;
  settings.open(folder / "settings.db");
  EXPECT_EQ(settings.values(), values);
  ASSERT_TRUE(settings.rescue());
  EXPECT_FALSE(settings.rescue()->missing);
  EXPECT_TRUE(settings.rescue()->twoTowns);
  EXPECT_TRUE(keptApart(folder.path(), "other-town", [&] {
    Settings::Values held = SettingsFile::readCopy(other / "settings.db").values;
    held.erase(std::string(Settings::kTownKey));
    return held;
  }()));
  settings.reset();
  Clock::setSource(nullptr);
}

// A damaged store whose rows, read as they lie, name another town, saved later than this one:
// beside the town's own copies, or with none left, nothing read out of it writes over the
// identity beside it. With copies, the town comes back from them and none is set aside.
TEST(MeetingTest, ADamagedStoreNeverWritesOverTheTownsIdentity) {
  std::int64_t now = 1'800'000'000;
  Clock::setSource([&] { return static_cast<double>(now); });
  for (const bool copiesLeft : {true, false}) {
    const char* what = copiesLeft ? "beside the town's copies" : "with no copy left";
    const TempFolder folder;
    const TempFolder other;
    const std::filesystem::path file = folder / "settings.db";
    const Settings::Values values = playAStart(file, now, "own", 3);
    now += 3600;
    playAStart(other / "settings.db", now, "other", 3);
    const std::string identity = *readFile(Settings::townPath(file));
    std::filesystem::copy_file(other / "settings.db", file,
                               std::filesystem::copy_options::overwrite_existing);
    zeroPageOne(file);
    if (!copiesLeft) {
      for (const std::string_view which : Settings::kCopies) {
        std::filesystem::remove(Settings::copyPath(file, which));
      }
    }
    Settings settings;
    settings.open(file);
    EXPECT_EQ(*readFile(Settings::townPath(file)), identity) << what;
    if (copiesLeft) {
      EXPECT_EQ(settings.values(), values) << what;
      EXPECT_FALSE(keptApart(folder.path(), "other-town", values)) << what;
      ASSERT_TRUE(settings.rescue()) << what;
      const auto& others = settings.rescue()->otherTowns;
      EXPECT_TRUE(std::find(others.begin(), others.end(), settings.rescue()->keptAs) !=
                  others.end())
          << what << ": the damaged store is told as the other town's";
      ASSERT_TRUE(settings.rescue()->twoTowns) << what;
      EXPECT_EQ(settings.rescue()->twoTowns->by, Settings::Rescue::Met::By::kOtherDamaged) << what;
    }
    settings.reset();
    settings.open(file);
    EXPECT_EQ(*readFile(Settings::townPath(file)), identity) << what << ", at the next start";
    EXPECT_FALSE(settings.rescue()) << what << ", at the next start";
    settings.reset();
  }
  Clock::setSource(nullptr);
}

// A folder copied, both copies played apart, and the store of one put into the other: the play
// saved last is played, whatever the numbers of its flushes, the other's files are kept apart
// whole, and the player reads the times of both saves.
TEST(MeetingTest, TwoLinesOfOneTownPlayedApartAreBothKept) {
  struct Case {
    const char* what;
    int firstFlushes;
    int secondFlushes;
    // Whether the store of the play saved last goes into the other's folder.
    bool lastIntoFirst;
    // Whether the store put in has its page 1 zeroed as well.
    bool zeroed = false;
  };
  const Case cases[] = {
      {"the store played last, with fewer flushes, put into the other folder", 5, 2, true},
      {"the store played first, with fewer flushes", 2, 5, false},
      {"the store played last, with more flushes", 2, 5, true},
      {"the store played first, with more flushes", 5, 2, false},
      {"the store played first, with more flushes, its page 1 zeroed", 5, 2, false, true},
      {"the store played last, with fewer flushes, its page 1 zeroed", 5, 2, true, true},
  };
  std::int64_t now = 1'800'000'000;
  Clock::setSource([&] { return static_cast<double>(now); });
  for (const Case& each : cases) {
    const TempFolder first;
    const TempFolder second;
    playAStart(first / "settings.db", now, "founded", 3);
    for (const auto& entry : std::filesystem::directory_iterator(first.path())) {
      std::filesystem::copy_file(entry.path(), second / entry.path().filename().string());
    }
    ASSERT_TRUE(std::filesystem::exists(second / "settings.db"));
    now += 600;
    const Settings::Values firstValues =
        playAStart(first / "settings.db", now, "first", each.firstFlushes);
    const std::int64_t firstAt = now - 60;
    now += 600;
    const Settings::Values secondValues =
        playAStart(second / "settings.db", now, "second", each.secondFlushes);
    const std::int64_t secondAt = now - 60;
    const TempFolder& into = each.lastIntoFirst ? first : second;
    const TempFolder& from = each.lastIntoFirst ? second : first;
    std::filesystem::copy_file(from / "settings.db", into / "settings.db",
                               std::filesystem::copy_options::overwrite_existing);
    if (each.zeroed) zeroPageOne(into / "settings.db");

    Settings settings;
    settings.open(into / "settings.db");
    EXPECT_EQ(settings.values(), secondValues) << each.what;
    ASSERT_TRUE(settings.rescue()) << each.what;
    ASSERT_TRUE(settings.rescue()->twoLines) << each.what;
    EXPECT_EQ(settings.rescue()->twoLines->played, secondAt) << each.what;
    EXPECT_EQ(settings.rescue()->twoLines->other, firstAt) << each.what;
    EXPECT_FALSE(settings.rescue()->missing) << each.what;
    if (each.zeroed && !each.lastIntoFirst) {
      // The damaged store of the other play lies as it was set aside, and is named as the other's.
      const auto& others = settings.rescue()->otherLines;
      EXPECT_TRUE(std::find(others.begin(), others.end(), settings.rescue()->keptAs) !=
                  others.end())
          << each.what;
      EXPECT_TRUE(std::filesystem::exists(settings.rescue()->keptAs)) << each.what;
    } else {
      EXPECT_TRUE(keptApart(into.path(), "other-line", firstValues)) << each.what;
    }
    expectTheNextStartToTrustIt(settings, into / "settings.db", secondValues, "more", each.what);
    settings.reset();
  }
  Clock::setSource(nullptr);
}

// A store damaged while the game runs, where its saves still go in but it can no longer be read
// whole to be copied, or is copied as it lies and the copy does not read: it is written again at
// once from what the game holds, the player is told, and the copies go on.
TEST(LiveDamageTest, AStoreThatCannotBeCopiedWholeIsWrittenAgainWhole) {
  struct Case {
    const char* damage;
    // The first page of this tree that the next flush leaves alone, and where on it.
    const char* tree;
    bool inCells;
  };
  const Case cases[] = {
      {"the head of a page of the copies' rows", "lastgood", false},
      {"entries of the manifest's index", "sqlite_autoindex_manifest_1", true},
  };
  for (const Case& each : cases) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "settings.db";
    Settings settings;
    settings.open(file);
    for (int row = 0; row < 300; ++row) {
      settings.setString(fmt::format("row{:03}", row), std::string(200, 'a' + row % 26));
    }
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    int page = 0;
    {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
      sqlite3_stmt* row = nullptr;
      const std::string sql = fmt::format(
          "SELECT pageno FROM dbstat WHERE name = '{}' AND pagetype = 'leaf' ORDER BY pageno "
          "LIMIT 1",
          each.tree);
      sqlite3_prepare_v2(db, sql.c_str(), -1, &row, nullptr);
      if (sqlite3_step(row) == SQLITE_ROW) page = sqlite3_column_int(row, 0);
      sqlite3_finalize(row);
      sqlite3_close(db);
    }
    ASSERT_GT(page, 1) << each.damage;
    const std::size_t start = static_cast<std::size_t>(page - 1) * 4096;
    std::size_t place = start + 8;
    if (each.inCells) {
      // Past the page's list of cells, amid the keys themselves.
      const std::string bytes = *readFile(file);
      const auto cells =
          static_cast<std::size_t>(static_cast<unsigned char>(bytes[start + 5]) << 8 |
                                   static_cast<unsigned char>(bytes[start + 6]));
      place = start + cells + (4096 - cells) / 2;
    }
    damageInPlace(file, place, each.inCells ? 16 : 64);
    std::vector<Settings::FlushFailure> told;
    settings.setFlushFailedHandler(
        [&](const Settings::FlushFailure& failure) { told.push_back(failure); });
    settings.setString("zzz", "new");
    ASSERT_TRUE(settings.flush()) << each.damage;
    settings.waitForWrites();
    settings.poll();
    ASSERT_EQ(told.size(), 1U) << each.damage;
    EXPECT_EQ(told[0].keptAs, folder / "settings.db.damaged-1") << each.damage;
    const SettingsFile::Contents last = SettingsFile::readCopy(Settings::copyPath(file, "last"));
    EXPECT_EQ(last.values.at("zzz"), "new") << each.damage << ": the copies go on";
    const Settings::Values expected = settings.values();
    settings.reset();
    settings.open(file);
    EXPECT_EQ(settings.values(), expected) << each.damage;
    EXPECT_FALSE(settings.rescue()) << each.damage;
  }
}

// A store that holds fewer towns than its last copy never rotates it away; where the player
// deleted the town, the copies are set aside instead.
TEST_F(SettingsTest, CopiesAreNotRotatedOverByAStoreThatHoldsLess) {
  settings.reset();
  settings.setTownCount(
      [](const Settings::Values& values) { return static_cast<int>(values.contains("base")); });
  settings.open(file);
  settings.setString("base", "{}");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  const auto holdsTown = [&](std::string_view which) {
    return SettingsFile::readCopy(Settings::copyPath(file, which)).values.contains("base");
  };
  settings.remove("base");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  EXPECT_TRUE(holdsTown("last")) << "a store that lost its town";
  EXPECT_FALSE(std::filesystem::exists(Settings::copyPath(file, "previous")));

  settings.startAfresh();
  settings.setString("lg", "1");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  EXPECT_FALSE(holdsTown("last")) << "the player's own delete";
  EXPECT_TRUE(std::filesystem::exists(Settings::copyPath(file, "last").string() + ".deleted-1"));
}

// A player who deletes towns again and again: the copies set aside at each delete are kept for the
// newest three deletes, and for others of the last 30 days up to ten in all, so that the folder
// cannot grow without end; the town now played keeps its store and copies.
TEST_F(SettingsTest, CopiesSetAsideAtDeletesAreKeptWithinABound) {
  settings.reset();
  std::int64_t now = 1'800'000'000;
  Clock::setSource([&] { return static_cast<double>(now); });
  settings.setTownCount(
      [](const Settings::Values& values) { return static_cast<int>(values.contains("base")); });
  settings.open(file);
  // The deletes that have copies set aside, by their number.
  const auto deletes = [&] {
    std::set<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      const auto at = name.rfind(".deleted-");
      if (at != std::string::npos) numbers.insert(std::stoi(name.substr(at + 9)));
    }
    return numbers;
  };
  const auto playAndDelete = [&](int town) {
    settings.setString("base", fmt::format(R"({{"town":{}}})", town));
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    now += 60;
    settings.setString("lg", std::to_string(town));
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    now += 60;
    settings.startAfresh();
    settings.remove("base");
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    now += 60;
  };
  for (int town = 1; town <= 20; ++town) playAndDelete(town);
  std::set<int> expected;
  for (int number = 11; number <= 20; ++number) expected.insert(number);
  EXPECT_EQ(deletes(), expected) << "twenty deletes in an hour";
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    ++files;
  }
  EXPECT_LE(files, 2u + 6u + 10u * 6u);

  now += 31 * 24 * 3600;
  playAndDelete(21);
  EXPECT_EQ(deletes(), (std::set<int>{19, 20, 21})) << "a month on";
  // Files put there under the highest number there is and a signed one are none of the game's:
  // the next delete's copies still go under the number after its own, and the files are left.
  std::filesystem::copy_file(Settings::copyPath(file, "last"),
                             Settings::copyPath(file, "last").string() + ".deleted-2147483647");
  std::filesystem::copy_file(Settings::copyPath(file, "last"),
                             Settings::copyPath(file, "last").string() + ".deleted--5");
  playAndDelete(22);
  EXPECT_EQ(deletes(), (std::set<int>{-5, 20, 21, 22, 2147483647})) << "junk beside";
  // The town played now is whole in its store and its last copy.
  settings.setString("base", R"({"town":23})");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  settings.open(file);
  EXPECT_EQ(settings.getString("base"), R"({"town":23})");
  EXPECT_EQ(SettingsFile::readCopy(Settings::copyPath(file, "last")).values.at("base"),
            R"({"town":23})");
  settings.reset();
  Clock::setSource(nullptr);
}

// A store made again from a copy is whole in its place before the damaged one goes: a start that
// cannot write it (a limit on file sizes here) or is killed on the way leaves the town to the
// next start, never an empty store that reads as a player starting afresh.
TEST_F(WholeCopyTest, AStoreThatCouldNotBeMadeAgainComesBackAtTheNextStart) {
  const std::filesystem::path fresh = file.string() + ".fresh";
  const auto zeroPageOne = [&] {
    std::string zeroed = sound.at(file);
    std::fill_n(zeroed.begin(), 4096, '\0');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << zeroed;
  };
  putBack();
  zeroPageOne();
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{16 << 10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      settings.open(file);
      const bool back = settings.values() == second;
      settings.setString("gold", "7");
      settings.flush();
      _exit(back ? 0 : 1);
    } catch (const std::exception&) {
      _exit(2);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "not back at the copy under the limit";
  settings.open(file);
  EXPECT_EQ(settings.values(), second) << "the next start";
  ASSERT_TRUE(settings.rescue());
  EXPECT_EQ(settings.rescue()->backAt, kSecond);

  // Killed once the fresh store was whole, before it took the damaged one's place.
  putBack();
  std::filesystem::copy_file(copy("last"), fresh);
  std::filesystem::remove(file);
  settings.open(file);
  EXPECT_EQ(settings.values(), second) << "a whole fresh store";
  EXPECT_FALSE(std::filesystem::exists(fresh));
  // Killed while it was written: the store it was to replace is there still.
  putBack();
  zeroPageOne();
  std::ofstream(fresh, std::ios::binary) << sound.at(copy("last")).substr(0, 4096);
  settings.open(file);
  EXPECT_EQ(settings.values(), second) << "a fresh store half written";
  EXPECT_FALSE(std::filesystem::exists(fresh));
  settings.reset();
}

// The copies apart are the last flush, the one before it, and copies an hour and a day back,
// each waiting as the one to come until it is that old. Over a day away the flush before the last
// is no copy to come: it is already older than an hour, and hardly newer than the hour's copy.
TEST_F(WholeCopyTest, TheCopiesApartAreTheLastTheOneBeforeAnHourAndADayBack) {
  const auto timeOf = [&](std::string_view which) {
    return SettingsFile::timeOfCopy(copy(which)).time;
  };
  EXPECT_EQ(timeOf("last"), kSecond);
  EXPECT_EQ(timeOf("previous"), kFirst);
  EXPECT_EQ(timeOf("hour"), std::nullopt);
  settings.open(file);
  const auto flushAt = [&](std::int64_t at) {
    now = at;
    settings.setInt("gold", static_cast<int>(at % 100'000));
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
  };
  for (const std::int64_t at : {3000, 3700, 3800, 90'000, 90'100}) flushAt(kFirst + at);
  EXPECT_EQ(timeOf("last"), kFirst + 90'100);
  EXPECT_EQ(timeOf("previous"), kFirst + 90'000);
  EXPECT_EQ(timeOf("next-hour"), std::nullopt);
  EXPECT_EQ(timeOf("hour"), kFirst + 3000);
  EXPECT_EQ(timeOf("next-day"), std::nullopt);
  EXPECT_EQ(timeOf("day"), kFirst);
  EXPECT_FALSE(std::filesystem::exists(copy("new")));

  // A folder in the way of the copy is no copy: it is set aside as it is, and the copies go on.
  std::filesystem::create_directories(copy("new") / "in the way");
  flushAt(kFirst + 90'200);
  EXPECT_EQ(timeOf("last"), kFirst + 90'200);
  EXPECT_EQ(timeOf("previous"), kFirst + 90'100);
  EXPECT_TRUE(std::filesystem::is_directory(copy("new").string() + ".not-a-file-1/in the way"));
  settings.open(file);
  EXPECT_EQ(settings.getInt("gold"), 90'200);
  EXPECT_FALSE(settings.rescue());
}

// A clock that ran ahead and was set back leaves copies whose times say they are newer than the
// last flush: the last flush is still the one a damaged value comes back from, the copy from before
// stays, and the one to come is the first made since.
TEST_F(WholeCopyTest, ACopyMadeWhileTheClockRanAheadIsStillOlder) {
  settings.open(file);
  const std::int64_t behind = kFirst - 30 * 24 * 3600;
  for (const int gold : {7, 8, 9}) {
    now = behind + 60 * (gold - 7);
    settings.setInt("gold", gold);
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
  }
  settings.reset();
  const auto timeOf = [&](std::string_view which) {
    return SettingsFile::timeOfCopy(copy(which)).time;
  };
  EXPECT_EQ(timeOf("last"), behind + 120);
  EXPECT_EQ(timeOf("previous"), behind + 60);
  EXPECT_EQ(timeOf("next-hour"), behind);
  EXPECT_EQ(timeOf("hour"), kFirst);
  EXPECT_EQ(timeOf("day"), std::nullopt);

  tamper(file,
         "UPDATE settings SET value = '1' WHERE key = 'gold';"
         "UPDATE lastgood SET value = '1' WHERE key = 'gold'");
  settings.open(file);
  EXPECT_EQ(settings.getInt("gold"), 9);
  ASSERT_TRUE(settings.rescue());
  EXPECT_EQ(settings.rescue()->from, std::vector{copy("last")});
}

// Flushes on a clock that the test moves, over hours and days of play. Each flush writes the true
// time at which it was made, so that a copy's true age can be told whatever the clock said.
class CopyRotationTest : public testing::Test {
 protected:
  static constexpr std::int64_t kStart = 1'800'000'000;
  static constexpr std::int64_t kMinute = 60;
  static constexpr std::int64_t kHour = 3600;
  static constexpr std::int64_t kDay = 24 * kHour;
  // Flushes come 2, 5 and 10 minutes apart in turn; a copy's age is about what it should be when
  // it is off by no more than the longest of them.
  static constexpr std::int64_t kSteps[] = {2 * kMinute, 5 * kMinute, 10 * kMinute};
  static constexpr std::int64_t kSlack = 10 * kMinute;

  CopyRotationTest() {
    Clock::setSource([this] { return static_cast<double>(kStart + truth + offset); });
    settings.open(file);
  }
  ~CopyRotationTest() override {
    settings.reset();
    Clock::setSource(nullptr);
  }

  struct Kept {
    std::string_view which;
    // When it was made, in true time and on the clock.
    std::int64_t truth;
    std::int64_t clock;
  };
  // The copies apart, in the order the store reads them.
  std::vector<Kept> copies() const {
    std::vector<Kept> kept;
    for (const std::string_view which : Settings::kCopies) {
      const std::filesystem::path path = Settings::copyPath(file, which);
      if (!std::filesystem::exists(path)) continue;
      const SettingsFile::Contents contents = SettingsFile::readCopy(path);
      kept.push_back({which, std::stoll(contents.values.at("truth")), contents.manifest.time});
    }
    return kept;
  }

  // Plays on until the true time `until`, flushing at each step and checking the copies after each
  // flush.
  void playUntil(std::int64_t until, const std::function<void(const std::vector<Kept>&)>& check) {
    while (truth < until) {
      truth += kSteps[step++ % std::size(kSteps)];
      settings.setInt64("truth", truth);
      ASSERT_TRUE(settings.flush());
      settings.waitForWrites();
      const std::vector<Kept> kept = copies();
      ASSERT_FALSE(kept.empty());
      EXPECT_EQ(kept.front().truth, truth) << "the copy read first is the last flush's";
      for (std::size_t i = 1; i < kept.size(); ++i) {
        EXPECT_LE(kept[i].truth, kept[i - 1].truth)
            << kept[i].which << " is read after " << kept[i - 1].which << " at " << truth;
      }
      check(kept);
      if (testing::Test::HasFailure()) return;
    }
  }

  // Whether some copy is, in true time, between `least` and `most` old.
  bool holdsOneAged(const std::vector<Kept>& kept, std::int64_t least, std::int64_t most) const {
    return std::ranges::any_of(kept, [&](const Kept& copy) {
      return truth - copy.truth >= least && truth - copy.truth <= most;
    });
  }
  std::string describe(const std::vector<Kept>& kept) const {
    std::string text = fmt::format("at {} min:", truth / kMinute);
    for (const Kept& copy : kept) {
      text += fmt::format(" {} {} min old", copy.which, (truth - copy.truth) / kMinute);
    }
    return text;
  }

  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  // Seconds of true time since the first flush, and how far the clock is off it.
  std::int64_t truth = 0;
  std::int64_t offset = 0;
  std::size_t step = 0;
  Settings settings;
};

// From the first hour of play on some copy is between one and two hours old, and from the first
// day on one between one and two days old; none is older. Whichever copies the store and the
// newer ones lose, the newest whole copy behind them comes back and says when it was made.
TEST_F(CopyRotationTest, AnHourAndADayBackThereIsAlwaysACopy) {
  settings.setInt64("truth", truth);
  ASSERT_TRUE(settings.flush());
  playUntil(3 * kDay, [&](const std::vector<Kept>& kept) {
    if (truth >= kHour) {
      EXPECT_TRUE(holdsOneAged(kept, kHour, 2 * kHour + kSlack)) << describe(kept);
    }
    if (truth >= kDay) {
      EXPECT_TRUE(holdsOneAged(kept, kDay, 2 * kDay + kSlack)) << describe(kept);
    }
    EXPECT_TRUE(holdsOneAged({kept.back()}, 0, 2 * kDay + kSlack)) << describe(kept);
  });
  settings.reset();

  const std::vector<Kept> kept = copies();
  ASSERT_EQ(kept.size(), std::size(Settings::kCopies)) << describe(kept);
  std::map<std::filesystem::path, std::string> sound;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    sound.emplace(entry.path(), *readFile(entry.path()));
  }
  for (std::size_t lost = 1; lost < kept.size(); ++lost) {
    for (const auto& [path, bytes] : sound) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "";
    for (std::size_t i = 0; i < lost; ++i) {
      std::ofstream(Settings::copyPath(file, kept[i].which), std::ios::binary | std::ios::trunc)
          << sound.at(Settings::copyPath(file, kept[i].which)).substr(0, 1);
    }
    settings.open(file);
    EXPECT_EQ(settings.getInt64("truth"), kept[lost].truth) << kept[lost].which;
    ASSERT_TRUE(settings.rescue());
    EXPECT_EQ(settings.rescue()->backAt, kept[lost].clock) << kept[lost].which;
    settings.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (!sound.contains(entry.path())) std::filesystem::remove(entry.path());
    }
  }
}

// A clock set back or run ahead leaves copies whose times tell nothing of their age. None of those
// an hour old or more goes before a copy made since has grown as old, so there is always one at
// least an hour old in true time, and the store neither holds the old ones for as long as the
// clock is off nor moves them on at every flush.
TEST_F(CopyRotationTest, AClockSetBackOrRunAheadKeepsTheOldCopies) {
  struct Case {
    const char* clock;
    std::int64_t off;
    // For how long, in true time; 0 for good.
    std::int64_t lasting;
    // Whether every copy an hour old or more stays for the hour after, and one a day old
    // throughout. A clock run ahead reads as time gone by, and moves each copy on by a place at
    // most; one set back a little as a little less time gone by.
    bool keepsAll;
    bool keepsADay;
  };
  const Case cases[] = {
      {"set back a month", -30 * kDay, 0, true, true},
      {"set back ten minutes", -10 * kMinute, 0, false, true},
      {"run ahead three days for half an hour", 3 * kDay, 30 * kMinute, false, false},
      {"run ahead an hour for ten minutes", kHour, 10 * kMinute, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.clock);
    settings.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      std::filesystem::remove(entry.path());
    }
    truth = 0;
    offset = 0;
    step = 0;
    settings.open(file);
    settings.setInt64("truth", truth);
    ASSERT_TRUE(settings.flush());
    const auto oldOnesStay = [&](const std::vector<Kept>& kept) {
      if (truth >= kHour) {
        EXPECT_TRUE(holdsOneAged(kept, kHour, 10 * kDay)) << describe(kept);
      }
      if (each.keepsADay && truth >= kDay) {
        EXPECT_TRUE(holdsOneAged(kept, kDay, 10 * kDay)) << describe(kept);
      }
    };
    playUntil(kDay + 4 * kHour, oldOnesStay);
    const std::int64_t changed = truth;
    std::vector<std::int64_t> old;
    for (const Kept& copy : copies()) {
      if (truth - copy.truth >= kHour) old.push_back(copy.truth);
    }
    offset = each.off;
    // For the first hour after, the copies that were an hour old stay.
    const auto stays = [&](const std::vector<Kept>& kept, std::int64_t time) {
      return std::ranges::any_of(kept, [&](const Kept& copy) { return copy.truth == time; });
    };
    playUntil(changed + kHour - kSlack, [&](const std::vector<Kept>& kept) {
      if (each.lasting && truth >= changed + each.lasting) offset = 0;
      const auto stayed =
          std::ranges::count_if(old, [&](std::int64_t time) { return stays(kept, time); });
      EXPECT_GE(stayed, each.keepsAll ? std::ssize(old) : 1) << describe(kept);
      oldOnesStay(kept);
    });
    // And then they move on as before, an hour's copy at a time.
    std::set<std::int64_t> hours;
    playUntil(changed + 4 * kHour, [&](const std::vector<Kept>& kept) {
      if (each.lasting && truth >= changed + each.lasting) offset = 0;
      oldOnesStay(kept);
      for (const Kept& copy : kept) {
        if (copy.which == "hour") hours.insert(copy.truth);
      }
      if (truth >= changed + 3 * kHour) {
        EXPECT_TRUE(holdsOneAged(kept, kHour, 2 * kHour + kSlack)) << describe(kept);
      }
    });
    EXPECT_LE(hours.size(), 6U) << "the hour's copy was renewed " << hours.size()
                                << " times in 4 hours";
    // A day on, the day's copy is about a day old again, whatever the clock said before.
    playUntil(changed + kDay + 4 * kHour, [&](const std::vector<Kept>& kept) {
      oldOnesStay(kept);
      if (truth >= changed + kDay + 3 * kHour) {
        EXPECT_TRUE(holdsOneAged(kept, kDay, 2 * kDay + kSlack)) << describe(kept);
      }
    });
    if (testing::Test::HasFailure()) return;
  }
}

// One flipped bit in the index of the keys while the game runs, which SQLite's check does not see,
// fails every write of the file as it is: the file is set aside and the store, whole in memory,
// goes into a fresh one, losing nothing.
TEST_F(SettingsTest, AFileThatCannotBeWrittenIsSetAsideAndWrittenAgainWhole) {
  for (int key = 0; key < 100; ++key) settings.setString(fmt::format("key{:03}", key), "old");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  ASSERT_TRUE(breakTheIndexOfKeys(file,
                                  "UPDATE settings SET value = 'new';"
                                  "DELETE FROM settings WHERE key = 'key010';"
                                  "INSERT INTO settings VALUES('key100', 'new')"));
  std::vector<Settings::FlushFailure> told;
  settings.setFlushFailedHandler(
      [&](const Settings::FlushFailure& failure) { told.push_back(failure); });
  for (int key = 0; key < 100; ++key) settings.setString(fmt::format("key{:03}", key), "new");
  settings.remove("key010");
  settings.setString("key100", "new");
  const Settings::Values expected = settings.values();
  EXPECT_TRUE(settings.flush());
  ASSERT_EQ(told.size(), 1U);
  EXPECT_EQ(told[0].cause, Settings::FlushFailure::Cause::kDamaged);
  EXPECT_EQ(told[0].keptAs, folder / "settings.db.damaged-1");
  settings.setString("key000", "newer");
  EXPECT_TRUE(settings.flush());
  EXPECT_EQ(told.size(), 1U);

  Settings onDisk;
  onDisk.open(file);
  Settings::Values newer = expected;
  newer["key000"] = "newer";
  EXPECT_EQ(onDisk.values(), newer);
  EXPECT_FALSE(onDisk.rescue());
}

// SQLite's own files, but the folder of the store turns read-only just before a transaction's
// journal is deleted, as when the player changes it while a save is being written. The thread
// that deletes it loses root's leave to write where the folder forbids it, so that it meets the
// folder as any other player would.
class FolderShutAtCommit {
 public:
  explicit FolderShutAtCommit(std::filesystem::path folder) {
    folder_ = std::move(folder);
    real_ = sqlite3_vfs_find(nullptr);
    shim_ = *real_;
    shim_.zName = "folder-shut-at-commit";
    shim_.xDelete = &remove;
    sqlite3_vfs_register(&shim_, 1);
  }
  ~FolderShutAtCommit() {
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&shim_);
    open();
  }
  FolderShutAtCommit(const FolderShutAtCommit&) = delete;
  FolderShutAtCommit& operator=(const FolderShutAtCommit&) = delete;

  // The next journal deleted, and that one alone, finds the folder read-only.
  static void arm() { armed_ = true; }
  static void open() { ::chmod(folder_.c_str(), 0755); }
  static bool shut() { return shut_; }

 private:
  static int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    if (armed_ && std::string_view(name).ends_with("-journal")) {
      armed_ = false;
      ::chmod(folder_.c_str(), 0555);
      shut_ = true;
      __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
      __user_cap_data_struct caps[2]{};
      if (::syscall(SYS_capget, &header, caps) == 0) {
        caps[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &header, caps);
      }
    }
    return real_->xDelete(real_, name, syncFolder);
  }

  static inline std::filesystem::path folder_;
  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs shim_{};
  static inline bool armed_ = false;
  static inline bool shut_ = false;
};

// A folder made read-only in the middle of a save is the cause the player hears of, at once:
// the store is not taken for damaged, nothing is set aside, and the flush goes through whole, and
// is copied apart, once the folder may be written again.
TEST_F(SettingsTest, AFolderMadeReadOnlyDuringASaveIsToldAsSuch) {
  settings.setString("gold", "1");
  ASSERT_TRUE(settings.flush());
  settings.reset();
  std::vector<Settings::FlushFailure> told;
  {
    const FolderShutAtCommit shutter(folder.path());
    // Opened again so that the writer's thread and its connection are the shim's.
    settings.open(file);
    settings.setFlushFailedHandler(
        [&](const Settings::FlushFailure& failure) { told.push_back(failure); });
    settings.setString("gold", "2");
    FolderShutAtCommit::arm();
    EXPECT_FALSE(settings.flush());
    ASSERT_TRUE(FolderShutAtCommit::shut());
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].cause, Settings::FlushFailure::Cause::kReadOnly) << told[0].line;
    EXPECT_TRUE(told[0].keptAs.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.db.damaged-1"));
  }
  settings.setString("silver", "3");
  EXPECT_TRUE(settings.flush());
  settings.reset();
  // The copies apart go on from there.
  EXPECT_THAT(SettingsFile::readCopy(Settings::copyPath(file, "last")).values,
              testing::Contains(testing::Pair("silver", "3")));
  Settings onDisk;
  onDisk.open(file);
  EXPECT_EQ(onDisk.getString("gold"), "2");
  EXPECT_EQ(onDisk.getString("silver"), "3");
}

// A town of a few flushes, with its copies apart and its identity file, to be started on a
// failing disk.
class FailingDiskTest : public testing::Test {
 protected:
  FailingDiskTest() {
    Settings settings;
    settings.open(file);
    for (int flush = 1; flush <= 3; ++flush) {
      settings.setString("base", fmt::format(R"({{"gold":{}}})", 100 * flush));
      for (int hero = 1; hero <= 10 * flush; ++hero) {
        settings.setString(fmt::format("hero{}", hero), "{}");
      }
      EXPECT_TRUE(settings.flush());
      settings.waitForWrites();
    }
    whole = settings.values();
    settings.reset();
    town = identity();
  }

  std::string identity() const {
    std::ifstream in(Settings::townPath(file));
    std::string read;
    in >> read;
    return read;
  }
  // The files of the folder that are neither the store, its copies, nor its identity.
  std::vector<std::string> strays() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      if (name.find("damaged") != std::string::npos ||
          name.find("other-town") != std::string::npos || name.ends_with(".new") ||
          name.ends_with(".fresh")) {
        names.push_back(name);
      }
    }
    return names;
  }

  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  Settings::Values whole;
  std::string town;
};

// Reads that fail for a while, from each of the start's reads on: the start stops, or goes on
// with the town whole, and the next start finds the town as it was, its identity kept and
// nothing set aside.
TEST_F(FailingDiskTest, ReadsThatFailAtOneStartDecideNothing) {
  ASSERT_EQ(town.size(), 32U);
  for (const int error : {EIO, ENOSPC}) {
    for (const int burst : {1, 12, 1000}) {
      bool reached = true;
      int starts = 0;
      for (int skip = 0; reached; skip += burst == 1 ? 1 : 2, ++starts) {
        const std::string what =
            fmt::format("{} reads failing with {} after {}", burst, std::strerror(error), skip);
        Settings faulty;
        bool opened = true;
        {
          const failing::Armed armed(failing::Call::kRead, failing::within(folder.path().string()),
                                     skip, burst, error);
          try {
            faulty.open(file);
          } catch (const std::runtime_error&) {
            opened = false;
          }
          if (opened) {
            EXPECT_EQ(faulty.values(), whole) << what;
          }
          faulty.reset();
          // Past the start's last read nothing fails, and the sweep is done.
          reached = failing::failed(failing::Call::kRead) > 0;
        }
        ASSERT_EQ(strays(), std::vector<std::string>{}) << what;
        ASSERT_EQ(identity(), town) << what;
        Settings clean;
        clean.open(file);
        ASSERT_EQ(clean.values(), whole) << what << (opened ? ", opened" : ", stopped");
        EXPECT_FALSE(clean.rescue()) << what;
      }
      EXPECT_GT(starts, 10) << "a start reads its store, its copies and its identity";
    }
  }
}

// A copy apart one of whose sectors fails every read, while the store reads whole: each start goes
// on with the store and says which copy could not be read, the copy is left as it is while the
// newest copy that reads keeps up with the saves, and once it reads again nothing is told.
TEST_F(FailingDiskTest, ACopyThatFailsEveryReadStopsNoStart) {
  const Settings::Values first = whole;
  // The copy that cannot be read, and the one that then keeps up with the saves.
  const std::pair<std::string_view, std::string_view> cases[] = {{"previous", "last"},
                                                                 {"last", "previous"}};
  for (const auto& [which, keepsUp] : cases) {
    SCOPED_TRACE(which);
    const std::filesystem::path unread = Settings::copyPath(file, which);
    const std::string before = *readFile(unread);
    {
      const failing::Armed armed(failing::Call::kRead, failing::exactly(unread.string()), 0,
                                 1'000'000, EIO);
      for (int start = 1; start <= 2; ++start) {
        Settings settings;
        ASSERT_NO_THROW(settings.open(file)) << start;
        EXPECT_EQ(settings.values(), whole) << start;
        ASSERT_TRUE(settings.rescue()) << start;
        EXPECT_EQ(settings.rescue()->unreadCopies, std::vector{unread}) << start;
        settings.setString("base", fmt::format(R"({{"gold":{}}})", 400 + start));
        EXPECT_TRUE(settings.flush()) << start;
        settings.waitForWrites();
        EXPECT_EQ(SettingsFile::readCopy(Settings::copyPath(file, keepsUp)).values.at("base"),
                  settings.getString("base"))
            << "the copy that reads is the last flush's";
        whole = settings.values();
        settings.reset();
      }
      ASSERT_GT(failing::failed(failing::Call::kRead), 0);
    }
    EXPECT_TRUE(readFile(unread) == before) << "the copy that could not be read was changed";
    ASSERT_EQ(strays(), std::vector<std::string>{});
    ASSERT_EQ(identity(), town);
    Settings clean;
    clean.open(file);
    EXPECT_EQ(clean.values(), whole);
    EXPECT_FALSE(clean.rescue());
    clean.setString("base", first.at("base"));
    EXPECT_TRUE(clean.flush());
    whole = clean.values();
    clean.reset();
  }
}

// A sync that fails is a save that failed: a store made again whose folder's sync failed is no
// save whole on disk, and an identity file whose sync failed takes no place.
TEST_F(FailingDiskTest, ASyncThatFailsIsASaveThatFailed) {
  Settings settings;
  settings.open(file);
  std::vector<Settings::FlushFailure> told;
  settings.setFlushFailedHandler(
      [&](const Settings::FlushFailure& failure) { told.push_back(failure); });
  settings.waitForWrites();
  ASSERT_TRUE(breakTheIndexOfKeys(
      file, "INSERT INTO settings VALUES('base', 'x') ON CONFLICT DO UPDATE SET value = 'y'"));
  settings.setString("base", R"({"gold":400})");
  {
    const failing::Armed armed(failing::Call::kSync, failing::exactly(folder.path().string()), 0,
                               1000, EIO);
    EXPECT_FALSE(settings.flush()) << "the store made again is not on disk";
    ASSERT_GT(failing::failed(failing::Call::kSync), 0);
  }
  ASSERT_EQ(told.size(), 1U);
  EXPECT_TRUE(told[0].keptAs.empty()) << "nothing lost is not said of a save not on disk";
  // What stopped the save is the failing disk, which the player is told in their own words.
  EXPECT_EQ(told[0].cause, Settings::FlushFailure::Cause::kDiskFault) << told[0].line;
  EXPECT_TRUE(settings.flush()) << "tried again";
  const Settings::Values expected = settings.values();
  settings.reset();
  Settings onDisk;
  onDisk.open(file);
  EXPECT_EQ(onDisk.values(), expected);
  onDisk.reset();

  std::filesystem::remove(Settings::townPath(file));
  {
    const failing::Armed armed(failing::Call::kSync,
                               failing::exactly(Settings::townPath(file).string() + ".new"), 0,
                               1000, EIO);
    onDisk.open(file);
    ASSERT_GT(failing::failed(failing::Call::kSync), 0);
    onDisk.reset();
  }
  EXPECT_FALSE(std::filesystem::exists(Settings::townPath(file)));
  EXPECT_FALSE(std::filesystem::exists(Settings::townPath(file).string() + ".new"));
  onDisk.open(file);
  onDisk.reset();
  EXPECT_EQ(identity(), town) << "written at the next start";
}

// The note of what the last save lost as the game closed, on a disk that fails one of its calls:
// it is told as written exactly where the next start finds it, and tells of the loss.
TEST_F(FailingDiskTest, ALossIsToldAsNotedWhereTheNextStartFindsTheNote) {
  const std::string note = Settings::unsavedPath(file).string();
  struct Case {
    const char* what;
    failing::Call call;
    std::string on;
    bool noted;
  };
  const Case cases[] = {
      {"the folder's sync, after the note's rename", failing::Call::kSync, folder.path().string(),
       true},
      {"the note's own sync", failing::Call::kSync, note + ".new", false},
      {"the note's rename", failing::Call::kRename, note + ".new", false},
  };
  for (const Case& each : cases) {
    Settings settings;
    settings.open(file);
    settings.setString("base", R"({"gold":900})");
    bool noted = false;
    {
      const failing::Armed armed(each.call, failing::exactly(each.on), 0, 1, EIO);
      noted = settings.noteUnsaved();
      ASSERT_EQ(failing::failed(each.call), 1) << each.what;
    }
    settings.reset();
    Settings next;
    next.open(file);
    EXPECT_EQ(noted, each.noted) << each.what;
    EXPECT_EQ(next.unsavedAtLastClose().has_value(), each.noted) << each.what;
    EXPECT_FALSE(std::filesystem::exists(note + ".new")) << each.what;
    next.reset();
  }
}

// An open of the store that fails once, after which SQLite opens it read-only, or for good: the
// start stops as on a failing disk, and does not call the store one that may not be written.
TEST_F(FailingDiskTest, AnOpenThatFailsIsAFailingDisksNotAFileThatMayNotBeWritten) {
  for (const int burst : {1, 1000}) {
    Settings settings;
    const failing::Armed armed(failing::Call::kOpen, failing::exactly(file.string()), 0, burst,
                               EIO);
    std::optional<SettingsFile::Failure::Cause> cause;
    try {
      settings.open(file);
    } catch (const SettingsFile::Failure& failure) {
      cause = failure.cause;
    }
    EXPECT_EQ(cause, SettingsFile::Failure::Cause::kDiskFault) << burst;
    settings.reset();
  }
  ASSERT_EQ(strays(), std::vector<std::string>{});
  Settings clean;
  clean.open(file);
  EXPECT_EQ(clean.values(), whole);
}

// An identity that a start had to write and could not, for the town's own with its file gone or
// for another town's whole store with no copy of this one left: the saves that follow fail, are
// told of and tried again until it is on disk beside the store.
TEST_F(FailingDiskTest, AnIdentityThatCouldNotBeWrittenIsASaveThatFailed) {
  const TempFolder other;
  std::int64_t now = 1'800'000'000;
  const Settings::Values othersValues = playAStart(other / "settings.db", now, "other", 2);
  const std::string othersTown = *readFile(Settings::townPath(other / "settings.db"));
  struct Case {
    const char* what;
    std::function<void()> done;
    std::string town;
    Settings::Values values;
  };
  const Case cases[] = {
      {"the identity file gone", [&] { std::filesystem::remove(Settings::townPath(file)); },
       town + "\n", whole},
      {"another town's store, and no copy of this one",
       [&] {
         std::filesystem::copy_file(other / "settings.db", file,
                                    std::filesystem::copy_options::overwrite_existing);
         for (const std::string_view which : Settings::kCopies) {
           std::filesystem::remove(Settings::copyPath(file, which));
         }
       },
       othersTown, othersValues},
  };
  for (const Case& each : cases) {
    each.done();
    const std::string before = readFile(Settings::townPath(file)).value_or("");
    Settings settings;
    std::vector<Settings::FlushFailure> told;
    settings.setFlushFailedHandler(
        [&](const Settings::FlushFailure& failure) { told.push_back(failure); });
    {
      const failing::Armed armed(failing::Call::kWrite,
                                 failing::exactly(Settings::townPath(file).string() + ".new"), 0,
                                 1000, EIO);
      settings.open(file);
      ASSERT_GT(failing::failed(failing::Call::kWrite), 0) << each.what;
      settings.setString("more", "{}");
      EXPECT_FALSE(settings.flush()) << each.what << ": the identity is not on disk";
    }
    ASSERT_EQ(told.size(), 1U) << each.what;
    EXPECT_EQ(told[0].cause, Settings::FlushFailure::Cause::kDiskFault) << each.what;
    EXPECT_EQ(readFile(Settings::townPath(file)).value_or(""), before) << each.what;
    EXPECT_TRUE(settings.flush()) << each.what << ": tried again";
    EXPECT_EQ(readFile(Settings::townPath(file)).value_or(""), each.town) << each.what;
    settings.reset();
    Settings::Values expected = each.values;
    expected["more"] = "{}";
    Settings onDisk;
    onDisk.open(file);
    EXPECT_EQ(onDisk.values(), expected) << each.what;
    EXPECT_FALSE(onDisk.rescue()) << each.what;
    onDisk.reset();
  }
}

// A read, a write, a sync or an open that fails as a save is written and copied apart, from each
// of its calls on: the save is tried again, and a store that reads whole once the fault has passed
// is not set aside as damaged.
TEST_F(FailingDiskTest, ACallThatFailsInPlaySetsNothingAside) {
  Settings settings;
  std::vector<Settings::FlushFailure> told;
  int round = 0;
  for (const failing::Call call :
       {failing::Call::kRead, failing::Call::kWrite, failing::Call::kSync, failing::Call::kOpen}) {
    // Each kind on a store opened afresh, whose calls have not failed before.
    settings.open(file);
    settings.setFlushFailedHandler(
        [&](const Settings::FlushFailure& failure) { told.push_back(failure); });
    bool reached = true;
    int skip = 0;
    for (; reached; ++skip) {
      const std::string what = fmt::format("call {} of kind {}", skip, static_cast<int>(call));
      settings.setString("base", fmt::format(R"({{"gold":{}}})", ++round));
      {
        const failing::Armed armed(call, failing::within(folder.path().string()), skip, 1, EIO);
        settings.flush();
        settings.waitForWrites();
        reached = failing::failed(call) > 0;
      }
      ASSERT_TRUE(settings.flush()) << what;
      settings.waitForWrites();
      ASSERT_EQ(strays(), std::vector<std::string>{}) << what;
      for (const Settings::FlushFailure& failure : told) {
        EXPECT_TRUE(failure.keptAs.empty()) << what << ": " << failure.line;
      }
      told.clear();
    }
    EXPECT_GT(skip, 3) << "a save and its copy make calls of every kind";
  }
  const Settings::Values expected = settings.values();
  settings.reset();
  Settings onDisk;
  onDisk.open(file);
  EXPECT_EQ(onDisk.values(), expected);
}

// A burst of failing calls from each call of a start and of its saves on may last over the saves
// that are retried: of reads, of the store's alone while a fresh store could be written, of
// writes, which leave a hot journal that the next open must roll back, and of the journal's
// deletes. The store, never read wrong while the disk answered, is never set aside.
TEST_F(FailingDiskTest, ABurstOfFailingReadsInPlaySetsNothingAside) {
  const std::string journal = file.string() + "-journal";
  const auto storeAlone = [&](const std::string& path) {
    return path == file.string() || path == journal;
  };
  struct Case {
    const char* what;
    failing::Call call;
    failing::Which which;
    int burst;
  };
  const Case cases[] = {
      {"reads", failing::Call::kRead, failing::within(folder.path().string()), 12},
      {"the store's reads", failing::Call::kRead, storeAlone, 12},
      {"writes", failing::Call::kWrite, failing::within(folder.path().string()), 4},
      {"writes", failing::Call::kWrite, failing::within(folder.path().string()), 12},
      {"deletes of the journal", failing::Call::kUnlink, failing::exactly(journal), 3},
  };
  int round = 0;
  for (const Case& each : cases) {
    bool reached = true;
    int skip = 0;
    for (; reached; ++skip) {
      const std::string what = fmt::format("a burst of {} {} from {}", each.burst, each.what, skip);
      Settings settings;
      std::vector<Settings::FlushFailure> told;
      {
        const failing::Armed armed(each.call, each.which, skip, each.burst, EIO);
        try {
          settings.open(file);
        } catch (const std::runtime_error&) {
          reached = true;
          continue;
        }
        settings.setFlushFailedHandler(
            [&](const Settings::FlushFailure& failure) { told.push_back(failure); });
        for (int retry = 0; retry < 3; ++retry) {
          settings.setString("base", fmt::format(R"({{"gold":{}}})", ++round));
          settings.flush();
          settings.waitForWrites();
        }
        settings.poll();
        reached = failing::failed(each.call) > 0;
      }
      ASSERT_TRUE(settings.flush()) << what;
      settings.waitForWrites();
      settings.poll();
      ASSERT_EQ(strays(), std::vector<std::string>{}) << what;
      for (const Settings::FlushFailure& failure : told) {
        EXPECT_TRUE(failure.keptAs.empty()) << what << ": " << failure.line;
        EXPECT_EQ(failure.cause, Settings::FlushFailure::Cause::kDiskFault)
            << what << ": " << failure.line;
      }
      whole = settings.values();
      settings.reset();
      Settings onDisk;
      onDisk.open(file);
      ASSERT_EQ(onDisk.values(), whole) << what;
      EXPECT_FALSE(onDisk.rescue()) << what;
    }
    EXPECT_GT(skip, 3) << each.what << ": a start and its saves make calls of every kind";
  }
}

// The six copies apart, each of a flush made so long before the next that every one of them moves
// on at that flush, with the store of the last; kept as bytes, to be put back for each case.
class CopyReadFaultTest : public testing::Test {
 protected:
  static constexpr std::int64_t kNow = 1'800'000'000;

  CopyReadFaultTest() {
    Clock::setSource([this] { return static_cast<double>(now); });
    const std::pair<std::string_view, std::int64_t> ages[] = {
        {"day", 40 * 3600},     {"next-day", 25 * 3600}, {"hour", 100 * 60},
        {"next-hour", 70 * 60}, {"previous", 3 * 60},    {"last", 60}};
    Settings settings;
    settings.open(file);
    for (const auto& [which, age] : ages) {
      now = kNow - age;
      settings.setString("made", std::string(which));
      EXPECT_TRUE(settings.flush());
      settings.waitForWrites();
      sound[copy(which)] = *readFile(copy("last"));
    }
    settings.reset();
    sound[file] = *readFile(file);
    now = kNow;
  }
  ~CopyReadFaultTest() override { Clock::setSource(nullptr); }

  std::filesystem::path copy(std::string_view which) const {
    return Settings::copyPath(file, which);
  }
  void putBack() const {
    for (const auto& [path, bytes] : sound) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
  }
  std::string madeIn(std::string_view which) const {
    return SettingsFile::readCopy(copy(which)).values.at("made");
  }

  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  std::int64_t now = kNow;
  std::map<std::filesystem::path, std::string> sound;
};

// A copy whose reads fail while the store is copied is unknown, not gone: the rotation neither
// renames another copy over it nor moves it, and once it reads again the copies go on.
TEST_F(CopyReadFaultTest, ACopyThatCouldNotBeReadIsNeitherMovedNorMovedOver) {
  for (const std::string_view which : Settings::kCopies) {
    SCOPED_TRACE(which);
    putBack();
    Settings settings;
    settings.open(file);
    settings.setString("made", "now");
    {
      const failing::Armed armed(failing::Call::kRead, failing::exactly(copy(which).string()), 0,
                                 1000, EIO);
      ASSERT_TRUE(settings.flush());
      settings.waitForWrites();
      ASSERT_GT(failing::failed(failing::Call::kRead), 0);
    }
    EXPECT_TRUE(readFile(copy(which)) == sound.at(copy(which))) << "the copy is not as it was";
    now += 60;
    settings.setString("made", "after");
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    EXPECT_EQ(madeIn("last"), "after");
    settings.reset();
    now = kNow;
  }
}

// A town deleted by no choice of the player's, while the last copy's read fails once: the copy is
// not taken for one that holds no town, and stays.
TEST_F(CopyReadFaultTest, ALastCopyThatCouldNotBeReadIsNotTakenForOneWithoutATown) {
  Settings settings;
  settings.setTownCount(
      [](const Settings::Values& values) { return static_cast<int>(values.contains("base")); });
  settings.open(file);
  settings.setString("base", "{}");
  ASSERT_TRUE(settings.flush());
  settings.reset();
  settings.open(file);
  settings.remove("base");
  {
    const failing::Armed armed(failing::Call::kRead, failing::exactly(copy("last").string()), 0, 1,
                               EIO);
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    ASSERT_EQ(failing::failed(failing::Call::kRead), 1);
  }
  settings.setString("made", "after");
  ASSERT_TRUE(settings.flush());
  settings.waitForWrites();
  EXPECT_TRUE(SettingsFile::readCopy(copy("last")).values.contains("base"));
  settings.reset();
}

// The copies set aside at a delete whose time could not be read have an age all the same: they
// are not dropped as if they had none.
TEST_F(CopyReadFaultTest, ADeletedTownWhoseTimeCouldNotBeReadIsKept) {
  Settings settings;
  settings.setTownCount(
      [](const Settings::Values& values) { return static_cast<int>(values.contains("base")); });
  settings.open(file);
  const auto playAndDelete = [&](int town) {
    settings.setString("base", fmt::format(R"({{"town":{}}})", town));
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    now += 60;
    settings.startAfresh();
    settings.remove("base");
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    now += 60;
  };
  for (int town = 1; town <= 4; ++town) playAndDelete(town);
  const std::filesystem::path first = copy("last").string() + ".deleted-1";
  ASSERT_TRUE(std::filesystem::exists(first));
  {
    const failing::Armed armed(
        failing::Call::kRead,
        [](const std::string& path) { return path.find(".deleted-1") != std::string::npos; }, 0,
        1000, EIO);
    playAndDelete(5);
    ASSERT_GT(failing::failed(failing::Call::kRead), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(first));
  settings.reset();
}

TEST(FolderLockTest, AdmitsOneHolderAtATime) {
  const TempFolder folder;
  {
    const FolderLock first(folder / "new/data");
    EXPECT_THAT([&] { FolderLock second(folder / "new/data"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy")));
  }
  EXPECT_NO_THROW(FolderLock(folder / "new/data"));
  EXPECT_THROW(FolderLock(folder / "new/data/lock/inside-a-file"), std::runtime_error);
}

// The claim is the folder's own: a lock file deleted, or put back as a new one, frees nothing.
TEST(FolderLockTest, DeletingTheLockFileFreesNothing) {
  const TempFolder folder;
  const FolderLock first(folder.path());
  std::filesystem::remove(folder / "lock");
  EXPECT_THROW(FolderLock{folder.path()}, FolderLock::Taken);
  EXPECT_THROW(FolderLock{folder.path()}, FolderLock::Taken) << "with a new lock file";
}

// A disk that fails the folder's own opening is a folder that cannot be written, and says why: it
// is not another copy of the game, which the player would go looking for in vain.
TEST(FolderLockTest, AFolderThatFailsToOpenIsNotTakenForOneInUse) {
  const TempFolder folder;
  const failing::Armed armed(failing::Call::kOpen, failing::exactly(folder.path().string()), 0, 1,
                             EIO);
  std::string told;
  try {
    const FolderLock lock(folder.path());
  } catch (const FolderLock::Unwritable& unwritable) {
    told = unwritable.reason;
  } catch (const FolderLock::Taken& taken) {
    told = std::string("taken: ") + taken.what();
  }
  EXPECT_EQ(failing::failed(failing::Call::kOpen), 1);
  EXPECT_EQ(told, std::error_code(EIO, std::generic_category()).message());
}

// A data folder that is a link to nothing, as to a disk not mounted, says where it points: the
// system's "File exists" sent the player looking for a file. Nothing is made where it points.
TEST(FolderLockTest, AFolderThatIsALinkToNothingSaysWhereItPoints) {
  const TempFolder folder;
  std::filesystem::create_directory_symlink(folder / "disk/saves", folder / "data");
  std::string told;
  try {
    const FolderLock lock(folder / "data");
  } catch (const FolderLock::Unwritable& unwritable) {
    told = unwritable.reason;
  }
  EXPECT_THAT(told, testing::HasSubstr((folder / "disk/saves").string()));
  EXPECT_THAT(told, testing::HasSubstr("not there"));
  EXPECT_FALSE(std::filesystem::exists(folder / "disk"));
}

// A town whose first save is on disk in `place`, with `moved` beside it for the folder to go to.
struct TownInAFolder {
  TempFolder folder;
  std::filesystem::path place = folder / "data";
  std::filesystem::path moved = folder / "moved";
  Settings settings;
  TownInAFolder() {
    std::filesystem::create_directories(place);
    settings.open(place / "settings.db");
    settings.setString("base", "first");
    EXPECT_TRUE(settings.flush());
    settings.waitForWrites();
  }
};

// The town's store in the folder it was moved to starts with these values and nothing to mend.
void expectTheTownWholeIn(const std::filesystem::path& folder,
                          const std::map<std::string, std::string>& values) {
  Settings again;
  again.open(folder / "settings.db");
  for (const auto& [key, value] : values) EXPECT_EQ(again.getString(key), value) << key;
  EXPECT_FALSE(again.rescue());
  again.reset();
}

// A player who renames the data folder while the game runs, and starts another game, which makes
// the folder again in its old place: the running game's saves, their journal and their copies
// follow the folder it has, and nothing of its goes into the new one.
TEST(FolderMovedTest, TheSavesFollowTheFolderWhereverItWasMoved) {
  TownInAFolder town;
  auto& [folder, place, moved, settings] = town;
  std::filesystem::rename(place, moved);
  std::filesystem::create_directories(place);
  for (int hero = 1; hero <= 3; ++hero) {
    settings.setString(fmt::format("hero{}", hero), "{}");
    EXPECT_TRUE(settings.flush()) << hero;
    settings.waitForWrites();
  }
  settings.reset();
  EXPECT_TRUE(std::filesystem::is_empty(place));
  expectTheTownWholeIn(moved, {{"base", "first"}, {"hero3", "{}"}});
  EXPECT_TRUE(std::filesystem::exists(Settings::copyPath(moved / "settings.db", "last")));
}

// The folder moved and a link to another folder put in its place while a save is under way, after
// the save looked where its folder is and before its journal is opened: the journal, and a store
// made again, go into the folder held since the start, and the other folder gets nothing.
TEST(FolderMovedTest, AFolderSwappedForALinkDuringASaveGetsNothingWrittenThrough) {
  TownInAFolder town;
  auto& [folder, place, moved, settings] = town;
  const std::filesystem::path elsewhere = folder / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  bool swapped = false;
  {
    const failing::BeforeOpen swap(
        [](const std::string& path) { return path.ends_with("settings.db-journal"); },
        [&] {
          std::filesystem::rename(place, moved);
          std::filesystem::create_directory_symlink(elsewhere, place);
          swapped = true;
        });
    settings.setString("hero", "{}");
    settings.flush();
    settings.waitForWrites();
    ASSERT_TRUE(swapped);
    EXPECT_EQ(std::filesystem::path(swap.openedAs()).parent_path(), moved);
  }
  settings.setString("hero2", "{}");
  EXPECT_TRUE(settings.flush());
  settings.waitForWrites();
  settings.reset();
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  expectTheTownWholeIn(moved, {{"base", "first"}, {"hero", "{}"}, {"hero2", "{}"}});
}

// The folder moved and a link to another town's folder put in its place while the copies are
// rotated, or while a store that can no longer be written is made again: the copies and the store
// are renamed, set aside and synced in the folder held since the start, and the other town's
// files are left as they were.
TEST(FolderMovedTest, AFolderSwappedForALinkDuringACopyOrAStoreMadeAgainGetsNothingRenamedThere) {
  struct Case {
    const char* during;
    // The file whose open the swap comes just before.
    const char* before;
    bool storeMadeAgain;
  };
  const Case cases[] = {
      {"the copies' rotation", "/settings.previous.db", false},
      {"the store made again", "/settings.db.fresh-journal", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.during);
    TownInAFolder town;
    auto& [folder, place, moved, settings] = town;
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    {
      Settings other;
      other.open(elsewhere / "settings.db");
      for (int flush = 1; flush <= 3; ++flush) {
        other.setString("base", fmt::format("another town {}", flush));
        ASSERT_TRUE(other.flush());
        other.waitForWrites();
      }
      other.reset();
    }
    std::map<std::string, std::string> theirs;
    for (const auto& entry : std::filesystem::directory_iterator(elsewhere)) {
      theirs.emplace(entry.path().filename().string(), *readFile(entry.path()));
    }
    settings.setString("hero", "{}");
    ASSERT_TRUE(settings.flush());
    settings.waitForWrites();
    if (each.storeMadeAgain) {
      ASSERT_TRUE(breakTheIndexOfKeys(place / "settings.db",
                                      "INSERT INTO settings VALUES('base', 'x') ON CONFLICT DO "
                                      "UPDATE SET value = 'y'"));
    }
    bool swapped = false;
    {
      const failing::BeforeOpen swap(
          [&](const std::string& path) { return path.ends_with(each.before); },
          [&] {
            std::filesystem::rename(place, moved);
            std::filesystem::create_directory_symlink(elsewhere, place);
            swapped = true;
          });
      settings.setString("base", "second");
      settings.flush();
      settings.waitForWrites();
      ASSERT_TRUE(swapped);
    }
    settings.setString("hero2", "{}");
    EXPECT_TRUE(settings.flush());
    settings.waitForWrites();
    settings.reset();
    std::map<std::string, std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(elsewhere)) {
      after.emplace(entry.path().filename().string(), *readFile(entry.path()));
    }
    EXPECT_TRUE(after == theirs) << "the other town's folder was changed";
    EXPECT_EQ(SettingsFile::readCopy(Settings::copyPath(moved / "settings.db", "last"))
                  .values.at("hero2"),
              "{}");
    Settings again;
    again.open(moved / "settings.db");
    EXPECT_EQ(again.getString("base"), "second");
    EXPECT_EQ(again.getString("hero2"), "{}");
    again.reset();
  }
}

namespace {

// Another town's store, saved once, as a player's file put in this one's place would be.
void writeAnotherTown(const std::filesystem::path& file) {
  Settings other;
  other.open(file);
  other.setString("base", "another town");
  ASSERT_TRUE(other.flush());
  other.reset();
}

// This town's store opened at `file`, every failed save it tells kept in `told`.
void openOurs(Settings& settings, const std::filesystem::path& file,
              std::vector<Settings::FlushFailure>& told) {
  settings.setFlushFailedHandler(
      [&told](const Settings::FlushFailure& failure) { told.push_back(failure); });
  settings.open(file);
  settings.setString("base", "ours");
}

// The next start reads the store at `file` as the game held it, with nothing to rescue.
void expectTheNextStartToFindItWhole(const std::filesystem::path& file,
                                     const Settings::Values& whole, std::string_view what) {
  Settings again;
  again.open(file);
  EXPECT_EQ(again.values(), whole) << what;
  EXPECT_FALSE(again.rescue()) << what;
  again.reset();
}

}  // namespace

// The store deleted, or another file renamed into its place, while the game runs: SQLite refuses
// to write a file that is no longer in its place, so the town is written whole where it belongs,
// what lay there kept apart, and nothing played since is lost.
TEST(StoreGoneTest, AStoreDeletedOrReplacedWhileTheGameRunsIsWrittenAgainWhole) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  const std::filesystem::path stranger = folder / "stranger.db";
  ASSERT_NO_FATAL_FAILURE(writeAnotherTown(stranger));
  struct Case {
    const char* damage;
    std::function<void()> done;
    // Whether the player hears of a file set aside.
    bool keptApart;
  };
  const Case cases[] = {
      {"deleted", [&] { std::filesystem::remove(file); }, false},
      {"another file renamed into its place",
       [&] {
         std::filesystem::copy_file(stranger, folder / "in.db");
         std::filesystem::rename(folder / "in.db", file);
       },
       true},
  };
  for (const Case& each : cases) {
    for (const std::string_view which : {"", "last", "previous"}) {
      std::filesystem::remove(which.empty() ? file : Settings::copyPath(file, which));
    }
    Settings settings;
    std::vector<Settings::FlushFailure> told;
    openOurs(settings, file, told);
    for (int hero = 1; hero <= 20; ++hero) settings.setString(fmt::format("hero{}", hero), "{}");
    ASSERT_TRUE(settings.flush()) << each.damage;
    settings.waitForWrites();
    each.done();
    settings.setString("hero21", "{}");
    EXPECT_TRUE(settings.flush()) << each.damage;
    settings.setString("hero22", "{}");
    EXPECT_TRUE(settings.flush()) << each.damage;
    settings.settle();
    const Settings::Values whole = settings.values();
    EXPECT_EQ(told.size(), each.keptApart ? 1U : 0U) << each.damage;
    if (each.keptApart && !told.empty()) {
      EXPECT_EQ(*readFile(told[0].keptAs), *readFile(stranger)) << each.damage;
    }
    settings.reset();
    expectTheNextStartToFindItWhole(file, whole, each.damage);
  }
}

// Another town's store put in this one's place, and the store then not made again for a fresh
// file's write, sync or open that failed: the player hears the cause, never the damaged store's
// words, and once the fault has passed the other town's file is set aside as it is and this town
// made again; it is never opened and written into.
TEST(StoreGoneTest, AStoreNotMadeAgainIsToldByItsCauseAndTheFileInItsPlaceIsNeverWritten) {
  using Cause = Settings::FlushFailure::Cause;
  struct Case {
    const char* what;
    failing::Call call;
    int error;
    Cause told;
  };
  const Case cases[] = {
      {"a write that failed", failing::Call::kWrite, EIO, Cause::kDiskFault},
      {"a write on a full disk", failing::Call::kWrite, ENOSPC, Cause::kDiskFull},
      {"a sync that failed", failing::Call::kSync, EIO, Cause::kDiskFault},
      {"an open refused", failing::Call::kOpen, EACCES, Cause::kReadOnly},
  };
  for (const Case& each : cases) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "settings.db";
    const std::filesystem::path stranger = folder / "stranger.db";
    ASSERT_NO_FATAL_FAILURE(writeAnotherTown(stranger));
    const std::string strangers = *readFile(stranger);
    Settings settings;
    std::vector<Settings::FlushFailure> told;
    openOurs(settings, file, told);
    ASSERT_TRUE(settings.flush()) << each.what;
    settings.waitForWrites();
    std::filesystem::copy_file(stranger, folder / "in.db");
    std::filesystem::rename(folder / "in.db", file);
    settings.setString("hero1", "{}");
    {
      const std::string fresh = file.string() + ".fresh";
      const failing::Armed armed(
          each.call, [&](const std::string& path) { return path.starts_with(fresh); }, 0, 1000,
          each.error);
      EXPECT_FALSE(settings.flush()) << each.what;
      settings.settle();
      ASSERT_GT(failing::failed(each.call), 0) << each.what;
    }
    ASSERT_EQ(told.size(), 1U) << each.what;
    EXPECT_EQ(told[0].cause, each.told) << each.what << ": " << told[0].line;
    EXPECT_TRUE(told[0].keptAs.empty()) << each.what;
    settings.setString("hero2", "{}");
    EXPECT_TRUE(settings.flush()) << each.what;
    settings.settle();
    const Settings::Values whole = settings.values();
    const std::filesystem::path keptAs = told.size() == 2 ? told[1].keptAs : "";
    EXPECT_FALSE(keptAs.empty()) << each.what << ": written into the other town's file";
    EXPECT_TRUE(readFile(keptAs) == strangers) << each.what << ": the other town's file changed";
    settings.reset();
    expectTheNextStartToFindItWhole(file, whole, each.what);
  }
}

}  // namespace
}  // namespace engine
