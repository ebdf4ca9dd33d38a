/*
 * Hands the tutorial an opener for each lesson listed here, wrapping the Open of the step that
 * begins it in a function that takes only the parent node.
 */
#include "Classes/UI/Guide/Lessons.h"

#include "Classes/UI/Guide/BuildingSteps.h"
#include "Classes/UI/Guide/GuideStep.h"
#include "Classes/UI/Guide/Intro/IntroSteps.h"
#include "Classes/UI/Guide/MakeequipSteps.h"
#include "Classes/UI/Guide/MissonSteps.h"
#include "Classes/UI/Guide/RecruitSteps.h"
#include "Classes/UI/Guide/TaskSteps.h"

namespace {

template <class Step>
LessonOpener FirstStep() {
  return [](Node* parent) { Step::Open(parent); };
}

}  // namespace

void RegisterLessons() {
  SetLessonOpener(TutorialLesson::Intro, FirstStep<UIGuideIntroStep0>());
  SetLessonOpener(TutorialLesson::Recruit, FirstStep<UIGuideRecruitStep0>());
  SetLessonOpener(TutorialLesson::Mission, FirstStep<UIGuideMissonStep0>());
  // Starts at the gift page, past the steps of the mission itself, which counts as finished once
  // the team is sent out.
  SetLessonOpener(TutorialLesson::MissionReward, FirstStep<UIGuideMissonStep4>());
  SetLessonOpener(TutorialLesson::Building, FirstStep<UIGuideBuildingStep1>());
  SetLessonOpener(TutorialLesson::Manufacture, FirstStep<UIGuideMakeequipStep1>());
  SetLessonOpener(TutorialLesson::Order, FirstStep<UIGuideTaskStep1>());
}
