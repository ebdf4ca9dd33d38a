#pragma once

#include "Classes/UI/Scene/Interior.h"

// The hotel: a taproom by the door, and the way to the bedrooms at its far end.
class UIHotel final : public Screen<UIHotel, Interior> {
  SCREEN(UIHotel)
  static constexpr const char* kLayout = "Hotel.ccbi";

 public:
  // Who stands behind its counters.
  static constexpr Keeper kKeepers[] = {{"mNpc2", "npc6", 0.3f, 999996}};

  UIHotel();

  void OnHeroList(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void ShowRestTime();

  Label* mTime = nullptr;
};
