#include "Classes/UI/Guide/TaskSteps.h"

#include "Classes/UI/Scene/UIAssociationl.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Task/UITaskItem1.h"
#include "Classes/UI/Town/MainTown.h"

namespace {

constexpr int kFirstOrderSize = 10;

void ShowOre() {
  if (UITask* board = UITask::Self()) board->ShowFamily(UITask::kOre);
}

void ChooseOre() {
  UITaskItem1* row = UITaskItem1::Self();
  if (!row) return;
  row->Select();
  row->SetQuantity(kFirstOrderSize);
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
                       {ControlOf<UITask>("mBtnFirst"), ShowOre},
                       {UITaskItem1::Self, ChooseOre},
                       {ControlOf<UITask>("mPublishBtn"), Call(&UITask::Publish)},
                       {ControlOf<UITask>("OnBack"), UIAssociationl::CloseIfOpen}},
          .finishes = TutorialLesson::Order,
      }) {}
