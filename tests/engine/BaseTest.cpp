#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <future>
#include <limits>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "tests/engine/FailingCalls.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::FloatEq;

TEST(Events, AListenerThatRemovesItselfKeepsItsCapturesAndIsGoneAtOnce) {
  Events events;
  std::string seen;
  events.listen("", [&, kept = std::string(40, 'x')](const EventData& data) {
    events.removeAll("");
    EXPECT_FALSE(events.hasListener(""));
    seen = kept + data.text;
  });
  events.listen("", [](const EventData&) { FAIL() << "removed before its turn"; });
  events.post("", "!");
  EXPECT_THAT(seen, EndsWith("xxx!"));
}

TEST(Events, NestAndSkipListenersAddedDuringTheDelivery) {
  Events events;
  std::vector<int> order;
  events.listen("inner", [&](const EventData& data) { order.push_back(data.number); });
  events.listen("outer", [&](const EventData&) {
    events.listen("outer", [&](const EventData&) { order.push_back(99); });
    events.post("inner", -1);
    order.push_back(2);
  });
  events.post("outer");
  EXPECT_THAT(order, ElementsAre(-1, 2));
}

TEST(Scheduler, KeysByOwnerAndNameAndDoesNotReplayMissedRuns) {
  Scheduler scheduler;
  int first = 0, second = 0;
  std::vector<float> runs;
  scheduler.schedule(&first, "Error", 1, [&](float) { FAIL() << "replaced"; });
  scheduler.schedule(&first, "Error", 1, [&](float dt) { runs.push_back(dt); });
  scheduler.schedule(&second, "Error", 1, [&](float) {
    ++second;
    scheduler.unschedule(&second, "Error");
  });
  for (const float dt : {0.5f, 0.5f, 5.f, 0.5f}) scheduler.advance(dt);
  EXPECT_THAT(runs, ElementsAre(FloatEq(1.f), FloatEq(5.f)));
  EXPECT_EQ(second, 1);
}

TEST(Scheduler, AOneShotMayScheduleItsOwnNameAgain) {
  Scheduler scheduler;
  int runs = 0;
  std::function<void(float)> again = [&](float) {
    if (++runs < 3) scheduler.scheduleOnce(&runs, "again", 0, again);
  };
  scheduler.scheduleOnce(&runs, "again", 0, again);
  for (int frame = 1; frame <= 5; ++frame) {
    scheduler.advance(0.1f);
    EXPECT_EQ(runs, std::min(frame, 3));
  }
}

TEST(Random, WholeRangesAreClosedAndRealRangesHalfOpen) {
  Random random(7);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.range(-1, 2));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
  random.setSource([] { return 1 - 1e-12; });
  EXPECT_LT(random.real(0.f, 1.f), 1.f);
  EXPECT_EQ(random.range(INT_MIN, INT_MIN + 9), INT_MIN + 9);
}

TEST(Files, TheFirstFolderWinsAndANewListIsSearchedAfresh) {
  const TempFolder root;
  for (const char* folder : {"en", "ch"}) {
    std::filesystem::create_directory(root.path() / folder);
    std::ofstream(root.path() / folder / "logo.png") << folder;
  }
  Files files;
  files.setRoots({root.path()});
  files.setSearchPaths({"absent", "en", "ch"});
  EXPECT_EQ(files.read("logo.png"), "en");
  EXPECT_FALSE(files.exists("Logo.png"));
  files.setSearchPaths({"ch"});
  EXPECT_EQ(files.read("logo.png"), "ch");
  EXPECT_THAT(files.resolve("en/logo.png"), EndsWith("en/logo.png"));
}

// A read of a game file that fails for a moment, at its start or partway: one failed read of a
// style sheet at the start was taken for its end, and the screens of its templates had no buttons
// until the game closed. A disk that goes on failing gives no file, never the part that was read.
TEST(Files, AReadThatFailsForAMomentIsTriedAgainAndOneThatGoesOnFailingGivesNothing) {
  const TempFolder root;
  std::string bytes(200'000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
  std::ofstream(root / "sheet.xml", std::ios::binary) << bytes;
  const struct {
    int skip;
    int count;
    int error;
    bool whole;
  } cases[] = {
      {0, 1, EIO, true},   {0, 3, EIO, true},   {1, 1, EIO, true},     {2, 2, ENOSPC, true},
      {0, 1, EINTR, true}, {1, 4, EINTR, true}, {0, 1000, EIO, false}, {1, 1000, EIO, false},
  };
  for (const auto& [skip, count, error, whole] : cases) {
    const failing::Armed armed(failing::Call::kRead, failing::exactly(root / "sheet.xml"), skip,
                               count, error);
    const std::optional<std::string> read = readFile(root / "sheet.xml");
    const std::string what = fmt::format("{} failed from read {}", count, skip);
    EXPECT_GT(failing::failed(failing::Call::kRead), 0) << what;
    // Compared whole, and told by size: the bytes would fill the log.
    EXPECT_TRUE(whole ? read == bytes : !read)
        << what << ": " << (read ? fmt::format("{} bytes", read->size()) : "nothing");
  }
  EXPECT_EQ(readFile(root / "absent.xml"), std::nullopt);
}

// One failed open of the layouts' folder at the start, or of the styles', left the game without
// any layout or style sheet until it closed: a folder that fails to open for a moment is listed
// again. One that goes on failing lists nothing.
TEST(Files, AFolderThatFailsToOpenForAMomentIsListedAgain) {
  const TempFolder root;
  std::filesystem::create_directories(root / "layouts" / "town");
  std::ofstream(root / "layouts" / "Login.ccbi") << "<Login/>";
  std::ofstream(root / "layouts" / "town" / "MainTown.ccbi") << "<MainTown/>";
  Files files;
  files.setRoots({root.path()});
  const struct {
    std::filesystem::path folder;
    int count;
    std::size_t listed;
  } cases[] = {
      {"layouts", 1, 2},
      {"layouts", 4, 2},
      {"layouts", 1000, 0},
  };
  for (const auto& [folder, count, listed] : cases) {
    const failing::Armed armed(failing::Call::kOpen, failing::exactly(root / folder), 0, count,
                               EIO);
    const std::vector<std::filesystem::path> paths = files.list("layouts", ".ccbi");
    const std::string what = fmt::format("{} failed to open {} times", folder.string(), count);
    EXPECT_GT(failing::failed(failing::Call::kOpen), 0) << what;
    EXPECT_EQ(paths.size(), listed) << what;
  }
}

// What lies in a game file's place and is not a regular file gives no file, at once: a FIFO as a
// style sheet, a caption file or a layout held the start for good (its open waits for a writer),
// and a link to /dev/zero was read until the memory ran out. A link to a file is followed, as a
// packaged game's links into a shared folder must be.
TEST(Files, WhatIsNotARegularFileInAGameFilesPlaceGivesNothingAndNeverBlocks) {
  const TempFolder root;
  const TempFolder outside;
  std::ofstream(outside / "sheet.xml") << "<Styles/>";
  ASSERT_EQ(::mkfifo((root / "fifo.xml").c_str(), 0600), 0);
  std::filesystem::create_symlink(root / "fifo.xml", root / "link-to-fifo.xml");
  std::filesystem::create_directories(root / "folder.xml" / "inside");
  std::filesystem::create_symlink(outside / "sheet.xml", root / "link-to-file.xml");
  std::filesystem::create_symlink(root / "self.xml", root / "self.xml");
  const struct {
    const char* name;
    std::optional<std::string> bytes;
  } cases[] = {
      {"fifo.xml", std::nullopt}, {"link-to-fifo.xml", std::nullopt}, {"folder.xml", std::nullopt},
      {"self.xml", std::nullopt}, {"link-to-file.xml", "<Styles/>"},
  };
  for (const auto& [name, bytes] : cases) {
    std::promise<std::optional<std::string>> promise;
    std::future<std::optional<std::string>> read = promise.get_future();
    std::thread reader([&promise, path = root / name] { promise.set_value(readFile(path)); });
    const bool ended = read.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // A reader held in its open is let go by a writer, so that the test fails rather than hangs.
    if (!ended) ::close(::open((root / "fifo.xml").c_str(), O_WRONLY | O_NONBLOCK));
    reader.join();
    EXPECT_TRUE(ended) << name << " held its reader";
    EXPECT_EQ(read.get(), bytes) << name;
  }
}

// A clock set out past what 64 bits hold, or broken, reads as the nearest end: a conversion of
// such a double is undefined, and wrapped around to the far past.
TEST(Clock, WholeSecondsStopAtTheEndsOf64Bits) {
  using Limits = std::numeric_limits<std::int64_t>;
  const struct {
    double now;
    std::int64_t seconds;
  } cases[] = {
      {0, 0},
      {2'147'483'648.75, 2'147'483'648},
      {-1.5, -1},
      {0x1p62, std::int64_t{1} << 62},
      {0x1p63, Limits::max()},
      {1e300, Limits::max()},
      {HUGE_VAL, Limits::max()},
      {-0x1p63, Limits::min()},
      {-1e300, Limits::min()},
      {std::nan(""), 0},
  };
  for (const auto& [now, seconds] : cases) {
    Clock::setSource([now] { return now; });
    EXPECT_EQ(Clock::seconds(), seconds) << now;
  }
  Clock::setSource(nullptr);
}
