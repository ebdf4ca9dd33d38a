#include <gmock/gmock.h>
#include <signal.h>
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

TEST_F(SettingsTest, AKillLeavesAWholeFlush) {
  constexpr int kKeys = 100;
  const auto writeRound = [this](int round) {
    for (int key = 0; key < kKeys; ++key) {
      settings.setString(std::to_string(key), std::string(4000, 'a' + round % 26));
    }
    settings.flush();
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
    ASSERT_EQ(settings.values().size(), kKeys);
    for (const auto& [key, value] : settings.values()) ASSERT_EQ(value, settings.getString("0"));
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
