#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "Classes/UI/Guide/HoleStep.h"
#include "engine/base/Clock.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

// The fixture for tests that begin as a new player does, on a data folder that outlasts restarts.
class NewTownTest : public UiTest {
 protected:
  void FoundTown(drive::Driver::Options options = {}) {
    options.dataFolder = folder.path();
    Start(options);
    Play("until UIPrivacyStep0\ntap UIPrivacyStep0.OnCheck\ntap Login.OnStart");
    Play("until-no UIArchiveWaiting\ntap UIArchiveItem.OnArchive 1");
    Play("tap UINewArchive.OnRandomName\ntap UINewArchive.OnNewArchive");
    while (drive::isOpen("UIStory")) Play("tap UIStory.OnNextPage");
    Play("until UITown");
  }

  // Closes the game, and enters the town again after so many seconds.
  void QuitAndReturn(std::int64_t secondsAway = 10) {
    Play("quit");
    const std::int64_t then = engine::Clock::seconds() + secondsAway;
    Start({.dataFolder = folder.path(), .time = then});
    Play("until UIPrivacyStep0\ntap Login.OnStart\nuntil-no UIArchiveWaiting");
    Play("tap UIArchive.OnEnter\nuntil UITown");
  }

  static GuideStep* OpenStep() {
    GuideStep* step = nullptr;
    RunningScene()->walk([&step](Node& node) {
      if (!step) step = dynamic_cast<GuideStep*>(&node);
      return !step;
    });
    return step;
  }

  // Puts away the news of a mission's end, and its loot.
  void DismissMissionNews() {
    for (const char* news : {"UIMissonWin", "UIMissonFail"}) {
      if (drive::isOpen(news)) Play(fmt::format("wait 1\ntap {}.OnClick", news));
    }
    if (drive::isOpen("UIBoxDrop")) Play("wait 1\ntap 640 40");
  }

  // Does the one thing that the advisor asks for. Her first offer is accepted.
  void Obey() {
    DismissMissionNews();
    const GuideStep* step = OpenStep();
    if (!step) return Play("until-no UIZengSongHero0");
    const std::string_view name = step->className();
    if (const auto* pointing = dynamic_cast<const HoleStep*>(step)) {
      Play(fmt::format("tap {}.{}", name, pointing->Target() ? "mHole" : "mSpeech"));
    } else if (name == "UIGuideMissonStep4") {
      Play(fmt::format("tap {}.{}", name, step->SubStep() == 1 ? "OnNo" : "OnYes"));
    } else if (name == "UIGuideIntroStep4" && step->SubStep() == 4) {
      Play("tap UIGuideIntroStep4.mBtn\nuntil-no UIGuideIntroStep4");
    } else {
      Play("tap 640 100");
    }
  }

  // Follows the tutorial until that step opens or, without one, to its end.
  void ObeyUntil(const std::string& step = "") {
    for (int taps = 0; step.empty() ? InTutorial() : !drive::isOpen(step); ++taps) {
      if (taps == 100) throw drive::Failure("the tutorial is stuck before " + step);
      Obey();
    }
  }

  static bool InTutorial() { return OpenStep() || drive::isOpen("UIZengSongHero0"); }

  // tools/replay keeps what a play leaves on disk, to compare its saves with the record.
  void TearDown() override {
    UiTest::TearDown();
    if (const char* keep = std::getenv("BRACKENHOLT_KEEP_DATA")) {
      std::filesystem::copy(folder.path(), keep,
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::overwrite_existing);
    }
  }

  TempFolder folder;
};
