#pragma once

#include "Classes/FSM/Game_State/Visit.h"

// Walks to one of the association's counters.
class InAssociationl final : public VisitState<InAssociationl> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Reads the board of material orders.
class InAssociationl_LookTask final : public VisitState<InAssociationl_LookTask> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Hands in the town's loot and what the orders ask for.
class InAssociationl_CommitTask final : public VisitState<InAssociationl_CommitTask> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// Walks out; a dismissed adventurer leaves the town here.
class OutAssociation final : public WayOut<OutAssociation, Stage::Association> {
 public:
  void Enter(Hero* hero) override;
};
