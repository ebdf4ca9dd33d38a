/*
 * Drives the real game from a script, one command to a line: taps, drags, typing, keys, waits and
 * checks. Time is virtual, and nearly every input ends by running frames, which move the clock,
 * deliver server replies, finish saves and step the scene in that order, so a run does not depend
 * on the machine's speed. A check that does not hold throws a Failure, to which run adds the
 * script line and the open screens. The constructor puts hooks into the engine's global clock and
 * log that point at the driver, and the destructor takes them out.
 */
#include "tools/drive/Driver.h"

#include <SDL.h>

#include <iostream>
#include <sstream>
#include <utility>

#include "Classes/Config/TableTexts.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/layout/Element.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "tools/drive/SceneQueries.h"
#include "tools/drive/StartInTown.h"

namespace drive {

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

constexpr int kFramesPerSecond = 60;
// Virtual seconds: at 60 frames a second a wait is given up after 7,200 frames, however long those
// take to run.
constexpr float kPatienceSeconds = 120.f;
// Long enough for a dialog to ease in.
constexpr float kPauseAfterTouch = 0.2f;
constexpr int kFramesPerDrag = 12;
// A set of screens that the monkey cannot change in this many moves would trap a player too.
constexpr int kMovesToLeaveAScreen = 2000;

// The message is built before the call, whether or not the condition holds, so it must not read
// something that exists only on success.
void require(bool condition, const std::string& otherwise) {
  if (!condition) throw Failure(otherwise);
}

}  // namespace

// One line of a script, read word by word.
class Driver::Command {
 public:
  // A blank line leaves the verb empty, by which run knows to pass over it.
  explicit Command(const std::string& line) : words_(line) { words_ >> verb; }

  std::string word() {
    std::string next;
    require(static_cast<bool>(words_ >> next), "an argument is missing");
    return next;
  }
  float number() {
    const auto value = engine::parseNumber(word());
    require(value.has_value(), "expected a number");
    return *value;
  }
  // Design coordinates start at the window's bottom left, however wide it is.
  Vec2 point() {
    // The words come off the line in order, so x has to be read before y.
    const float x = number();
    return Director::instance().visibleRect().origin + Vec2{x, number()};
  }
  // "Class.Name [N]"
  Node& target(std::string& name) {
    // The name goes back to the caller for its messages, and is read before the optional number.
    // "UITeam2.OnBtnState" alone means the first match, "UITeam2.OnBtnState 2" the second.
    name = word();
    return findTarget(name, atEnd() ? 1 : static_cast<int>(number()));
  }
  // Takes everything to the end of the line, inner spaces and '#' included, so a command that ends
  // in free text cannot be followed by a remark.
  std::string rest() {
    std::string text;
    std::getline(words_ >> std::ws, text);
    return text;
  }
  // A '#' ends the arguments as the line's end does, which lets a remark follow an optional number
  // that was left out.
  bool atEnd() { return (words_ >> std::ws).eof() || words_.peek() == '#'; }
  // Tells "tap Class.Name" from "tap 640 400". At the line's end peek gives EOF, which is no
  // letter, so a bare tap goes on to read a point and fails for its missing argument.
  bool atName() { return std::isalpha((words_ >> std::ws).peek()); }

  std::string verb;

 private:
  std::istringstream words_;
};

// The options are moved into the member first, so everything after that reads options_; the
// parameter has been emptied.
Driver::Driver(Options options)
    : options_(std::move(options)),
      now_(static_cast<double>(options_.time.value_or(engine::Clock::seconds()))),
      monkeyRandom_(options_.seed) {
  // Without a folder from the caller, the saves go to a scratch folder that the driver owns. To
  // come back to a saved town, a caller has to pass the same folder to both launches.
  if (options_.dataFolder.empty()) options_.dataFolder = scratch_.emplace().path();
  // Clock, random seeds and log observer are set before the application exists, so that its launch
  // already runs on virtual time, draws repeatable numbers and has its bad assets recorded.
  engine::Clock::setSource([this] { return now_.load(); });
  engine::Random::rules().seed(options_.seed);
  engine::Random::display().seed(options_.seed);
  // As in a process of its own: a slot entered in an earlier launch leaves its skins in memory.
  DataManager::Instance().StartAfresh();
  engine::Log::setObserver([this](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::BadAsset) assetFaults_.emplace_back(line);
  });

  application_.emplace(platform::Application::Options{
      .dataFolder = options_.dataFolder,
      .serverUrl = options_.serverUrl,
      .noServer = options_.noServer,
      .realNameForm = options_.realNameForm,
      .systemLanguage = options_.language.value_or(Language::English),
  });
  // As if the player had chosen it before: the game applies it at launch, and the language picker
  // shows it, whatever an earlier run stored in the data folder.
  if (options_.language) {
    // Must come after the application is made with its data folder and before the launch, which is
    // when the language is applied.
    engine::Settings::instance().setInt(GlobalKey::kLanguage, *options_.language);
  }
  application_->launch(options_.size);
  frame();
  if (options_.town != Town::None) startInTown(*this, options_.town);
}

Driver::~Driver() {
  // The application goes first, while the clock and the log still have their hooks. Events and
  // scheduled calls left behind are then dropped so that they cannot reach into the next launch,
  // and the hooks go because they hold this driver's address.
  application_.reset();
  engine::Events::instance().clear();
  engine::Scheduler::instance().clear();
  engine::Log::setObserver(nullptr);
  engine::Clock::setSource(nullptr);
}

void Driver::frame() {
  // The clock moves before the step, by the same sixtieth that the step is given, so timers on the
  // clock and animations on the step keep pace.
  skip(1.0 / kFramesPerSecond);
  auto& http = engine::HttpClient::instance();
  // Blocks in real time until the server has answered. A request made in one frame thus has its
  // reply before the next frame's step, whatever the server's speed.
  http.waitForReplies();
  http.poll();
  // As the replies, the saves take no virtual time: what waits on one hears of it in this frame.
  engine::Settings::instance().waitForWrites();
  Director::instance().step(1.f / kFramesPerSecond);
  // Once a screenshot has painted a frame, as the window does after each.
  if (window_) window_->uploadBehind();
}

// A frame as a window runs it: replies are taken within the time allowed instead of being waited
// for, and saves are not waited for either, so both may arrive some frames later.
void Driver::windowFrame(std::chrono::milliseconds embeddedAnswers) {
  skip(1.0 / kFramesPerSecond);
  application_->takeReplies(embeddedAnswers);
  Director::instance().step(1.f / kFramesPerSecond);
}

void Driver::wait(float seconds) {
  // Rounds to whole frames: 0.5 seconds run 30 frames, and anything under half a frame runs none.
  for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) frame();
}

void Driver::screenshot(const std::string& path) {
  // The window is made at the first shot or key press and kept, so that frame goes on serving it
  // from then on.
  if (!window_) window_.emplace(engine::Window::Options{"Brackenholt", options_.size, true});
  require(window_->saveScreenshot(path), "cannot write " + path);
}

void Driver::showAlone(const std::string& layout) {
  auto* scene = engine::make<engine::Scene>();
  Director::instance().replaceScene(scene);
  frame();
  // A part is smaller than the stage, and is shown in its middle.
  if (Node* root = engine::loadLayout(layout)) {
    root->setAnchor({0.5f, 0.5f});
    root->setPosition(engine::kStageSize.center());
    scene->addChild(root);
  }
  wait(0.4f);
}

std::vector<std::string> Driver::takeAssetFaults() {
  // Hands the faults over and leaves the list empty, so a fault is reported once.
  return std::exchange(assetFaults_, {});
}

void Driver::run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  std::string line;
  // Blank lines and remarks are counted too, so the number matches the script as written.
  for (int number = 1; std::getline(lines, line); ++number) {
    Command command(line);
    if (command.verb.empty() || command.verb.starts_with('#')) continue;
    try {
      execute(command);
    } catch (const Failure& failure) {
      // The script ends here; what the earlier lines did to the game stays done. The screens are
      // listed as they are at the failure, before anything else runs.
      throw Failure(fmt::format("line {}: {}\n  {}\nopen screens: {}", number, line, failure.what(),
                                fmt::join(openScreens(), " ")));
    }
  }
}

void Driver::execute(Command& command) {
  const std::string& verb = command.verb;
  if (verb == "tap") {
    tap(command);
  } else if (verb == "drag") {
    // Read in a statement of its own, because C++ leaves the order in which arguments are
    // evaluated open, and two reads in one call could swap the ends of the drag.
    const Vec2 from = command.point();
    drag(from, command.point());
  } else if (verb == "wheel") {
    const Vec2 at = command.point();
    Director::instance().wheel(at, {0.f, command.number()});
    wait(0.5f);
  } else if (verb == "reveal") {
    std::string name;
    const Node& node = command.target(name);
    // A node outside a scroll view is left where it is, and the command just runs a frame.
    if (auto* list = node.ancestor<engine::ScrollView>()) list->reveal(node);
    frame();
  } else if (verb == "type") {
    type(command.rest());
  } else if (verb == "return") {
    require(Director::instance().focus(), "no edit box has the keyboard");
    Director::instance().focus()->pressReturn();
    wait(kPauseAfterTouch);
  } else if (verb == "key") {
    pressKey(command.rest());
  } else if (verb == "expect-fullscreen") {
    require(window_ && window_->isFullscreen(), "the window is not on the whole screen");
  } else if (verb == "expect-windowed") {
    // Before a window has been made there is nothing that could be full screen, so this holds.
    require(!window_ || !window_->isFullscreen(), "the window is on the whole screen");
  } else if (verb == "wait") {
    wait(command.number());
  } else if (verb == "skip") {
    // Moves the clock without running the frames in between, so the scene meets the whole jump at
    // its next step.
    skip(command.number());
  } else if (verb == "until" || verb == "until-no") {
    const std::string className = command.word();
    waitUntil(className, verb == "until", command.atEnd() ? kPatienceSeconds : command.number());
  } else if (verb == "until-enabled") {
    const std::string name = command.word();
    waitUntilEnabled(name, command.atEnd() ? 1 : static_cast<int>(command.number()));
  } else if (verb == "expect-enabled" || verb == "expect-disabled") {
    std::string name;
    const auto* button = dynamic_cast<const engine::Button*>(&command.target(name));
    require(button != nullptr, name + " is not a button");
    require(button->isEnabled() == (verb == "expect-enabled"),
            name + (button->isEnabled() ? " is enabled" : " is disabled"));
  } else if (verb == "expect") {
    require(isOpen(command.word()), "it is not open");
  } else if (verb == "expect-no") {
    require(!isOpen(command.word()), "it is open");
  } else if (verb == "expect-text") {
    require(showsText(command.rest()), "no visible label holds that text");
  } else if (verb == "expect-no-text") {
    require(!showsText(command.rest()), "a visible label holds that text");
  } else if (verb == "expect-fits") {
    const std::vector<std::string> faults = textFaults();
    std::string named;
    // Joins the faults with semicolons, so one failure names them all and not just the first.
    for (const std::string& fault : faults) named += (named.empty() ? "" : "; ") + fault;
    require(faults.empty(), named);
  } else if (verb == "open") {
    Director::instance().runningScene()->addChild(engine::loadLayout(command.word() + ".ccbi"));
    wait(kPauseAfterTouch);
  } else if (verb == "shot") {
    screenshot(command.word());
    // Texts that do not fit are printed beside the shot and do not fail it, unlike in expect-fits.
    for (const std::string& fault : textFaults()) std::cout << "text: " << fault << '\n';
  } else if (verb == "tree") {
    std::cout << describeScene();
  } else if (verb == "walkers") {
    const WalkerCount count = countWalkers();
    std::cout << fmt::format(
        "walkers {} in view, {} on the streets, {} of them in view, at {:.1f}\n",
        count.figuresInView.size(), count.onStreets, count.onStreetsInView.size(),
        engine::Clock::now());
  } else if (verb == "monkey") {
    monkey(static_cast<int>(command.number()));
  } else if (verb == "quit") {
    application_->requestExit();
    while (!application_->finished()) frame();
  } else {
    throw Failure("unknown command");
  }
}

void Driver::tap(Command& command) {
  if (command.atName()) {
    std::string name;
    Node& node = command.target(name);
    return tapNode(node, name);
  }
  // A point is pressed as given, with no check of what lies there; a named target goes through
  // tapNode, which insists that it can be reached.
  const Vec2 point = command.point();
  touchDown(point);
  touchUp(point);
}

void Driver::tapNode(Node& node, const std::string& name) {
  const auto* button = dynamic_cast<engine::Button*>(&node);
  // A node that is not a button has no enabled state and passes, which lets scripts tap
  // backgrounds and list cells.
  require(!button || button->isEnabled(), name + " is disabled");
  const auto point = reachablePoint(node);
  require(point.has_value(), name + " is covered or out of view");
  // The point is kept from before the press, since the frame after it may move the node or remove
  // it.
  touchDown(*point);
  touchUp(*point);
}

// A key by SDL's name for it ("Escape", "F11", "Return"), "Alt+" before it for Alt held, pressed
// as the window's keyboard events press it.
void Driver::pressKey(const std::string& name) {
  const bool alt = name.starts_with("Alt+");
  // "Alt+" is four characters long, so "Alt+Return" looks up "Return". A name SDL does not know is
  // refused below instead of being pressed as nothing.
  const SDL_Keycode key = SDL_GetKeyFromName(name.substr(alt ? 4 : 0).c_str());
  require(key != SDLK_UNKNOWN, "no key is called " + name);
  if (!window_) window_.emplace(engine::Window::Options{"Brackenholt", options_.size, true});
  window_->pressKey({.key = key, .alt = alt});
  wait(kPauseAfterTouch);
}

void Driver::touchDown(Vec2 point) {
  Director::instance().touchBegan(point);
  // The frame here keeps press and release apart, as the game would see them from a hand.
  frame();
}

void Driver::touchUp(Vec2 point) {
  Director::instance().touches().end(point);
  wait(kPauseAfterTouch);
}

// The finger rests before it lifts, so that a list moves by just the distance dragged.
void Driver::drag(Vec2 from, Vec2 to) {
  touchDown(from);
  // Counts from 1 to 12 so that the last move lands exactly on the end point: a drag of 120 points
  // goes 10 a frame.
  for (int i = 1; i <= kFramesPerDrag; ++i) {
    Director::instance().touches().move(from +
                                        (to - from) * static_cast<float>(i) / kFramesPerDrag);
    frame();
  }
  wait(kPauseAfterTouch);
  touchUp(to);
}

// What is typed replaces what the box held.
void Driver::type(const std::string& text) {
  engine::EditBox* box = Director::instance().focus();
  require(box, "no edit box has the keyboard");
  box->setText("");
  box->insert(text);
  frame();
}

void Driver::waitUntil(const std::string& className, bool open, float patience) {
  // The state is checked before a frame is run, so a condition that already holds costs no time,
  // and a patience of 0 turns the wait into a plain check.
  for (int frames = 0; isOpen(className) != open; ++frames) {
    require(frames < patience * kFramesPerSecond, "gave up waiting");
    frame();
  }
}

// For a button that a screen enables only once the town is ready, such as a team that is all home:
// a member may be asleep in the stables for ten minutes.
constexpr float kReadinessPatienceSeconds = 15 * 60.f;

void Driver::waitUntilEnabled(const std::string& name, int index) {
  for (int frames = 0;; ++frames) {
    // Looked up anew in each frame, because a screen may rebuild its buttons while the wait goes
    // on. The limit is 54,000 frames.
    const auto* button = dynamic_cast<const engine::Button*>(&findTarget(name, index));
    require(button != nullptr, name + " is not a button");
    if (button->isEnabled()) return;
    require(frames < kReadinessPatienceSeconds * kFramesPerSecond, "gave up waiting");
    frame();
  }
}

// Plays random moves from a generator of its own, so the game's draws do not shift the monkey's,
// and the same seed replays the same run.
void Driver::monkey(int moves) {
  const engine::Rect area = Director::instance().visibleRect();
  const auto anywhere = [&] {
    const float x = monkeyRandom_.real(area.left(), area.right());
    return Vec2{x, monkeyRandom_.real(area.bottom(), area.top())};
  };
  std::vector<std::string> screens = openScreens();
  int unchangedMoves = 0;
  for (int move = 0; move < moves; ++move) {
    if (std::vector<std::string> now = openScreens(); now != screens) {
      screens = std::move(now);
      // A change in the set of open screens starts the count again; 2,000 moves in a row with the
      // same set end the run as a trap.
      unchangedMoves = 0;
    } else if (++unchangedMoves == kMovesToLeaveAScreen) {
      throw Failure(
          fmt::format("after {} moves the monkey has not left {}", move, fmt::join(screens, " ")));
    }
    const int roll = monkeyRandom_.range(1, 100);
    const std::vector<Vec2> buttons = liveButtonPoints();
    // One roll picks both the place and the act. Up to 75 the point is a live button, if there is
    // one; above that it is anywhere, so drags, which need 86 to 93, start anywhere.
    const Vec2 point = roll <= 75 && !buttons.empty() ? monkeyRandom_.pick(buttons) : anywhere();
    // Comes before the tap branch, so with a box focused a roll up to 40 types a number, while 41
    // to 85 still taps and can leave the box.
    if (Director::instance().focus() && roll <= 40) {
      type(std::to_string(monkeyRandom_.range(0, 999'999)));
    } else if (roll <= 85) {
      touchDown(point);
      touchUp(point);
    } else if (roll <= 93) {
      drag(point, anywhere());
    } else {
      // The remaining rolls, 94 to 100, let up to four seconds pass so that the town's own events
      // can come between the moves.
      wait(monkeyRandom_.real(0.f, 4.f));
    }
  }
}

}  // namespace drive
