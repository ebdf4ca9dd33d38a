#pragma once

#include "Classes/FSM/Game_State/Visit.h"

// A trip has three legs, each with one battle that the leader starts once its members are there.
// An In state waits for that battle; its Out state acts on the result. When a battle is torn down
// it puts its adventurers straight into their Out state.

// What the three In states do.
template <class Self, location_type leg>
class InLeg : public VisitState<Self> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
  void Exit(Hero* hero) override { hero->ClearEffectData(); }
};

class InBattle final : public InLeg<InBattle, location_type::Wilds> {};
class InDuplicate final : public InLeg<InDuplicate, location_type::Dungeon> {};
class BackInBattle final : public InLeg<BackInBattle, location_type::WayBack> {};

// After the wilds: on to the dungeon, or to the church.
class OutBattle final : public VisitState<OutBattle> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// After the dungeon: homeward, or to the church.
class OutDuplicate final : public VisitState<OutDuplicate> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// After the way back: to the gate, or to the church.
class BackOutBattle final : public VisitState<BackOutBattle> {
 public:
  void Enter(Hero* hero) override;
  void Execute(Hero* hero) override;
};

// The Out state of the fighting leg at the location; null in town.
State<Hero>* StateAfterBattleAt(location_type location);
