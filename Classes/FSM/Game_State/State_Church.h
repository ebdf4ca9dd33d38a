#pragma once

#include "Classes/FSM/Game_State/Visit.h"

// Fallen in battle: pays, and waits to be revived.
class InChurch final : public VisitState<InChurch> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Alive again.
class OutChurch final : public VisitState<OutChurch> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
  void Exit(Hero* hero) override;
};
