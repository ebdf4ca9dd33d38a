#include "Classes/UI/Guide/GuideStep.h"

#include "Classes/UI/Guide/BuildingSteps.h"
#include "Classes/UI/Guide/Intro/IntroSteps.h"
#include "Classes/UI/Guide/MakeequipSteps.h"
#include "Classes/UI/Guide/MissonSteps.h"
#include "Classes/UI/Guide/RecruitSteps.h"
#include "Classes/UI/Guide/TaskSteps.h"

void GuideStep::DoGuide() {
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

void GuideStep::PlayStep(int number) {
  playTimeline("step" + std::to_string(number));
}

GuideStep::Action ThenLesson(TutorialLesson lesson) {
  return [lesson] { OpenLessonIfDue(lesson); };
}

void OpenLesson(TutorialLesson lesson, Node* parent) {
  switch (lesson) {
    case TutorialLesson::None: break;
    case TutorialLesson::Intro: UIGuideIntroStep0::Open(parent); break;
    case TutorialLesson::Recruit: UIGuideRecruitStep0::Open(parent); break;
    case TutorialLesson::Mission: UIGuideMissonStep0::Open(parent); break;
    case TutorialLesson::MissionReward: UIGuideMissonStep4::Open(parent); break;
    case TutorialLesson::Building: UIGuideBuildingStep1::Open(parent); break;
    case TutorialLesson::Manufacture: UIGuideMakeequipStep1::Open(parent); break;
    case TutorialLesson::Order: UIGuideTaskStep1::Open(parent); break;
  }
}

void OpenLessonIfDue(TutorialLesson lesson) {
  if (IsLessonDue(lesson)) OpenLesson(lesson);
}
