#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/storage/SetAside.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsFile.h"
#include "tests/support/NotAFile.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A town of two flushes, with its copies and its identity, beside another folder's town and a
// plain file outside both: what lies outside the town's folder must never change.
class NotAFileTest : public testing::Test {
 protected:
  NotAFileTest() {
    fs::create_directories(town);
    fs::create_directories(other);
    {
      Settings another;
      another.open(other / "settings.db");
      another.setString("base", "another town");
      another.setString("gold", "999");
      EXPECT_TRUE(another.flush());
      another.reset();
    }
    std::ofstream(outside) << "a file of the player's";
    Settings settings;
    settings.open(store);
    settings.setString("base", "ours");
    for (int hero = 1; hero <= 20; ++hero) settings.setString(fmt::format("hero{}", hero), "{}");
    EXPECT_TRUE(settings.flush());
    settings.setString("gold", "5");
    EXPECT_TRUE(settings.flush());
    settings.waitForWrites();
    expected = settings.values();
    settings.reset();
    for (const auto& entry : fs::directory_iterator(town)) {
      sound.emplace(entry.path(), bytesOf(entry.path()));
    }
    outsideBefore = outsideBytes();
  }

  void putBack() {
    for (const auto& entry : fs::directory_iterator(town)) fs::remove_all(entry.path());
    for (const auto& [path, bytes] : sound) std::ofstream(path, std::ios::binary) << bytes;
  }

  // A hash of each file outside the town's folder, so that a change is told in a line.
  std::map<fs::path, std::size_t> outsideBytes() const {
    std::map<fs::path, std::size_t> bytes;
    for (const auto& entry : fs::recursive_directory_iterator(other)) {
      bytes.emplace(entry.path(), std::hash<std::string>()(bytesOf(entry.path())));
    }
    for (const fs::path& file : {outside, nowhere}) {
      bytes.emplace(file, std::hash<std::string>()(bytesOf(file)));
    }
    return bytes;
  }

  // Whatever was set aside keeps its kind: a link still points where it pointed.
  void expectSetAside(const fs::path& place, NotAFile kind, const std::string& what) const {
    const fs::path aside = place.string() + ".not-a-file-1";
    const fs::file_status status = fs::symlink_status(aside);
    switch (kind) {
      case NotAFile::kLinkToOther:
      case NotAFile::kLinkToNowhere: EXPECT_TRUE(fs::is_symlink(status)) << what; break;
      case NotAFile::kFifo: EXPECT_TRUE(fs::is_fifo(status)) << what; break;
      case NotAFile::kFolder: EXPECT_TRUE(fs::is_directory(status)) << what; break;
      case NotAFile::kDevice: EXPECT_TRUE(fs::is_character_file(status)) << what; break;
    }
  }

  // What a link to another folder's file points to, for each file of the town's.
  fs::path otherFor(const fs::path& place) const {
    return place == store ? other / "settings.db" : outside;
  }

  TempFolder folder;
  const fs::path town = folder / "town";
  const fs::path other = folder / "other";
  const fs::path outside = folder / "outside.txt";
  const fs::path nowhere = folder / "nowhere.db";
  const fs::path store = town / "settings.db";
  Settings::Values expected;
  std::map<fs::path, std::string> sound;
  std::map<fs::path, std::size_t> outsideBefore;
};

// Anything but a regular file in the place of a file of the folder at a start is set aside as it
// is, the start ends, the town comes back whole from its own files, and nothing outside changes.
TEST_F(NotAFileTest, AtAStartWhatIsNotAFileIsSetAsideAndTheTownComesBack) {
  const fs::path places[] = {store,
                             Settings::copyPath(store, "last"),
                             Settings::copyPath(store, "previous"),
                             Settings::townPath(store),
                             Settings::unsavedPath(store),
                             fs::path(store.string() + "-journal")};
  for (const fs::path& place : places) {
    for (const NotAFile kind : kEveryNotAFile) {
      const std::string what = fmt::format("{} as {}", describe(kind), place.filename().string());
      putBack();
      if (!putInPlace(kind, place, otherFor(place), nowhere)) continue;
      Settings settings;
      endsWithin(
          town, 10s, [&] { settings.open(store); }, what);
      EXPECT_EQ(settings.values(), expected) << what;
      settings.setString("hero21", "{}");
      endsWithin(
          town, 10s, [&] { EXPECT_TRUE(settings.flush()) << what; }, what);
      settings.waitForWrites();
      Settings::Values played = settings.values();
      settings.reset();
      EXPECT_EQ(outsideBytes(), outsideBefore) << what;
      expectSetAside(place, kind, what);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Settings::copyPath(store, "last"))))
          << what;
      Settings again;
      endsWithin(
          town, 10s, [&] { again.open(store); }, what);
      EXPECT_EQ(again.values(), played) << what;
      EXPECT_FALSE(again.rescue()) << what;
      again.reset();
    }
  }
}

// The same while the game plays: every later save ends and reaches the disk, the copies go on,
// and nothing outside the folder changes.
TEST_F(NotAFileTest, InPlayWhatIsNotAFileIsSetAsideAndTheSavesGoOn) {
  const fs::path places[] = {store, Settings::copyPath(store, "last"),
                             Settings::copyPath(store, "previous"),
                             fs::path(store.string() + "-journal")};
  for (const fs::path& place : places) {
    for (const NotAFile kind : kEveryNotAFile) {
      const std::string what = fmt::format("{} as {}", describe(kind), place.filename().string());
      putBack();
      Settings settings;
      settings.open(store);
      if (!putInPlace(kind, place, otherFor(place), nowhere)) continue;
      for (int hero = 21; hero <= 23; ++hero) {
        settings.setString(fmt::format("hero{}", hero), "{}");
        endsWithin(
            town, 10s, [&] { EXPECT_TRUE(settings.flush()) << what; }, what);
        endsWithin(
            town, 10s, [&] { settings.waitForWrites(); }, what);
      }
      Settings::Values played = settings.values();
      settings.reset();
      EXPECT_EQ(outsideBytes(), outsideBefore) << what;
      const fs::path last = Settings::copyPath(store, "last");
      ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(last))) << what;
      EXPECT_EQ(SettingsFile::readCopy(last).values.count("hero23"), 1U) << what;
      Settings again;
      endsWithin(
          town, 10s, [&] { again.open(store); }, what);
      EXPECT_EQ(again.values(), played) << what;
      again.reset();
    }
  }
}

// A store that has another name besides, as a hard link from another folder leaves it, is its
// own file before it is written: the other name's bytes never change, whichever town they hold.
TEST_F(NotAFileTest, AStoreThatSharesItsBytesWithAnotherFolderIsMadeItsOwnFirst) {
  const fs::path backup = folder / "backup.db";
  struct Case {
    const char* what;
    fs::path shared;
    Settings::Values values;
  };
  putBack();
  fs::copy_file(store, backup);
  const Case cases[] = {
      {"another town's store", other / "settings.db", expected},
      {"a backup of the town's own store", backup, expected},
  };
  for (const Case& each : cases) {
    putBack();
    fs::remove(store);
    fs::create_hard_link(each.shared, store);
    const std::size_t before = std::hash<std::string>()(bytesOf(each.shared));
    Settings settings;
    settings.open(store);
    EXPECT_EQ(settings.values(), each.values) << each.what;
    settings.setString("hero21", "{}");
    EXPECT_TRUE(settings.flush()) << each.what;
    settings.waitForWrites();
    settings.reset();
    EXPECT_EQ(std::hash<std::string>()(bytesOf(each.shared)), before) << each.what;
    Settings again;
    again.open(store);
    EXPECT_EQ(again.getString("hero21"), "{}") << each.what;
    again.reset();
  }
}

// The store made again in play, while a folder lies where its fresh file is written: the folder
// is set aside, and the store still comes back whole in its place.
TEST_F(NotAFileTest, AStoreMadeAgainInPlayGoesRoundWhatLiesInItsFreshFilesPlace) {
  putBack();
  Settings settings;
  settings.open(store);
  const fs::path fresh = store.string() + ".fresh";
  ASSERT_TRUE(putInPlace(NotAFile::kFolder, fresh, outside, nowhere));
  fs::remove(store);
  fs::copy_file(other / "settings.db", store);
  settings.setString("hero21", "{}");
  EXPECT_TRUE(settings.flush());
  settings.waitForWrites();
  const Settings::Values played = settings.values();
  settings.reset();
  EXPECT_TRUE(fs::is_directory(fresh.string() + ".not-a-file-1"));
  Settings again;
  again.open(store);
  EXPECT_EQ(again.values(), played);
  again.reset();
}

// A link put in a file's place after the folder was looked at, and before SQLite opens the file:
// SQLite follows it on its own, so the open itself must refuse it, for the store and a copy alike.
TEST_F(NotAFileTest, ALinkPutInPlaceBetweenTheLookAndTheOpenIsRefused) {
  const fs::path link = town / "linked.db";
  fs::create_symlink(other / "settings.db", link);
  EXPECT_THROW(SettingsFile{link}, SettingsFile::Failure);
  EXPECT_THROW(SettingsFile::readCopy(link), std::runtime_error);
  EXPECT_EQ(SettingsFile::timeOfCopy(link).time, std::nullopt);
  EXPECT_TRUE(SettingsFile::rescue(link).values.empty());
  EXPECT_EQ(outsideBytes(), outsideBefore);
}

// What the bound on set-aside files removes goes as what it is, and in the folder alone: a link
// set aside long ago goes and what it points to stays, a folder stays while it holds anything,
// and a file not named as the game names what it sets aside, or one the player was told of at
// this start, is never touched.
TEST_F(NotAFileTest, WhatWasSetAsideLongAgoGoesAsWhatItIsAndNothingElseDoes) {
  putBack();
  const auto aside = [&](int number) {
    return fs::path(fmt::format("{}.not-a-file-{}", store.string(), number));
  };
  // Oldest first.
  fs::create_symlink(other / "settings.db", aside(1));
  fs::create_symlink(other, aside(2));
  fs::create_directory(aside(3));
  std::ofstream(aside(3) / "inside") << "a file in the folder";
  fs::create_directory(aside(4));
  for (int number = 5; number <= 12; ++number) {
    ASSERT_EQ(::mkfifo(aside(number).c_str(), 0600), 0);
    if (number == 6) std::ofstream(aside(6).string() + "-journal") << "its journal";
  }
  const std::vector<fs::path> strangers = {
      town / "settings.db.damaged-0", town / "settings.db.damaged-01",
      town / "settings.db.damaged-1x", town / "settings.db.deleted-1", town / "notes.txt"};
  for (const fs::path& file : strangers) std::ofstream(file) << "not the game's";
  const auto otherBefore = outsideBytes();

  dropOldSetAside(town, Clock::seconds() + 31 * 24 * 3600, {aside(5)});
  for (int number = 1; number <= 12; ++number) {
    const bool kept = number == 3 || number == 5 || number >= 10;
    EXPECT_EQ(fs::exists(fs::symlink_status(aside(number))), kept) << number;
  }
  EXPECT_FALSE(fs::exists(aside(6).string() + "-journal"));
  EXPECT_EQ(bytesOf(aside(3) / "inside"), "a file in the folder");
  for (const fs::path& file : strangers) EXPECT_EQ(bytesOf(file), "not the game's") << file;
  EXPECT_EQ(outsideBytes(), otherBefore);
  EXPECT_TRUE(fs::is_regular_file(other / "settings.db"));
}

}  // namespace
}  // namespace engine
