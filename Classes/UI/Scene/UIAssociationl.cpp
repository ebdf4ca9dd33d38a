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
                  .keepers = kKeepers}) {
  LetGoOnLanguageChange(warehouseAhead_);
}

void UIAssociationl::Bind(Binder& b) {
  Interior::Bind(b);
  b.Button("OnPublishTask", &UIAssociationl::OnPublishTask);
  b.Button("OnHousebag", &UIAssociationl::OnHousebag);
  b.Button("OnHero", &UIAssociationl::OnHero);
}

void UIAssociationl::Loaded() {
  Interior::Loaded();
  // The warehouse is readied while the finger is down, or from when the pointer comes over its
  // button: its rack, and the first rows of materials that it opens on. For the pointer it is made
  // too, listed and its texts drawn ahead, and the tap opens that one: its first frame built it
  // and drew them in the tap's frame.
  mBtn1->setOnPress([] { UIHouseBag::ReadyAhead(UIEquipLabel::kMaterials); });
  mBtn1->setOnHover([this] {
    UIHouseBag::ReadyAhead(UIEquipLabel::kMaterials);
    if (!UIHouseBag::Self()) warehouseAhead_ = UIHouseBag::MakeAhead(UIEquipLabel::kMaterials);
  });
}

void UIAssociationl::ShowOrders() {
  ShowContent<UITask>();
}

void UIAssociationl::OnHousebag(Sender, Event) {
  if (!UIHouseBag::Self()) {
    UIHouseBag::OpenMadeAhead(this, UIEquipLabel::kMaterials, warehouseAhead_.get());
  }
  warehouseAhead_ = {};
}

void UIAssociationl::OnHero(Sender, Event) {
  if (!UIHero::Self()) UIHero::Open(this);
}
