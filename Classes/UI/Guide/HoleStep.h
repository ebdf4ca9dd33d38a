#pragma once

#include <vector>

#include "Classes/UI/Guide/GuideStep.h"

class UIGuideClick;

// A step that darkens the screen but for a hole over one control. A tap in the hole does what the
// control would do, and a tap beside it does nothing. The hole follows its control every frame.
class HoleStep : public GuideStep {
 public:
  // Finds a control in the open screens; null when it is not there.
  using Finder = std::function<Node*()>;

  void OnClick(Sender, Event) { TakeSubStep(); }
  // Does the work of the sub-step being shown, and goes on.
  void TakeSubStep();
  // The control that the hole lies over. Null on a page, which any tap turns.
  Node* Target() const;

 protected:
  struct Pointer {
    Finder target;
    Action action;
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

// The first node on show in a screen that has the name, or is a button with a handler of that name.
Node* FindControl(Node* screen, std::string_view name);

// The parts of a script. Each looks for its screen when its turn comes, and does without.
template <class T>
HoleStep::Finder ControlOf(std::string_view name) {
  return [name] { return FindControl(T::Self(), name); };
}

template <class T, class Owner>
void PressIfOpen(void (Owner::*handler)(Sender, Event)) {
  if (T* screen = T::Self()) (screen->*handler)(nullptr, Event::UpInside);
}

template <class T, class Owner>
GuideStep::Action Press(void (Owner::*handler)(Sender, Event)) {
  return [handler] { PressIfOpen<T>(handler); };
}

// Does a screen's named work, if the screen is open.
template <class T>
GuideStep::Action Call(void (T::*work)()) {
  return [work] {
    if (T* screen = T::Self()) (screen->*work)();
  };
}

// For a handler that must be told which button was pressed.
template <class T, class Member>
GuideStep::Action Press(void (T::*handler)(Sender, Event), Member button) {
  return [handler, button] {
    if (T* screen = T::Self()) (screen->*handler)(screen->*button, Event::UpInside);
  };
}
