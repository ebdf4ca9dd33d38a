#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutRoot.h"
#include "engine/scene/Director.h"
#include "engine/text/Captions.h"

namespace engine {
class Clip;
class EditBox;
class NumberLabel;
class PageView;
class ScrollView;
class Slider;
class TableView;
}  // namespace engine

// What every screen works with.
using engine::Binder, engine::Button, engine::Clip, engine::Color, engine::EditBox, engine::Event,
    engine::EventData, engine::Label, engine::Node, engine::NumberLabel, engine::PageView,
    engine::Panel, engine::Rect, engine::ScrollView, engine::Sender, engine::Size, engine::Slider,
    engine::Sprite, engine::TableView, engine::Touch, engine::Vec2;
using engine::caption, engine::make;
namespace act = engine::act;

inline engine::Scene* RunningScene() {
  return engine::Director::instance().runningScene();
}

// The first node on show under the root that has the name, or is a button with a handler of that
// name; null when there is none.
Node* FindControl(Node* root, std::string_view name);

// The part of a screen that does not depend on its class. Derive from Screen, Dialog or
// FullScreen.
class ScreenBase : public engine::LayoutRoot {
 public:
  // The screen lives on until the end of the frame, so the caller may go on using it.
  void Close() { removeFromParent(); }

 protected:
  enum class Kind { Part, Dialog, FullScreen };

  explicit ScreenBase(Kind kind = Kind::Part) : kind_(kind) {}

  // The screen is open: its children have entered and Self() is set. What it starts here with
  // listen() and schedule() ends with it.
  virtual void Entered() {}
  // The screen is going: its children have left and Self() is null again.
  virtual void Leaving() {}

  // The screen's way out where it has no button for it, as a tap anywhere on a pop-up that any tap
  // closes: what the Escape key does while the screen is on top, and while `open` says so where the
  // screen holds a pop-up that is not always on show. A button is named so in its layout
  // (`escape`, and `enter` for a question's default); OnTapOutside and OnPressOutside name their
  // action themselves.
  void WayOut(std::function<void()> action, std::function<bool()> open = {});

  // These make the screen modal and act on a tap that none of its buttons takes. Call them from
  // Entered(). All but the first let a tap that begins in the screen's opening moment go by
  // (HoldsOpeningTouch): a pop-up that a tap closes or moves on uses those. The taps act as the
  // finger lifts, the taps outside where it lifts.
  void OnAnyTap(std::function<void(const Touch&)> action);
  void OnAnyLaterTap(std::function<void(const Touch&)> action);
  void OnTapOutside(const Node* panel, std::function<void()> action);
  void CloseOnTapOutside(const Node* panel);
  // The same for a pop-up that goes as soon as a finger goes down outside its panel. The touch
  // stops here whether it closed the pop-up or not, so its release presses nothing beneath.
  void OnPressOutside(const Node* panel, std::function<void()> action);
  void CloseOnPressOutside(const Node* panel);

  // For a screen made ahead of its tap and held outside the scene, as the pointer comes over the
  // button that opens it: made outside the scene, it would not hear of a change of language, so
  // this screen lets go of it as it hears of one, and the tap makes one anew. Once for each handle,
  // as the screen is made.
  template <class T>
  void LetGoOnLanguageChange(engine::Ref<T>& heldAhead) {
    heldAhead_.push_back([&heldAhead] { heldAhead = {}; });
  }
  void languageChanged() override;

  void onEnter() override;
  void onExit() override;

 private:
  void AnswerEnterWithMainButton();

  Kind kind_;
  std::vector<std::function<void()>> heldAhead_;
};

// A class with a layout of its own: a list row, an embedded part, the HUD. Touches that miss its
// buttons go through it. A family of screens puts what it shares into a Base of its own.
template <class T, class Base = ScreenBase>
class Screen : public Base {
 public:
  // The open instance, or null. Of several, the one that entered last.
  static T* Self() { return static_cast<T*>(s_self); }

  static T* create() { return make<T>(); }
  // The layout is named after the class, unless the class has a kLayout.
  static std::string UsualLayout() {
    if constexpr (requires { T::kLayout; }) return T::kLayout;
    return engine::layoutFileOf(T::kName);
  }
  // Reads the layout. Never null.
  static T* createNode(const std::string& layout = UsualLayout()) {
    T* screen = create();
    screen->load(layout);
    return screen;
  }
  static engine::Scene* createScene(const std::string& layout = UsualLayout()) {
    auto* scene = make<engine::Scene>();
    scene->addChild(T::createNode(layout));
    return scene;
  }

  // Reads the layout and shows it, for a screen that needs nothing set before it enters.
  static T* Open(Node* parent = RunningScene()) { return parent->addChild(T::createNode()); }
  static void CloseIfOpen() {
    if (s_self) s_self->Close();
  }
  // The control of the open screen that has the name, or a button with a handler of that name,
  // while it is on show; null when the screen is closed or does not show it.
  static Node* OpenControl(std::string_view name) { return FindControl(s_self, name); }

  std::string_view className() const final { return T::kName; }

 protected:
  template <class... Arguments>
  explicit Screen(const Arguments&... arguments) : Base(arguments...) {}

  // For rows and markers, whose Self() is the one last chosen.
  void BecomeSelf() { s_self = this; }

 private:
  void onEnter() final {
    s_self = this;
    Base::onEnter();
  }
  void onExit() final {
    // Only its own: an older copy going must not make the open one look closed, and let a second
    // copy open over it.
    if (s_self == this) s_self = nullptr;
    Base::onExit();
  }

  static inline ScreenBase* s_self = nullptr;
};

// A modal screen: nothing below it can be touched.
template <class T>
class Dialog : public Screen<T> {
 protected:
  Dialog() : Screen<T>(ScreenBase::Kind::Dialog) {}
};

// A modal screen that takes the town's place, and tells the frame layer so with
// ScreenEvent::kFullScreen.
template <class T>
class FullScreen : public Screen<T> {
 protected:
  FullScreen() : Screen<T>(ScreenBase::Kind::FullScreen) {}
};

// Opens a screen's class body. It names the class, and lets layouts embed it as an element: the
// class's layout loader (UIConfirmDlg::UIConfirmDlgLoader for UIConfirmDlg) is registered under
// the class's name.
#define SCREEN(Class)                                                                  \
  static inline const bool Class##Loader = engine::registerLayoutClass<Class>(#Class); \
  template <class, class>                                                              \
  friend class ::Screen;                                                               \
  static constexpr std::string_view kName = #Class;
