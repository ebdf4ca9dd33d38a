#pragma once

#include <type_traits>
#include <vector>

#include "Classes/UI/Guide/GuideStep.h"

class UIGuideClick;

// A step that darkens the screen but for a hole over one control. A tap in the hole does what the
// control would do, and a tap beside it does nothing. The hole follows its control every frame.
class HoleStep : public GuideStep {
 public:
  // Finds a control in the open screens; null when it is not there.
  using Finder = std::function<Node*()>;
  // What a sub-step does, given the control that the hole lay over.
  using Work = std::function<void(Node* target)>;

  void OnClick(Sender, Event) { TakeSubStep(); }
  // Does the work of the sub-step being shown, and goes on.
  void TakeSubStep();
  // The control that the hole lies over. Null on a page, which any tap turns.
  Node* Target() const;

 protected:
  struct Pointer {
    Pointer() = default;
    // The work may do without the control.
    template <class F>
    Pointer(Finder find, F work) : target(std::move(find)) {
      if constexpr (std::is_invocable_v<F&, Node*>) {
        action = std::move(work);
      } else {
        action = [work = std::move(work)](Node*) { work(); };
      }
    }

    Finder target;
    Work action;
  };
  // A sub-step that only tells something.
  static inline const Pointer kPage{};

  struct Script {
    int tag = 0;
    std::vector<Pointer> subSteps;
    // Whether a tap moves on before it acts, rather than after.
    bool advancesFirst = false;
    // Chooses the timeline, where that is not the sub-step's own.
    std::function<int()> timeline{};
    // The lesson that is done once the step is.
    TutorialLesson finishes = TutorialLesson::None;
    Action next{};
  };

  explicit HoleStep(const Script& script)
      : GuideStep(static_cast<int>(script.subSteps.size()), script.next), script_(script) {}

  void Bind(Binder& b) override;
  void Entered() override;
  void update(float) override { FollowTarget(); }

 private:
  void ShowSubStep() override;
  void HandOver() override;

  const Pointer& Current() const;
  bool HasHole() const;
  void OnTap(const Touch& touch);
  void FollowTarget();
  void MoveSpeechOffHole();

  Script script_;
  Node* mShade = nullptr;
  Node* mHole = nullptr;
  UIGuideClick* mClick = nullptr;
  Node* mSpeech = nullptr;
  Node* mTapHint = nullptr;
};

// The parts of a script. Each asks for its control when its turn comes, and does without.
template <class T>
HoleStep::Finder ControlOf(std::string_view name) {
  return [name] { return T::OpenControl(name); };
}

// The screen of the kind that holds the control, or is it.
template <class T>
T* ScreenOf(Node* control) {
  if (auto* itself = dynamic_cast<T*>(control)) return itself;
  return control ? control->ancestor<T>() : nullptr;
}

// A screen of the kind that another opened on itself.
template <class T>
T* ChildScreen(Node& screen) {
  for (Node* child : screen.children()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

// Does the named work of the screen under the hole, with the arguments given.
template <class T, class Owner, class... Params, class... Args>
HoleStep::Work Call(void (Owner::*work)(Params...), Args... args) {
  return [work, args...](Node* target) {
    if (T* screen = ScreenOf<T>(target)) (screen->*work)(args...);
  };
}

// The same, for work that one of the screen's handlers does: the handler's line is written first,
// as a tap on its button writes it.
template <class T, class Owner, class... Params, class... Args>
HoleStep::Work CallAs(const char* handler, void (Owner::*work)(Params...), Args... args) {
  return [handler, work, args...](Node* target) {
    if (T* screen = ScreenOf<T>(target)) {
      engine::LogHandler(handler);
      (screen->*work)(args...);
    }
  };
}
