#pragma once

#include "Classes/FSM/Game_State/Visit.h"

// Walks into the hotel and sees what it needs.
class InHotel final : public VisitState<InHotel> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Has a meal.
class InHotel_AddFood final : public VisitState<InHotel_AddFood> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Sleeps, in a room or in the stables.
class InHotel_AddFatigue final : public VisitState<InHotel_AddFatigue> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Walks out, fed and rested.
class OutHotel final : public WayOut<OutHotel, Stage::Hotel> {
 public:
  void Enter(Hero* hero) override;
};
