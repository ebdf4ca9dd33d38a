#pragma once

#include "Classes/FSM/Game_State/Visit.h"

// On the street: picks the next place and walks there node by node.
class PersonWalk final : public VisitState<PersonWalk> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;

  // Whether two routes lead to the same node.
  static bool IsSamePath(const std::vector<int>& first, const std::vector<int>& second);
};

// The one tick between the street and the next place. The adventurer already bears the location
// that its walk began at, although it is still in the street (Hero::TrueLocation).
class ReturnWalk final : public VisitState<ReturnWalk> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
  void Exit(Hero* hero) override;
};
