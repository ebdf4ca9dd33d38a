#pragma once

#include "Classes/FSM/Game_State/Visit.h"

// Founds or joins a team, and strolls until it sets out or the stay is over.
class InPlaza final : public VisitState<InPlaza> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Walks to the edge of the plaza, from where a leader takes its team along.
class OutPlaza final : public VisitState<OutPlaza> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
  void Exit(Hero* hero) override;
};
