#pragma once

#include "Classes/FSM/Game_State/Visit.h"

// At the gate, on the way out.
class InCityGate final : public VisitState<InCityGate> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;

  // Nobody waits at the gate: a team gathers in the wilds.
  static bool IsTeamReady(const Hero* /*hero*/) { return true; }
};

// Through the gate.
class OutCityGate final : public VisitState<OutCityGate> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Home again: the team parts here.
class BackInCityGate final : public VisitState<BackInCityGate> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Waits its turn to walk into town.
class BackOutCityGate final : public VisitState<BackOutCityGate> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};
