#include "Classes/UI/Scene/UIAssociationl.h"

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Common/UIEquipLabel.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/Task/UITask.h"

UIAssociationl::UIAssociationl()
    : Screen(Plan{.stage = Stage::Association,
                  .log = BuildingId::kAssociation,
                  .depth = 210,
                  .keepers = kKeepers}) {}

void UIAssociationl::Bind(Binder& b) {
  Interior::Bind(b);
  b.Button("OnPublishTask", &UIAssociationl::OnPublishTask);
  b.Button("OnHousebag", &UIAssociationl::OnHousebag);
  b.Button("OnHero", &UIAssociationl::OnHero);
}

void UIAssociationl::ShowOrders() {
  ShowContent<UITask>();
}

void UIAssociationl::OnHousebag(Sender, Event) {
  if (UIHouseBag::Self()) return;
  UIHouseBag::Open(this, UIEquipLabel::kMaterials);
}

void UIAssociationl::OnHero(Sender, Event) {
  if (!UIHero::Self()) UIHero::Open(this);
}
