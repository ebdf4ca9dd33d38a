#include "Classes/UI/Scene/UIAssociationl.h"

#include "Classes/Data/GameIds.h"
#include "Classes/UI/Hero/UIHero.h"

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

void UIAssociationl::OnPublishTask(Sender, Event) {
  // TODO(UITask): ShowContent<UITask>();
}

void UIAssociationl::OnHousebag(Sender, Event) {
  // TODO(UIHouseBag): unless it is open, add it in mode 0 with z-order and tag 4 (the materials).
}

void UIAssociationl::OnHero(Sender, Event) {
  if (!UIHero::Self()) UIHero::Open(this);
}
