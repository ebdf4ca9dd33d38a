/*
 * Leads the player into the association and through a first order for ore, each substep relying on
 * the one before: the family is shown, a row of it selected and its amount set, and only then is
 * the order published.
 */
#include "Classes/UI/Guide/TaskSteps.h"

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Scene/UIAssociationl.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Task/UITaskItem1.h"
#include "Classes/UI/Town/MainTown.h"

namespace {

constexpr int kFirstOrderSize = 10;

void ChooseOre(Node* target) {
  auto* row = ScreenOf<UITaskItem1>(target);
  if (!row) return;
  engine::LogHandler("OnSelect");
  row->Select();
  row->UpdateItemNum(kFirstOrderSize);
}

}  // namespace

UIGuideTaskStep1::UIGuideTaskStep1()
    : Screen(Script{
          .subSteps = {{ControlOf<MainTown>("mBtn02"),
                        Call<MainTown>(&MainTown::OnBtn02, Sender(), Event::UpInside)}},
          .next = ThenStep<UIGuideTaskStep2>(),
      }) {}

// The last button lit is the order screen's, but what closes is the association, so that the
// player does not stop there on the way out.
UIGuideTaskStep2::UIGuideTaskStep2()
    : Screen(Script{
          .subSteps = {{ControlOf<UIAssociationl>("OnPublishTask"),
                        Call<UIAssociationl>(&UIAssociationl::ShowOrders)},
                       {ControlOf<UITask>("mBtnFirst"),
                        CallAs<UITask>("OnBtn0", &UITask::ShowFamily, UITask::kOre)},
                       {UITask::LastMaterialOnScreen, ChooseOre},
                       {ControlOf<UITask>("mPublishBtn"),
                        CallAs<UITask>("OnPublish", &UITask::Publish)},
                       {ControlOf<UITask>("OnBack"), UIAssociationl::CloseIfOpen}},
          .finishes = TutorialLesson::Order,
      }) {}
