#pragma once

#include "Classes/FSM/State/State.h"

class Battle;
class Team;

// The course of one wave, for each side: ready, then attacking and defending by turns, then won
// or failed until the battle moves on.

// A side that has just been built.
class WalkBattle final : public SingleState<WalkBattle, Team> {
 public:
  void Enter(Team* team) override;
};

// The adventurers walk towards the wave.
class ReadyBattle final : public SingleState<ReadyBattle, Team> {
 public:
  void Enter(Team* team) override;
  void Execute(Team* team) override;
  void Exit(Team* team) override;
};

// Its groups act one after another; then it hands over control.
class Attacking final : public SingleState<Attacking, Team> {
 public:
  void Enter(Team* team) override;
  void Execute(Team* team) override;
  void Exit(Team* team) override;
};

// Waits for control.
class Defensing final : public SingleState<Defensing, Team> {
 public:
  void Execute(Team* team) override;
};

class WinBattle final : public SingleState<WinBattle, Team> {
 public:
  void Enter(Team* team) override;
};

class FailBattle final : public SingleState<FailBattle, Team> {
 public:
  void Enter(Team* team) override;
};

// A battle is driven by its Update alone; these two only mark the log.

class InTeamBattle final : public SingleState<InTeamBattle, Battle> {
 public:
  void Enter(Battle* battle) override;
};

class OutTeamBattle final : public SingleState<OutTeamBattle, Battle> {
 public:
  void Enter(Battle* battle) override;
};
