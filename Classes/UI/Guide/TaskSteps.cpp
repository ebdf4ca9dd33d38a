#include "Classes/UI/Guide/TaskSteps.h"

#include "Classes/UI/Scene/UIAssociationl.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Task/UITaskItem1.h"
#include "Classes/UI/Town/MainTown.h"

namespace {

constexpr int kFirstOrderSize = 10;

void ChooseOre() {
  UITaskItem1* row = UITaskItem1::Self();
  if (!row) return;
  row->OnSelect(nullptr, Event::Down);
  row->UpdateItemNum(kFirstOrderSize, false);
}

}  // namespace

UIGuideTaskStep1::UIGuideTaskStep1()
    : Screen(Script{
          .subSteps = {{ControlOf<MainTown>("mBtn02"), Press<MainTown>(&MainTown::OnBtn02)}},
          .next = ThenStep<UIGuideTaskStep2>(),
      }) {}

UIGuideTaskStep2::UIGuideTaskStep2()
    : Screen(Script{
          .subSteps = {{ControlOf<UIAssociationl>("OnPublishTask"),
                        Press<UIAssociationl>(&UIAssociationl::OnPublishTask)},
                       {ControlOf<UITask>("mBtnFirst"), Press<UITask>(&UITask::OnBtn0)},
                       {UITaskItem1::Self, ChooseOre},
                       {ControlOf<UITask>("mPublishBtn"), Press<UITask>(&UITask::OnPublish)},
                       {ControlOf<UITask>("OnBack"), UIAssociationl::CloseIfOpen}},
          .finishes = TutorialLesson::Order,
      }) {}
