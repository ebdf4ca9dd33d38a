#pragma once

#include "Classes/Battle/BattleManager.h"
#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Team.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/View/BattleView.h"
#include "tests/support/RulesTest.h"

// A town with one party of adventurers, whose battles the test starts and steps by hand.
class BattleFixture : public RulesTest {
 protected:
  // Its every wave is a lone slime with 217 hit points and 1 of each defence.
  static constexpr int kForestRoad = 199;

  BattleFixture() { Hero::s_hero_update_dt = kStep; }
  ~BattleFixture() override {
    BattleView::Install(nullptr);
    BattleManager::Instance().Clear(false);
  }

  // Adds a fed adventurer to the party. The first one leads.
  Hero& Join(int slot, int classId = 1, int level = 1) {
    Hero& hero = AddHero(classId);
    peopleInfo record;
    record.exp = DataHelper::HeroTotalExpByLev(level);
    hero.UpdateBaseInfo(&record);
    hero.battlePosition = slot;
    hero.food = static_cast<float>(hero.GetMaxFood());
    party.push_back(&hero);
    hero.leaderId = Leader().ID();
    if (!hero.IsLeader()) Leader().memberIds.push_back(hero.ID());
    return hero;
  }
  Hero& Leader() { return *party.front(); }

  // Makes the party the player's first team, out on that mission.
  void TakeMission(int missionId) {
    for (Hero* hero : party) {
      hero->hireTimer = Hero::kInPlayerTeam;
      data.TeamSlots(0)[hero->battlePosition] = hero->ID();
    }
    // Without a town hall, a reload would disband the team.
    data.buildings[BuildingId::kTownHall].level = 1;
    data.SetMissonState(missionId, 0);
    Leader().mission = missionId;
  }

  Battle& Start(int layerCode) {
    return *battles.RegisterBattle(std::make_unique<Battle>(Leader().ID(), layerCode));
  }

  // Steps the party's battle until the condition holds or the battle is decided.
  template <class Condition>
  void FightUntil(Battle& battle, Condition condition) {
    for (int step = 0; !battle.finished && !condition(); ++step) {
      ASSERT_LT(step, 100'000) << "the battle does not end";
      battles.Update(kStep);
    }
  }

  // Fights a whole battle, clears it away and returns the layer code it ended on.
  int Fight(int layerCode, location_type leg) {
    for (Hero* hero : party) hero->ChangeLocation(leg);
    Battle& battle = Start(layerCode);
    FightUntil(battle, [] { return false; });
    const int reached = battle.layerCode;
    battles.Update(kStep);
    return reached;
  }

  // Lets a side's front group act now.
  static void Strike(Team& side) {
    side.actingGroup = 0;
    side.actionTimer = 0.f;
    side.Attacking();
  }

  static constexpr float kStep = 0.5f;
  BattleManager& battles = BattleManager::Instance();
  std::vector<Hero*> party;
};
