#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/app/Window.h"
#include "engine/scene/Stack.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "tests/engine/StageTest.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// A key going down as the keyboard sends it: a press, or one of the repeats of a key held.
void sendKey(SDL_Keycode key, bool repeat, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
}

class WindowKeys : public StageTest {
 protected:
  // Runs a few frames of the window, which takes the keys sent as it takes the keyboard's.
  void runFrames(Window& window) {
    int frame = 0;
    window.run(1.f / 60, [&] {
      if (++frame == 4) window.quit();
    });
  }

  // A screen's close button, which removes its screen as it answers.
  Button* addClose(std::string name, Rect box) {
    auto* button = add<Button>(box);
    button->setHandler(
        [this, name, button](Sender, Event) {
          happened.push_back(name);
          button->removeFromParent();
        },
        Event::UpInside);
    director.touches().answerKey(*button, TouchDispatcher::kEscape);
    return button;
  }
};

}  // namespace

// A key held down repeats. Escape and the full screen answer the press, not each repeat: a held
// Escape closed every screen of a stack one after another, and a held F11 put the window on the
// whole screen and back many times a second.
TEST_F(WindowKeys, AHeldKeyActsOnceAndOnlyTheTypingTakesItsRepeats) {
  Window window({"Keys", {320, 180}, true});
  addClose("below", {0, 0, 60, 60});
  addClose("top", {100, 0, 60, 60});
  step();

  sendKey(SDLK_ESCAPE, false);
  for (int i = 0; i < 3; ++i) sendKey(SDLK_ESCAPE, true);
  sendKey(SDLK_F11, false);
  for (int i = 0; i < 2; ++i) sendKey(SDLK_F11, true);
  sendKey(SDLK_RETURN, true, KMOD_LALT);
  runFrames(window);
  EXPECT_THAT(happened, ElementsAre("top")) << "only the top screen closes";
  EXPECT_TRUE(window.isFullscreen()) << "F11 held puts the window on the whole screen once";

  sendKey(SDLK_RETURN, false, KMOD_LALT);
  runFrames(window);
  EXPECT_FALSE(window.isFullscreen()) << "Alt+Enter pressed again takes it back";

  // Backspace held goes on taking characters from the box, as in any text field.
  auto* box = add<EditBox>({0, 100, 200, 40});
  tap(box);
  director.focus()->insert("Oakham");
  sendKey(SDLK_BACKSPACE, false);
  sendKey(SDLK_BACKSPACE, true);
  sendKey(SDLK_BACKSPACE, true);
  runFrames(window);
  EXPECT_EQ(box->text(), "Oak");
}

// A key taps its button where it is now: a row whose children changed since the last frame moves
// them only as it is drawn or touched, and the key looked for its button where it had been, so
// that Enter on a mission's offer, whose row had lost a part, found nothing there.
TEST_F(WindowKeys, AKeyFindsItsButtonWhereItsRowHasJustMovedIt) {
  auto* row = add<Stack>({20, 20, 0, 0});
  auto* part = add<Node>({0, 0, 80, 40}, row);
  auto* button = add<Button>({0, 0, 60, 40}, row);
  button->setHandler([this](Sender, Event) { happened.push_back("pressed"); }, Event::UpInside);
  director.touches().answerKey(*button, TouchDispatcher::kReturn);
  // As the last frame drew it, the button after the part.
  row->arrange();
  ASSERT_EQ(button->stageBox().origin.x, 100);
  part->setVisible(false);
  EXPECT_TRUE(director.pressKey(TouchDispatcher::kReturn));
  EXPECT_THAT(happened, ElementsAre("pressed"));
}

// Ctrl+V pastes into the box the keyboard is in. The Ctrl is the one the key came with: read from
// the keyboard's state as it is by the time the events are taken, a quick Ctrl+V had let the Ctrl
// go already and pasted nothing.
TEST_F(WindowKeys, CtrlVPastesWithTheCtrlThatCameWithTheKey) {
  Window window({"Keys", {320, 180}, true});
  SDL_SetClipboardText("Oakham");
  auto* box = add<EditBox>({0, 100, 200, 40});
  tap(box);
  sendKey(SDLK_v, false, KMOD_LCTRL);
  sendKey(SDLK_v, false);
  runFrames(window);
  EXPECT_EQ(box->text(), "Oakham");
}
