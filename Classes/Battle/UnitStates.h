#pragma once

#include "Classes/FSM/State/State.h"

class Hero;
class Monster;
struct UnitStateSet;

// What a unit is doing in a fight. Its team moves it from one state to the next; all the work is
// done on entering.

namespace HeroBattling {

class Idel final : public SingleState<Idel, Hero> {
 public:
  void Enter(Hero* hero) override;
};

class Walk final : public SingleState<Walk, Hero> {
 public:
  void Enter(Hero* hero) override;
};

// Takes its whole turn.
class Attack final : public SingleState<Attack, Hero> {
 public:
  void Enter(Hero* hero) override;
};

class Defence final : public SingleState<Defence, Hero> {
 public:
  void Enter(Hero* hero) override;
};

// Loses its buffs and cooldowns. It acts again if its group has hit points at its next turn.
class Dead final : public SingleState<Dead, Hero> {
 public:
  void Enter(Hero* hero) override;
};

}  // namespace HeroBattling

namespace MonsterBattling {

class Idel final : public SingleState<Idel, Monster> {
 public:
  void Enter(Monster* monster) override;
};

class Walk final : public SingleState<Walk, Monster> {
 public:
  void Enter(Monster* monster) override;
};

// Takes its whole turn.
class Attack final : public SingleState<Attack, Monster> {
 public:
  void Enter(Monster* monster) override;
};

class Defence final : public SingleState<Defence, Monster> {
 public:
  void Enter(Monster* monster) override;
};

// Enters the collection book.
class Dead final : public SingleState<Dead, Monster> {
 public:
  void Enter(Monster* monster) override;
};

}  // namespace MonsterBattling

// The states above that a side puts its units in; the battle hands them to the sides it builds.
UnitStateSet UnitBattleStates();
