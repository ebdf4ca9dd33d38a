/*
 * Counts a tutorial step through its sub-steps, then closes it and runs its follow-up. Follow-ups
 * may name a lesson by its enum value alone, because a shared table maps lessons to the functions
 * that open them.
 */
#include "Classes/UI/Guide/GuideStep.h"

#include <map>

#include "engine/scene/Director.h"

namespace {

std::map<TutorialLesson, LessonOpener>& LessonOpeners() {
  static std::map<TutorialLesson, LessonOpener> openers;
  return openers;
}

}  // namespace

void GuideStep::DoGuide() {
  // The count starts at 0, so the first call shows sub-step 1; with three sub-steps, the fourth
  // call hands over.
  ++subStep_;
  if (subStep_ <= subSteps_) {
    ShowSubStep();
  } else {
    HandOver();
  }
}

void GuideStep::ShowSubStep() {
  PlayStep(subStep_);
}

void GuideStep::HandOver() {
  Close();
  if (next_) next_();
}

void GuideStep::AnswerEnter(Action action) {
  auto answer = [action = std::move(action)] {
    action();
    return true;
  };
  engine::Director::instance().touches().answerKey(*this, engine::TouchDispatcher::kReturn,
                                                   std::move(answer));
}

void GuideStep::PlayStep(int number) {
  playTimeline("step" + std::to_string(number));
}

GuideStep::Action ThenLesson(TutorialLesson lesson) {
  return [lesson] { OpenLessonIfDue(lesson); };
}

void SetLessonOpener(TutorialLesson lesson, LessonOpener open) {
  LessonOpeners()[lesson] = std::move(open);
}

void OpenLesson(TutorialLesson lesson, Node* parent) {
  const auto opener = LessonOpeners().find(lesson);
  // A lesson without an opener is passed over silently, and find, unlike operator[], adds no empty
  // entry for it.
  if (opener != LessonOpeners().end() && opener->second) opener->second(parent);
}

void OpenLessonIfDue(TutorialLesson lesson) {
  if (IsLessonDue(lesson)) OpenLesson(lesson);
}
