#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>

#include "engine/base/MessageBox.h"
#include "engine/layout/MessageView.h"
#include "engine/render/SoftDevice.h"
#include "engine/scene/Clip.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TestWindow.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the bytes in use (g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr Event kAllEvents = Event::Down | Event::UpInside | Event::UpOutside | Event::Cancelled;

class Widgets : public StageTest {
 protected:
  Button* addButton(std::string name, Rect box, Node* parent = nullptr,
                    Event events = Event::UpInside) {
    auto* button = add<Button>(box, parent);
    button->setHandler(
        [this, name](Sender, Event event) {
          happened.push_back(name + std::to_string(static_cast<int>(event)));
        },
        events);
    return button;
  }
};

}  // namespace

TEST_F(Widgets, AButtonReportsOnlyTheEventsItAskedFor) {
  addButton("all", {0, 0, 100, 100}, nullptr, kAllEvents);
  addButton("up", {200, 0, 100, 100});
  for (const float x : {50.f, 250.f}) {
    tap({x, 50});
    drag({x, 50}, {x, -500});
    director.touchBegan({x, 50});
    director.touches().cancel();
  }
  EXPECT_THAT(happened, ElementsAre("all1", "all32", "all1", "all64", "all1", "all512", "up32"));
}

// A screen greys its buttons as the town changes (the building card every second): a finger held
// on one as it greys, or as it or its panel hides, lets go of nothing, and the next tap works.
TEST_F(Widgets, AButtonGreyedOrHiddenWhileHeldCancelsOnRelease) {
  struct Case {
    const char* what;
    std::function<void(Button&, bool)> make;
  };
  const Case cases[] = {
      {"greyed", [](Button& b, bool off) { b.setEnabled(!off); }},
      {"hidden", [](Button& b, bool off) { b.setVisible(!off); }},
      {"its panel hidden", [](Button& b, bool off) { b.parent()->setVisible(!off); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    happened.clear();
    Node* panel = add<Node>({0, 0, 300, 300});
    Button* button = addButton("b", {0, 0, 100, 100}, panel, kAllEvents);
    director.touchBegan({50, 50});
    c.make(*button, true);
    step();
    director.touches().end({50, 50});
    c.make(*button, false);
    tap({50, 50});
    EXPECT_THAT(happened, ElementsAre("b1", "b512", "b1", "b32"));
    panel->removeFromParent();
    step();
  }
}

// The work a press starts (decoding the next screen's pictures) must come while the finger is
// down, before the handler, and only for a touch the button takes.
TEST_F(Widgets, APressStartsItsWorkBeforeTheHandlerOnlyWhenTheButtonTakesTheTouch) {
  Button* button = addButton("all", {0, 0, 100, 100}, nullptr, kAllEvents);
  button->setOnPress([this] { happened.push_back("press"); });
  director.touchBegan({50, 50});
  EXPECT_THAT(happened, ElementsAre("press", "all1"));
  director.touches().end({50, 50});
  tap({250, 50});
  button->setEnabled(false);
  tap({50, 50});
  EXPECT_THAT(happened, ElementsAre("press", "all1", "all32"));
}

// A mouse's pointer comes over a button some time before its click, and the button may start the
// work of its press then: once each time the pointer comes, and not while a touch is down, so that
// dragging the map over a button does nothing new.
TEST_F(Widgets, ThePointerStartsAButtonsWorkOnceEachTimeItComesOverIt) {
  Node* map = add<Node>({-500, -500, 2000, 2000});
  map->setTouchHandler({.began = [](const Touch&) { return true; }, .drags = true});
  Button* button = addButton("b", {0, 0, 100, 100});
  button->setOnHover([this] { happened.push_back("hover"); });
  const auto hover = [this](std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) director.hover(point);
  };

  hover({{250, 50}, {50, 50}, {60, 60}, {90, 10}});
  EXPECT_THAT(happened, ElementsAre("hover"));
  hover({{250, 50}, {50, 50}, {-5000, 50}, {50, 50}});
  director.touches().unhover();
  hover({{50, 50}});
  EXPECT_THAT(happened, ElementsAre("hover", "hover", "hover", "hover"));

  happened.clear();
  hover({{250, 50}});
  director.touchBegan({250, 50});
  director.touches().move({50, 50});
  hover({{50, 50}});
  director.touches().end({50, 50});
  EXPECT_THAT(happened, IsEmpty()) << "while a touch was down";
  hover({{50, 50}});
  EXPECT_THAT(happened, ElementsAre("hover")) << "at rest after the drag";

  happened.clear();
  button->setEnabled(false);
  hover({{250, 50}, {50, 50}});
  EXPECT_THAT(happened, IsEmpty()) << "disabled";
}

// What lies above a button decides, as it does for a touch, whether the pointer over the button
// reaches it. Asking calls no `began`, which may fold a menu or close a panel.
TEST_F(Widgets, ThePointerReachesOnlyTheButtonThatATouchThereWouldReach) {
  Button* under = addButton("under", {0, 0, 100, 100});
  under->setOnHover([this] { happened.push_back("under"); });
  const Rect box{0, 0, 200, 200};
  const auto layer = [this](Rect at, TouchHandler handler) {
    return [this, at, handler] {
      Node* node = add<Node>(at);
      node->setTouchHandler(handler);
      return node;
    };
  };
  const auto began = [this](const Touch&) {
    happened.push_back("began");
    return true;
  };
  struct Case {
    const char* cover;
    std::function<Node*()> make;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"nothing", [this] { return add<Node>({}); }, {"under"}},
      {"a modal screen", layer(box, {.modal = true}), {}},
      {"a layer that swallows touches", layer(box, {.began = began}), {}},
      {"one that lets them on", layer(box, {.began = began, .swallows = false}), {"under"}},
      {"one that would not take this one",
       layer(box, {.began = began, .takes = [](Vec2) { return false; }}),
       {"under"}},
      {"one elsewhere", layer({300, 0, 100, 100}, {.began = began}), {"under"}},
      {"a button above", [this, box] { return addButton("top", box); }, {}},
      {"a disabled button above",
       [this, box] {
         Button* top = addButton("top", box);
         top->setEnabled(false);
         return top;
       },
       {"under"}},
      {"a modal screen with a button",
       [&] {
         Node* dialog = layer(box, {.modal = true})();
         addButton("inner", {0, 0, 100, 100}, dialog)->setOnHover([this] {
           happened.push_back("inner");
         });
         return dialog;
       },
       {"inner"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cover);
    happened.clear();
    Node* cover = c.make();
    director.hover({500, 500});
    director.hover({50, 50});
    EXPECT_EQ(happened, c.heard);
    cover->removeFromParent();
  }
}

TEST_F(Widgets, TouchesGoToTheTopmostVisibleEnabledButtonAboveAnyModalNode) {
  const Rect box{0, 0, 100, 100};
  addButton("under", box);
  Node* dialog = scene->addChild(make<Node>());
  dialog->setTouchHandler({.modal = true});
  Button* inner = addButton("inner", box, dialog);
  addButton("clipped", box, add<Clip>({0, 0, 10, 10}));
  scene->addChild(make<Node>())->setTouchHandler({.began = [](const Touch&) { return false; }});

  tap(inner);
  inner->setEnabled(false);
  tap(inner);
  inner->setEnabled(true);
  dialog->setVisible(false);
  tap(inner);
  EXPECT_THAT(happened, ElementsAre("inner32", "under32"));
}

TEST_F(Widgets, AHandlerMayHighlightItsButtonOrRemoveItsScreen) {
  Node* screen = scene->addChild(make<Node>());
  auto* tab = add<Button>({0, 0, 100, 100}, screen);
  tab->setHandler([&](Sender sender, Event) {
    screen->removeFromParent();
    sender.as<Button>()->setHighlighted(true);
    addButton("new", {0, 0, 100, 100}, nullptr, kAllEvents);
  });
  tap(tab);
  EXPECT_TRUE(tab->isHighlighted());
  EXPECT_THAT(happened, IsEmpty());
}

TEST_F(Widgets, ADragFromARowScrollsTheListAndATapPressesTheRow) {
  auto* list = add<ScrollView>({0, 100, 100, 200});
  std::vector<Node*> rows;
  for (int i = 0; i < 10; ++i) rows.push_back(addButton(std::to_string(i) + ":", {0, 0, 100, 100}));
  list->setItems(rows, 1, {});
  EXPECT_EQ(list->offset(), Vec2(0, -800));

  tap({50, 250});
  tap({50, 50});
  drag({50, 150}, {50, 250});
  tap({50, 250});
  EXPECT_THAT(happened, ElementsAre("0:32", "1:32"));

  director.wheel({50, 250}, {0, -100});
  step(1);
  EXPECT_EQ(list->offset(), Vec2(0, 0));
  drag({50, 110}, {50, 290});
  EXPECT_GT(list->offset().y, 0);
  step(1);
  EXPECT_EQ(list->offset(), Vec2(0, 0));
}

TEST_F(Widgets, AFlungListGlidesOn) {
  auto* list = add<ScrollView>({0, 0, 100, 400});
  list->setContentSize({100, 5000});
  list->scrollToStart();
  director.touchBegan({50, 10});
  for (int frame = 1; frame <= 5; ++frame) {
    director.touches().move({50, 10 + 20 * frame});
    step();
  }
  director.touches().end({50, 110});
  step(3);
  EXPECT_GT(list->offset().y, list->minOffset().y + 300);
}

TEST_F(Widgets, ATableFillsCellsOutsideTheSceneReusesThemAndKeepsItsPlace) {
  auto* table = add<TableView>({0, 0, 100, 250});
  int count = 5000;
  std::set<Node*> cells;
  table->setSource({{100, 100},
                    [&] { return count; },
                    [&](Node& cell, int) {
                      EXPECT_FALSE(cell.isRunning());
                      cells.insert(&cell);
                    }});
  for (int i = 0; i < 40; ++i) table->setOffset(table->offset() + Vec2{0, 50});
  EXPECT_EQ(table->liveCells().begin()->first, 20);
  EXPECT_LE(cells.size(), 4u);

  count = 30;
  table->reload();
  EXPECT_EQ(table->cellAt(20)->stageBox().top(), 250);
  count = 0;
  table->reload();
  EXPECT_THAT(table->liveCells(), IsEmpty());
}

TEST_F(Widgets, PagesTurnOneAtATimeAndStopAtTheEnds) {
  auto* pages = add<PageView>({0, 0, 400, 100});
  for (int i = 0; i < 2; ++i) pages->addPage(make<Node>());
  pages->setTurnHandler([this](int page) { happened.push_back(std::to_string(page)); });
  for (const float to : {280.f, 100.f, 100.f}) drag({300, 50}, {to, 50});
  step(1);
  EXPECT_THAT(happened, ElementsAre("1"));
  EXPECT_EQ(pages->offset().x, -400);
}

TEST_F(Widgets, ASlidersFarEndIsExactlyItsMaximum) {
  auto* slider = add<Slider>({100, 0, 333, 24});
  for (const auto& [least, most] : {std::pair{0.1f, 0.7f}, {1.f, 1.f}, {1.f, 16'777'215.f}}) {
    slider->setRange(least, most);
    drag({110, 10}, {2000, 10});
    EXPECT_EQ(slider->value(), most);
    slider->setValue(-5);
    EXPECT_EQ(slider->value(), least);
  }
}

// A click on the thumb where it is drawn at either end, half past the track, is that end: for a
// count of 1 to 19 that is 19, not the 18 that a float just short of the top truncates to.
TEST_F(Widgets, AClickOnTheThumbAtAnEndIsThatEnd) {
  auto* slider = add<Slider>({100, 0, 672, 24});
  slider->setPictures("zz1_bar.png", "zz1_bar.png", "zz1_yuan.png");
  slider->setSize({672, 24});
  slider->setRange(1, 19);
  for (const auto& [x, count] :
       {std::pair{100 + 672 - 4.f, 19}, {100 + 672 + 8.f, 19}, {100 + 4.f, 1}, {100 + 336.f, 10}}) {
    tap({x, 12});
    EXPECT_EQ(static_cast<int>(slider->value()), count) << x;
  }
}

TEST_F(Widgets, AnEditBoxCountsCharactersAndEndsBeforeAClickElsewhereIsHandled) {
  auto* box = add<EditBox>({0, 0, 200, 40});
  box->setMaxLength(4);
  box->onEnded = [this](EditBox& ended) {
    ended.removeFromParent();
    happened.push_back(ended.text());
  };
  Button* yes = addButton("yes", {300, 0, 100, 100}, nullptr, Event::Down);
  tap(box);
  director.focus()->insert("a\n蕨林镇镇");
  director.focus()->backspace();
  tap(yes);
  EXPECT_THAT(happened, ElementsAre("a蕨林", "yes1"));
  EXPECT_EQ(director.focus(), nullptr);
}

// A name is cut at whole characters as a reader sees them, and keeps nothing that would break the
// lines it is shown in.
TEST_F(Widgets, ANameIsCutAtWholeCharactersAndKeepsNoControlsOrOpenDirections) {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  const std::string flag = "\U0001F1E8\U0001F1F3";
  struct Case {
    const char* what;
    std::string typed;
    std::size_t most;
    std::string kept;
  };
  const Case cases[] = {
      {"an emoji family is one", "Ann" + family + family, 4, "Ann" + family},
      {"a flag is not halved", "Flags" + flag + flag, 6, "Flags" + flag},
      {"a flag at the cut goes whole", "蕨林镇" + flag, 3, "蕨林镇"},
      {"combining accents stay with their letter", "Ame\u0301lie", 3, "Ame\u0301"},
      {"Chinese, simplified", "蕨林镇长老", 3, "蕨林镇"},
      {"Chinese, traditional", "蕨林鎮長老", 4, "蕨林鎮長"},
      {"DEL and the C1 controls go", "Oak\x7f\u0085ham", 0, "Oakham"},
      {"a lone override goes", "Oak\u202Eham", 0, "Oakham"},
      {"a lone isolate and a stray close go", "\u2067蕨林\u2069\u202C镇", 0, "\u2067蕨林\u2069镇"},
      {"a closed embedding stays", "a\u202Bb\u202Cc", 0, "a\u202Bb\u202Cc"},
      {"an isolate's end closes what was opened within it", "\u2066x\u202Ey\u2069z", 0,
       "\u2066x\u202Ey\u2069z"},
      {"a line separator goes", "Oak\u2028ham", 0, "Oakham"},
      {"an override whose close the cut leaves out goes", "Oa\u202Ekham\u202C", 4, "Oak"},
      {"and an isolate's", "蕨\u2067林鎮長\u2069", 3, "蕨林"},
  };
  for (const Case& c : cases) {
    auto* box = add<EditBox>({0, 0, 200, 40});
    box->setMaxLength(c.most);
    tap(box);
    director.focus()->insert(c.typed);
    EXPECT_EQ(box->text(), c.kept) << c.what;
    box->endEditing();
    box->removeFromParent();
  }

  auto* box = add<EditBox>({0, 0, 200, 40});
  tap(box);
  director.focus()->insert("Ann" + family + "e\u0301");
  director.focus()->backspace();
  EXPECT_EQ(box->text(), "Ann" + family) << "backspace takes a whole character";
  director.focus()->backspace();
  EXPECT_EQ(box->text(), "Ann");
}

TEST_F(Widgets, MessagesDoNotStackAndBlockTheSceneUntilDismissed) {
  Button* below = addButton("below", {0, 0, 50, 50});
  for (const char* text : {"first", "请更新"}) {
    showMessageBox("Notice", text);
    step(0.5f);
  }
  ASSERT_EQ(director.root().children().size(), 2u);
  EXPECT_EQ(director.root().find<Label>("mText")->text(), "请更新");
  tap(below);
  tap({640, 238});
  tap(below);
  EXPECT_THAT(happened, ElementsAre("below32"));
}

// A notice that must be read is not replaced while it shows: what comes meanwhile waits until it
// is closed, the newest of the ordinary ones, after those that must be read too, in their order.
TEST_F(Widgets, ANoticeThatMustBeReadStaysUntilClosedAndLaterOnesWait) {
  const auto shown = [&] {
    const auto* text = director.root().find<Label>("mText");
    return text ? text->text() : std::string();
  };
  const auto close = [&] {
    tap({640, 238});
    step(0.1f);
  };
  showMessageBox("Notice", "before");
  step(0.1f);
  showMessageToRead("Saves", "back at 10:00");
  step(0.1f);
  EXPECT_EQ(shown(), "back at 10:00") << "it replaces an ordinary notice";
  showMessageBox("Notice", "not compatible");
  step(3.f);
  showMessageToRead("Saves", "made again");
  showMessageBox("Notice", "disk full");
  step(3.f);
  EXPECT_EQ(shown(), "back at 10:00");
  ASSERT_EQ(director.root().children().size(), 2u);
  close();
  EXPECT_EQ(shown(), "made again");
  close();
  EXPECT_EQ(shown(), "disk full");
  showMessageBox("Notice", "请更新");
  step(0.1f);
  EXPECT_EQ(shown(), "请更新") << "an ordinary notice is still replaced";
  close();
  EXPECT_EQ(shown(), "");
}

// A notice withdrawn goes whether it is on show or still waits to show, and only that one: a
// notice that replaced it, or one that must be read over it, stays.
TEST_F(Widgets, AWithdrawnNoticeGoesAndNoOtherOne) {
  const auto shown = [&] {
    const auto* text = director.root().find<Label>("mText");
    return text ? text->text() : std::string();
  };
  showMessageBox("Not saved", "disk full", MessagePlace::kCentre, "saving");
  step(0.1f);
  ASSERT_EQ(shown(), "disk full");
  withdrawMessage("saving");
  step(0.1f);
  EXPECT_EQ(shown(), "") << "on show";

  showMessageBox("Not saved", "disk full", MessagePlace::kCentre, "saving");
  withdrawMessage("saving");
  step(0.1f);
  EXPECT_EQ(shown(), "") << "still to show";

  showMessageBox("Not saved", "disk full", MessagePlace::kCentre, "saving");
  step(0.1f);
  showMessageBox("Notice", "not compatible");
  step(0.1f);
  withdrawMessage("saving");
  step(0.1f);
  EXPECT_EQ(shown(), "not compatible") << "it was replaced";

  showMessageBox("Not saved", "disk full", MessagePlace::kCentre, "saving");
  step(0.1f);
  showMessageToRead("Saves", "back at 10:00");
  withdrawMessage("saving");
  step(0.1f);
  EXPECT_EQ(shown(), "back at 10:00");
  tap({640, 238});
  step(0.1f);
  EXPECT_EQ(shown(), "");

  withdrawMessage("saving");
  showMessageBox("Not saved", "disk full", MessagePlace::kCentre, "saving");
  step(0.1f);
  step(0.1f);
  EXPECT_EQ(shown(), "disk full") << "withdrawn before it was shown again";
  tap({640, 238});
  step(0.1f);
}

// Texts are measured once for each way of setting them, so each way must get its own answer.
TEST_F(Widgets, TextIsMeasuredAgainForAnotherWidthSizeSpacingFaceOrBreaking) {
  const std::string text = "The mayor 镇长 of a frontier town";
  const TextStyle base;
  const Size plain = text::measure(text, base, 0, false);
  TextStyle bigger = base, spaced = base, title = base;
  bigger.size += 8;
  spaced.lineHeight *= 2;
  title.font = "title";
  EXPECT_GT(text::measure(text, bigger, 0, false).width, plain.width);
  EXPECT_GT(text::measure(text, spaced, 0, false).height, plain.height);
  EXPECT_NE(text::measure(text, title, 0, false).width, plain.width);
  EXPECT_GT(text::measure(text, base, plain.width / 2, false).height, plain.height);
  EXPECT_LT(text::measure("Brackenholtshire", base, 40, true).width,
            text::measure("Brackenholtshire", base, 40, false).width);
  EXPECT_EQ(text::measure(text, base, 0, false).width, plain.width);
}

TEST_F(Widgets, ALabelWrapsThenShrinksAndKnowsItsSizeAtOnce) {
  Label* label = make<Label>("The mayor 镇长 of a frontier town");
  const Size oneLine = label->size();
  label->setBox({oneLine.width * 0.6f, 0});
  EXPECT_FLOAT_EQ(label->size().height, 2 * oneLine.height);
  label->setBox({oneLine.width * 0.8f, oneLine.height});
  EXPECT_LT(label->fittedSize(), label->style().size);
  EXPECT_FALSE(label->overflows());
  label->setBox({20, 20});
  EXPECT_TRUE(label->overflows());

  const std::string broken("a\xff\0\xe8", 4);
  label->setText(broken);
  EXPECT_EQ(label->text(), broken);
  EXPECT_GT(text::rasterise(broken, {}, 0, label->textSize(), 1).width, 0);
}

// A label's pixels are drawn only when it is first painted, so its texture's size is worked out
// beforehand: it must be the size of what is drawn, at every density and with an outline.
TEST_F(Widgets, WhatATextDrawsIsTheSizeWorkedOutForItBeforehand) {
  TextStyle outlined;
  outlined.outline = 2.5f;
  for (const TextStyle& style : {TextStyle{}, outlined}) {
    for (const float density : {1.f, 1.5f, 2.25f}) {
      const std::string text = "Lv:62 镇长";
      const Size block = text::measure(text, style, 0, false);
      const Pixels drawn = text::rasterise(text, style, 0, block, density);
      EXPECT_EQ(text::pixelSize(style, block, density),
                Size(static_cast<float>(drawn.width), static_cast<float>(drawn.height)))
          << density << " " << style.outline;
    }
  }
}

// A long text keeps its layout from its measuring to the bands of its picture. Another text,
// width, size, face, way of breaking or form of the characters must be laid out anew, and not be
// served the layout of the one set before it.
TEST_F(Widgets, ALongTextsKeptLayoutIsNeverServedForAnotherSetting) {
  std::string text;
  for (int line = 0; line < 30; ++line) {
    text +=
        fmt::format("{} Mage Shay·Baird of Brackenholtshirefolk reached 骨山 the canyon.\n", line);
  }
  std::string other = text;
  other.replace(other.find("Mage"), 4, "Sage");
  // So small that the lines no longer wrap where they did.
  TextStyle smaller;
  smaller.size = 12;
  TextStyle title;
  title.size = 20;
  TextStyle plain = title;
  title.font = "title";
  plain.font = "plain";
  struct Setting {
    std::string text;
    TextStyle style;
    float width;
    bool breakWords;
    bool traditional;
  };
  const std::vector<Setting> settings{
      {text, {}, 500, true, false},     {other, {}, 500, true, false},
      {other, {}, 420, true, false},    {other, smaller, 420, true, false},
      {other, title, 420, true, false}, {other, plain, 420, true, false},
      {other, plain, 420, true, true},  {other, plain, 160, false, true},
  };
  const auto draw = [](const Setting& setting) {
    text::useTraditionalForms(setting.traditional);
    const Size block =
        text::measure(setting.text, setting.style, setting.width, setting.breakWords);
    Pixels pixels = text::rasterise(setting.text, setting.style, setting.width, block, 1, 0, 200);
    text::useTraditionalForms(false);
    return pixels;
  };
  // One after another, each set while the one before it is kept.
  std::vector<Pixels> inTurn;
  for (const Setting& setting : settings) {
    inTurn.push_back(draw(setting));
    if (inTurn.size() > 1) {
      EXPECT_FALSE(inTurn.back().colors == inTurn[inTurn.size() - 2].colors)
          << "setting " << inTurn.size() - 1 << " drawn as the one before";
    }
  }
  for (std::size_t i = 0; i < settings.size(); ++i) {
    // More long texts than are kept, so that this one is laid out afresh.
    for (int filler = 0; filler < 16; ++filler) {
      text::rasterise(std::string(1100, static_cast<char>('a' + filler)), {}, 0, {10, 10}, 1, 0, 1);
    }
    const Pixels alone = draw(settings[i]);
    EXPECT_EQ(inTurn[i].width, alone.width) << i;
    EXPECT_TRUE(inTurn[i].colors == alone.colors) << "setting " << i;
  }
}

// A tall text is drawn in bands of rows, each as it is first painted: every band must have the
// rows of the whole picture, to the last pixel, with an outline that reaches across the band's
// edge and at a density that puts lines between pixels.
TEST_F(Widgets, ATallTextDrawnInBandsHasTheRowsOfTheWholePicture) {
  std::string text;
  for (int line = 0; line < 40; ++line) {
    text +=
        fmt::format("{} The team of Mage Shay·Baird reached the [breezy canyon] 区域。\n", line);
  }
  TextStyle outlined;
  outlined.outline = 2.5f;
  outlined.lineHeight = 1.4f;
  TextStyle paper;
  paper.lineHeight = 1.4f;
  paper.onPaper = true;
  for (const TextStyle& style : {TextStyle{}, outlined, paper}) {
    for (const float density : {1.f, 1.5f}) {
      const Size block = text::measure(text, style, 500, true);
      const Pixels whole = text::rasterise(text, style, 500, block, density);
      for (const int fromRow : {0, 97, 300, whole.height - 50}) {
        constexpr int kRows = 128;
        const Pixels band = text::rasterise(text, style, 500, block, density, fromRow, kRows);
        const int rows = std::min(kRows, whole.height - fromRow);
        ASSERT_EQ(band.width, whole.width);
        ASSERT_EQ(band.height, rows) << fromRow;
        const auto first =
            whole.colors.begin() + static_cast<std::ptrdiff_t>(fromRow) * whole.width;
        EXPECT_TRUE(std::equal(band.colors.begin(), band.colors.end(), first))
            << "rows from " << fromRow << ", density " << density << ", outline " << style.outline;
      }
    }
  }
}

// A label drawn frame after frame keeps what it worked out of its picture; changed between two
// frames, or drawn at another density, it draws in the very next frame what a label made afresh
// with its new settings draws, pixel for pixel, and not what it drew before.
TEST_F(Widgets, ALabelChangedBetweenFramesDrawsInTheNextAsOneMadeAfresh) {
  constexpr int kSide = 200;
  struct Target {
    Target() : device(kSide, kSide), canvas(&device) { canvas.presentsKeepTarget(); }
    std::vector<std::uint32_t> paint(Label& label, float density) {
      const float points = kSide / density;
      label.setPosition(points / 2, points / 2);
      return paintFrame(device, canvas, kSide, kSide, {0, 0, points, points},
                        [&label](Canvas& painting) { label.render(painting, {}); });
    }
    SoftDevice device;
    Canvas canvas;
  };
  // Each step's change; a label made afresh takes every change up to its step.
  const auto change = [](Label& label, int step) {
    if (step == 3) label.setText("Abbeville\nand the Square");
    if (step == 4) label.setTextColor(Color::hex(0xd04020));
    if (step == 5) label.setOutline(2.5f, Color::hex(0x203040));
    if (step == 6) label.setFontSize(30);
    if (step == 7) label.setBox({120, 60});
    if (step == 8) label.setCaption("sampler.story");
  };
  // The density of each step's frame; the last switches the language.
  const float densities[] = {1, 2, 1, 1, 1, 1, 1.5f, 1.5f, 1, 1};
  auto* kept = scene->addChild(make<Label>("Abbeville"));
  Target target;
  std::vector<std::uint32_t> before;
  for (int step = 0; step < static_cast<int>(std::size(densities)); ++step) {
    change(*kept, step);
    if (step == 9) Captions::instance().setLanguage(Captions::Language::Traditional);
    const std::vector<std::uint32_t> shown = target.paint(*kept, densities[step]);
    auto* afresh = make<Label>("Abbeville");
    for (int each = 0; each <= step; ++each) change(*afresh, each);
    Target own;
    EXPECT_TRUE(shown == own.paint(*afresh, densities[step])) << "step " << step;
    EXPECT_FALSE(shown == before) << "step " << step;
    before = shown;
  }
}

// Cairo keeps the glyphs of every size of a face it has drawn at. A size that no text was drawn at
// for a while is let go, glyphs and all, with the pages of the font files read for them; a size
// drawn lately keeps its glyphs; and a text drawn again at a size let go has the same pixels.
TEST_F(Widgets, TheGlyphsOfSizesNotDrawnForAWhileAreLetGoAndDrawnAlikeAgain) {
  std::string characters;
  for (char32_t character = 0x4e00; character < 0x4e00 + 900; ++character) {
    characters += static_cast<char>(0xe0 | character >> 12);
    characters += static_cast<char>(0x80 | (character >> 6 & 0x3f));
    characters += static_cast<char>(0x80 | (character & 0x3f));
    if (character % 30 == 29) characters += '\n';
  }
  const auto draw = [&](float size, float outline) {
    TextStyle style;
    style.size = size;
    style.outline = outline;
    return text::rasterise(characters, style, 0, text::measure(characters, style, 0, false), 1);
  };
  // The address sanitizer's allocator takes glibc's place, and glibc's count stays at 0 there.
  const auto heap = []() -> std::size_t {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
  };
  const auto fontPages = [] {
    std::ifstream maps("/proc/self/smaps");
    std::size_t kilobytes = 0;
    bool font = false;
    for (std::string line; std::getline(maps, line);) {
      if (line.starts_with("Rss:")) {
        if (font) kilobytes += std::stoul(line.substr(4));
      } else if (line.find('-') < line.find(' ')) {
        font = line.ends_with(".ttc") || line.ends_with(".otf") || line.ends_with(".ttf");
      }
    }
    return kilobytes;
  };
  std::uint32_t now = 1'000'000;
  text::letGoOfUnusedSizes(now);
  const Pixels early = draw(19, 0), earlyOutlined = draw(17, 2.5f);
  now += 9'000;
  EXPECT_FALSE(text::letGoOfUnusedSizes(now)) << "nothing drawn 10 s ago";
  const Pixels late = draw(23, 0);
  const std::size_t drawn = heap();
  EXPECT_GT(fontPages(), 0u);

  now += 2'000;
  EXPECT_TRUE(text::letGoOfUnusedSizes(now));
  EXPECT_LT(heap() + 1'000'000, drawn) << "the glyphs of 900 characters at two sizes freed";
  EXPECT_EQ(fontPages(), 0u);
  const std::size_t after = heap();
  EXPECT_TRUE(draw(23, 0).colors == late.colors);
  EXPECT_LT(heap(), after + 100'000) << "the size drawn lately kept its glyphs";
  EXPECT_TRUE(draw(19, 0).colors == early.colors);
  EXPECT_TRUE(draw(17, 2.5f).colors == earlyOutlined.colors);
  EXPECT_GT(heap(), after + 500'000) << "the sizes let go drew their glyphs again";
}
