#pragma once

#include "Classes/UI/NewHouseBag/UIHouseBag.h"
#include "Classes/UI/Scene/Interior.h"

// The adventurers' association: a long hall with a counter for each of its clerks.
class UIAssociationl final : public Screen<UIAssociationl, Interior> {
  SCREEN(UIAssociationl)
  static constexpr const char* kLayout = "Associationl.ccbi";

 public:
  // Who stands behind its counters.
  static constexpr Keeper kKeepers[] = {
      {"mNpc1", "npc1", 0.3f, 999991},
      {"mNpc2", "npc6", 0.24f, 999992},
      {"mNpc3", "npc7", 0.25f, 999993},
      {"mNpc4", "npc8", 0.25f, 999994},
  };

  UIAssociationl();

  // The board of orders to the adventurers.
  void ShowOrders();
  void OnPublishTask(Sender, Event) { ShowOrders(); }
  void OnHousebag(Sender, Event);
  void OnHero(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Loaded() override;

  // The warehouse made as the pointer came over its button, held until its tap opens it as it is:
  // its texts are drawn between frames meanwhile.
  engine::Ref<UIHouseBag> warehouseAhead_;
};
