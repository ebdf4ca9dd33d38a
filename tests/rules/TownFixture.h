/*
 * Sets up a newly founded town for tests, with a screen that records calls in place of drawing.
 * The constructor installs the view and founds the game; a test then adds adventurers, drives the
 * world through RunUntil or RunUntilIn, and reads the outcome from the view and the shared game
 * data. Neither runner adds to the clock itself, so a test about elapsed clock time sets that
 * apart.
 */
#pragma once

#include <fmt/format.h>

#include <set>

#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Game_State/VisitStates.h"
#include "Classes/FSM/NewTown.h"
#include "Classes/Town/TownLoop.h"
#include "Classes/View/TownView.h"
#include "tests/support/RulesTest.h"

// A screen that only remembers what it was asked to do.
class RecordingTownView : public TownView {
 public:
  bool IsOpen(Stage stage) const override { return open.contains(stage); }
  bool IsHudOpen() const override { return hudUp; }
  void OpenInterior(Stage stage, int) override {
    // The set holds what is open now and the vector the order of openings, so a stage opened again
    // shows up twice in the vector.
    open.insert(stage);
    opened.push_back(stage);
  }
  void CloseInterior(Stage stage) override { open.erase(stage); }
  void MoveFigure(Stage stage, int, const FigureWalk& walk) override { lastWalk[stage] = walk; }
  bool IsBattleViewOpen() const override { return battleFloor != 0; }
  void OpenBattleView(int floorCode) override { battleFloor = floorCode; }
  void CloseBattleView() override { battleFloor = 0; }
  void ShowTracedPlace(const std::string& place) override { tracedPlace = place; }
  void ConfirmExpeditionRecall(int heroId) override { askedAbout = heroId; }
  void ShowCoin(int building) override { coins.push_back(building); }

  bool hudUp = true;
  std::set<Stage> open{Stage::TownMap};
  std::vector<Stage> opened;
  std::map<Stage, FigureWalk> lastWalk;
  std::vector<int> coins;
  int battleFloor = 0;
  int askedAbout = -1;
  std::string tracedPlace;
};

// A town just founded: the four first buildings, 50,000 gold and 500 diamonds.
class TownFixture : public RulesTest {
 protected:
  TownFixture() {
    TownView::Install(&view);
    NewTown::InitGame();
  }

  // Fed, rested, named, and without talents.
  static Hero& Adventurer(int level = 1, int coin = 0, int classId = HeroClass::kAdventurer) {
    Hero& hero = AddHero(classId);
    // The level goes in as the total experience that reaches it, not as a number of its own.
    const peopleInfo candidate{.name = Helper::FindNameStr(3, 0),
                               .nameId = 3,
                               .talents = {},
                               .exp = DataHelper::HeroTotalExpByLev(level)};
    hero.UpdateBaseInfo(&candidate);
    hero.ChangeValueOutHotel(true);
    hero.coin = coin;
    return hero;
  }

  static void Link(Hero& leader, const std::vector<Hero*>& members) {
    // A leader carries its own ID as leaderId but is not listed among its memberIds.
    leader.leaderId = leader.ID();
    for (Hero* member : members) {
      member->leaderId = leader.ID();
      leader.memberIds.push_back(member->ID());
    }
  }

  template <class S>
  static bool Is(const Hero& hero) {
    return hero.GetFSM()->isInState(S::Instance());
  }

  // Ticks the world until the condition holds, and returns the seconds that took.
  template <class Condition>
  float RunUntil(Condition done, float limit = 3600) {
    // Counting whole ticks avoids summing up float errors. The condition is tested before each
    // tick, so one that already holds returns 0; at the limit the test is marked failed but runs
    // on.
    int ticks = 0;
    for (; !done() && ticks * TownLoop::kInterval < limit; ++ticks) loop.Tick(TownLoop::kInterval);
    EXPECT_TRUE(done()) << "after " << limit << " s";
    return ticks * TownLoop::kInterval;
  }
  template <class S>
  float RunUntilIn(const Hero& hero) {
    return RunUntil([&] { return Is<S>(hero); });
  }

  EntityManager& registry = EntityManager::Instance();
  RecordingTownView view;
  TownLoop loop;
};
