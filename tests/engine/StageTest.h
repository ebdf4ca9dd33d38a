/*
 * Puts a fresh stage on the engine's process-wide singletons for each test: the constructor sets
 * them up and the destructor clears them, as they outlive the fixture. In between, a test adds
 * nodes, sends touches straight to the director and moves time on in whole frames.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/layout/MessageView.h"
#include "engine/scene/Director.h"
#include "engine/text/Captions.h"

// A running scene with the game's styles and pictures, and the layouts of tests/engine/assets.
class StageTest : public ::testing::Test {
 protected:
  StageTest() {
    // Found from the running binary, so this root does not depend on the working directory as the
    // two relative ones do.
    const auto built = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    engine::Files::instance().setRoots({"tests/engine/assets", "assets", built});
    engine::forgetLayouts();
    engine::Captions::instance().forget();
    engine::Captions::instance().setLanguage(engine::Captions::Language::English);
    engine::Log::setObserver([this](auto, std::string_view line) { logged.emplace_back(line); });
    engine::MessageView::Install();
    director.replaceScene(scene);
    step();
  }

  ~StageTest() override {
    director.shutDown();
    engine::Events::instance().clear();
    engine::Scheduler::instance().clear();
    // The observer captured `this`, so it must go before `logged` is destroyed.
    engine::Log::setObserver(nullptr);
    engine::Files::instance().setRoots({});
  }

  void step(float seconds = 1.f / 60) {
    // Rounded to the nearest frame: 0.1 seconds runs 6, and under half a frame runs none.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) director.step(1.f / 60);
  }
  void drag(engine::Vec2 from, engine::Vec2 to) {
    // No move is sent and no frame runs between press and release.
    director.touchBegan(from);
    director.touches().end(to);
  }
  void tap(engine::Vec2 point) { drag(point, point); }
  void tap(const engine::Node* node) { tap(node->stageBox().center()); }

  // A node of the kind, covering the box on the stage.
  template <class T>
  T* add(engine::Rect box, engine::Node* parent = nullptr) {
    T* node = engine::make<T>();
    node->setAnchor({});
    node->setPosition(box.origin);
    node->setSize(box.size);
    return (parent ? parent : scene)->addChild(node);
  }

  engine::Director& director = engine::Director::instance();
  engine::Scene* scene = engine::make<engine::Scene>();
  std::vector<std::string> logged;
  // For the test to note what it sees.
  std::vector<std::string> happened;
};
