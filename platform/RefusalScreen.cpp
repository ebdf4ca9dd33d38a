#include "platform/RefusalScreen.h"

#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "platform/Application.h"

namespace platform {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

}  // namespace

engine::Ref<engine::MessageView> showRefusal(const Refusal& refusal) {
  findAssets();
  // The captions only, never the stored choice of language: the store is the other copy's, or
  // could not be opened.
  engine::Captions::instance().setLanguage(refusal.language);
  auto& director = engine::Director::instance();
  auto* scene = engine::make<engine::Scene>();
  const engine::Rect shown = director.visibleRect();
  auto* backdrop = engine::make<engine::Sprite>("login_bg.png");
  backdrop->setFit(engine::Sprite::Fit::Cover);
  backdrop->setSize(shown.size);
  backdrop->setPosition(shown.center());
  scene->addChild(backdrop);
  engine::Ref<engine::MessageView> notice = engine::make<engine::MessageView>(
      engine::Message{engine::caption(refusal.title), asSentence(refusal.what())});
  scene->addChild(notice.get());
  director.replaceScene(scene);
  return notice;
}

namespace {

void runRefusal(const Refusal& refusal, engine::Window& window) {
  const engine::Ref<engine::MessageView> notice = showRefusal(refusal);
  bool closed = false;
  window.onCloseRequested = [&] { closed = true; };
  // The notice's OK, or the window's close button, ends the game.
  window.run(kFrameSeconds, [&] {
    if (closed || !notice->parent()) window.quit();
  });
  window.onCloseRequested = nullptr;
  engine::Director::instance().shutDown();
}

}  // namespace

bool showRefusalInWindow(const Refusal& refusal, engine::Size windowSize) {
  try {
    engine::Window window(engine::Window::Options{"Brackenholt", windowSize});
    window.setIcon("window_icon.png");
    runRefusal(refusal, window);
    return true;
  } catch (const std::exception& failure) {
    engine::Log::error("the refusal cannot be shown in a window: {}", failure.what());
    return false;
  }
}

void tellBeforeClosing(const Refusal& refusal, engine::Window& window) {
  tellTerminal(refusal.what());
  // The game's own handlers are the game's, which has ended.
  window.onMinimised = nullptr;
  window.onRestored = nullptr;
  window.holdPicture(false);
  window.bringBack();
  runRefusal(refusal, window);
}

}  // namespace platform
