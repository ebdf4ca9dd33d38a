#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/Screen.h"
#include "engine/base/Files.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/PosePictures.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/support/DebugLines.h"
#include "tests/ui/WindowPixels.h"
#include "tools/drive/Driver.h"
#include "tools/drive/SceneQueries.h"

// The fixture for tests that set the game's state by code and then play it by taps. Any missing
// asset or binding error fails the test.
class UiTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartTime = 1'800'000'000;

  // Launches the game, or relaunches it; by default inside the middling town.
  void Start(drive::Driver::Options options = {.town = drive::Driver::Town::Mid}) {
    Stop();
    if (!options.time) options.time = kStartTime;
    // As in a process of its own: the pictures and figures an earlier launch read are not there
    // yet, for a test that sees what is read ahead; and the figures' poses are drawn as pictures
    // from the first frame, not left asleep by a screen an earlier test closed over the town, which
    // would have a window's first frame draw the walkers' parts and a fresh paint of that frame,
    // made after the window's woke them, draw their poses' pictures.
    engine::TextureCache::instance().forget();
    engine::SkeletonData::forget();
    engine::PosePictures::instance().clear();
    driver.emplace(std::move(options));
  }

  // Runs driver commands, starting the game if need be. A failed command ends the test.
  void Play(std::string_view script) {
    if (!driver) Start();
    driver->run(script);
  }

  void Stop() {
    if (!driver) return;
    EXPECT_THAT(driver->takeAssetFaults(), ::testing::IsEmpty());
    driver.reset();
  }

  void TearDown() override { Stop(); }

  // What a player can read on the screen now, or on one part of it.
  static std::set<std::string> ShownTexts(engine::Node* root = RunningScene()) {
    std::set<std::string> texts;
    root->walk([&texts](engine::Node& node) {
      if (!node.isVisible()) return false;
      if (const auto* label = dynamic_cast<engine::Label*>(&node);
          label && !label->text().empty()) {
        texts.insert(label->text());
      }
      return true;
    });
    return texts;
  }

  // The pictures that the screen shows within the window, on its sprites and buttons, that are not
  // among those of its layout, which are read ahead as the pointer comes over its button.
  static std::vector<std::string> ShownPicturesNotNamedBy(engine::Node& screen,
                                                          const std::string& layout) {
    std::set<std::string> named;
    for (const std::string& picture : engine::layoutPictures(layout)) {
      named.insert(engine::Files::instance().resolve(picture));
    }
    const engine::Rect window = engine::Director::instance().visibleRect();
    std::vector<std::string> unnamed;
    screen.walk([&](engine::Node& node) {
      if (!node.isVisible()) return false;
      if (!node.stageBox().intersects(window)) return true;
      std::string path;
      if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
          sprite && sprite->texture()) {
        path = sprite->texture()->path();
      }
      if (const auto* button = dynamic_cast<const engine::Button*>(&node);
          button && !button->picture().empty()) {
        path = engine::Files::instance().resolve(button->picture());
      }
      if (!path.empty() && !named.contains(path)) unnamed.push_back(path);
      return true;
    });
    return unnamed;
  }

  // How many texts the first picture a window paints after a tap on `target` (a driver name, as
  // "UITown.OnHero", and the Nth of them) draws, the pointer having rested on it for a third of a
  // second, as a hand's comes to rest before it presses; with `screen` open after the tap.
  std::uint64_t TextsDrawnByTheTapsFirstPicture(const std::string& target, const char* screen,
                                                int nth = 1) {
    WindowPixels window;
    EXPECT_TRUE(window.ready());
    const engine::Vec2 place = RestOn(window, target, nth, true);
    engine::Director& director = engine::Director::instance();
    PressAndRelease(window, place);
    director.touches().unhover();
    EXPECT_TRUE(drive::isOpen(screen)) << screen;
    const std::uint64_t before = engine::text::rasterised();
    window.Shown();
    return engine::text::rasterised() - before;
  }

  // The window shown, then a third of a second of frames painted with the pointer resting on the
  // Nth `target` where `rested`, as a hand's comes to rest there before it taps; where it rests.
  engine::Vec2 RestOn(WindowPixels& window, const std::string& target, int nth, bool rested) {
    window.Shown();
    const engine::Vec2 place = drive::findTarget(target, nth).stageBox().center();
    if (rested) engine::Director::instance().hover(place);
    PaintFrames(window, 20);
    return place;
  }

  // What a screen that a tap opened shows: the window's first picture after the tap, the
  // screen's texts, the lines the tap logged, and its labels (those that show, or every one).
  struct OpenedScreen {
    WindowPixels::Pixels shown;
    std::set<std::string> texts;
    std::vector<std::string> lines;
    std::size_t labels = 0;
  };

  // Taps `place` and reads the screen `open` finds then. Where the pointer `rested` there first
  // and a screen was made `ahead`, the one opened must be it, not one made again at the tap.
  OpenedScreen TapAndRead(WindowPixels& window, engine::Vec2 place, bool rested,
                          const engine::Node* ahead, const std::function<engine::Node*()>& open,
                          bool shownLabelsOnly) {
    OpenedScreen read;
    DebugLines log;
    read.lines = log.heard([&] {
      PressAndRelease(window, place);
      read.shown = window.Shown();
    });
    if (rested) engine::Director::instance().touches().unhover();
    engine::Node* opened = open();
    EXPECT_TRUE(opened);
    if (!opened) return read;
    if (rested) {
      EXPECT_EQ(opened, ahead) << "made again in the frame of the tap";
    }
    read.texts = ShownTexts(opened);
    opened->walk([&](engine::Node& node) {
      read.labels +=
          (!shownLabelsOnly || node.isVisible()) && dynamic_cast<engine::Label*>(&node) != nullptr;
      return true;
    });
    return read;
  }

  // A screen made ahead and opened shows what the same screen made at the tap shows.
  static void ExpectAlike(const OpenedScreen& atTheTap, const OpenedScreen& madeAhead) {
    EXPECT_EQ(WindowPixels::Differing(atTheTap.shown, madeAhead.shown), 0);
    EXPECT_EQ(atTheTap.texts, madeAhead.texts);
    EXPECT_EQ(atTheTap.lines, madeAhead.lines);
    EXPECT_EQ(atTheTap.labels, madeAhead.labels) << "what was laid ahead stayed in the screen";
  }

  // Runs that many frames, the window painting each and then resting as between frames.
  void PaintFrames(WindowPixels& window, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver->frame();
      window.Shown();
      window.Between();
    }
  }

  // A tap at `place`: its press in a frame the window paints, its release in the next, not
  // painted yet.
  void PressAndRelease(WindowPixels& window, engine::Vec2 place) {
    engine::Director& director = engine::Director::instance();
    director.touchBegan(place);
    PaintFrames(window, 1);
    director.touches().end(place);
    driver->frame();
  }

  // Reads the report on the time away to its end, page by page, and tells how many pages it read.
  // `onEachPage` looks at each page before it is turned.
  int ReadTheReport(const std::function<void()>& onEachPage = [] {}) {
    const auto open = [](const char* page) { return drive::isOpen(page); };
    constexpr int kMostPages = 6;
    int pages = 0;
    for (; pages < kMostPages &&
           (open("UIProfit0") || open("UIProfit1") || open("UIProfit2") || open("UIProfit3"));
         ++pages) {
      onEachPage();
      if (open("UIProfit1")) {
        Play("tap UIProfit1.OnClick\nwait 0.5");
      } else if (open("UIProfit2")) {
        Play("tap UIProfit2.OnClick\nwait 0.5");
      } else {
        // The greeting closes at any tap, the log at one beside it.
        Play("tap 40 360\nwait 0.5");
      }
    }
    return pages;
  }

  std::optional<drive::Driver> driver;
  DataManager& data = DataManager::Instance();
};
