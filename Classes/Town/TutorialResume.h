#pragma once

enum class TipGroup : int;

// The lessons at which the tutorial can be taken up again, by the number of their slot flag.
enum class TutorialLesson {
  None = -1,
  Intro = 0,          // UIGuideIntroStep0
  Recruit = 1,        // UIGuideRecruitStep0
  Mission = 3,        // UIGuideMissonStep0
  MissionReward = 4,  // UIGuideMissonStep4
  Building = 5,       // UIGuideBuildingStep1
  Manufacture = 6,    // UIGuideMakeequipStep1
  Order = 7,          // UIGuideTaskStep1
};

// Whether the lesson is still to be given, and the town is in a state to take it.
bool IsLessonDue(TutorialLesson lesson);
// Marks the lesson as done, and flushes the store.
void FinishLesson(TutorialLesson lesson);
// The advisor's lines for a screen have all been read: marks them so under the tutorial's flag of
// the same number, and flushes the store.
void FinishTips(TipGroup group);

// Finds the lesson that the main scene should open, and puts the town in the state that the lesson
// starts from. A town that has outgrown the tutorial gets none, for good.
TutorialLesson ResumeTutorial();
