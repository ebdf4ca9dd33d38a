#pragma once

#include <functional>
#include <utility>

#include "Classes/Town/TutorialResume.h"
#include "Classes/UI/Common/Screen.h"

// One link of the tutorial's chain. It lies over the whole scene and takes every touch, shows its
// sub-steps by the layout's timelines "step1", "step2" and so on, and then gives way to the next.
class GuideStep : public ScreenBase {
 public:
  using Action = std::function<void()>;

  // Shows the next sub-step, or hands over after the last.
  void DoGuide();
  // The sub-step being shown, from 1.
  int SubStep() const { return subStep_; }

 protected:
  // `next` opens whatever follows the step.
  GuideStep(int subSteps, Action next)
      : ScreenBase(Kind::Dialog), subSteps_(subSteps), next_(std::move(next)) {}

  virtual void ShowSubStep();
  virtual void HandOver();

  void PlayStep(int number);
  void SkipTo(int subStep) { subStep_ = subStep; }
  // What Enter does while the step is on top: what the tap that the advisor asks for does.
  void AnswerEnter(Action action);

 private:
  int subStep_ = 0;
  int subSteps_;
  Action next_;
};

// What follows a step: another step, or a lesson if the town still needs it.
template <class Step>
GuideStep::Action ThenStep() {
  return [] { Step::Open(); };
}
GuideStep::Action ThenLesson(TutorialLesson lesson);

// Shows a lesson's first step.
void OpenLesson(TutorialLesson lesson, Node* parent = RunningScene());
void OpenLessonIfDue(TutorialLesson lesson);

// What opens a lesson's first step on a parent. A step names the lesson that follows it, and the
// lessons' own module (Lessons.h), which knows every first step, tells each opener at start.
using LessonOpener = std::function<void(Node* parent)>;
void SetLessonOpener(TutorialLesson lesson, LessonOpener open);
