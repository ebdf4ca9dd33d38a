#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"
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
  settings.setFlushFailedHandler([&](const std::string&) { ++warnings; });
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
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Another program holds the file locked past the store's patience: the save is written while
// the frames go on, fails, is told of between frames and goes with the next flush.
TEST_F(SettingsTest, ASaveInTheBackgroundNeitherWaitsNorFailsSilently) {
  settings.setInt("gold", 1);
  ASSERT_TRUE(settings.flush());
  std::vector<std::string> warnings;
  settings.setFlushFailedHandler([&](const std::string& why) { warnings.push_back(why); });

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

  tamper(file, R"(UPDATE settings SET value = '{"3":{"0":3}' WHERE key = 'ids')");
  settings.open(file);
  EXPECT_EQ(settings.getString("ids"), R"({"3":{"0":3})");
  EXPECT_EQ(settings.lastGood("ids"), R"({"3":{"0":3}})");
  EXPECT_EQ(settings.lastGood("gone"), std::nullopt);
  EXPECT_EQ(settings.lastGood("unflushed"), "1");

  // A store written before there were copies gets them at its next opening.
  settings.reset();
  tamper(file, "DROP TABLE lastgood");
  settings.open(file);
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
    settings.setFlushFailedHandler([&](const std::string& why) { reason = why; });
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

TEST_F(SettingsTest, WhatCanStillBeReadOfADamagedStoreIsTakenOver) {
  constexpr int kKeys = 3000;
  for (int key = 0; key < kKeys; ++key) {
    settings.setString(fmt::format("key{:04}", key), std::string(200, 'a' + key % 26));
  }
  ASSERT_TRUE(settings.flush());
  settings.reset();
  const std::string sound = *readFile(file);
  const std::size_t middle = sound.size() / 4096 / 2 * 4096;
  // Rubbish over one page in the middle, and a file cut short there.
  std::string scrambled = sound;
  for (std::size_t i = middle; i < middle + 4096; ++i) scrambled[i] = static_cast<char>(i * 31);
  const std::pair<std::string, int> damages[] = {{scrambled, kKeys * 9 / 10},
                                                 {sound.substr(0, middle), kKeys / 3}};
  int number = 0;
  for (const auto& [bytes, least] : damages) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    settings.open(file);
    ASSERT_TRUE(settings.rescue());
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

}  // namespace
}  // namespace engine
