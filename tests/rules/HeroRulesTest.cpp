/*
 * Puts heroes through the rules that step, train, equip, name and route them, from the bare state
 * machine up to the registry's tick. Adventurer makes a registered hero from a level, gold and a
 * class; a test then sets its fields directly and calls the rule. The small states defined here
 * write down who was entered, stepped or left, so that order can be read from a string or a list.
 * They are singletons, so whatever a test stores in one outlives that test unless it is cleared.
 */
#include <functional>
#include <limits>
#include <map>
#include <typeinfo>
#include <utility>

#include "Classes/Battle/UnitStates.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Game_State/State_Expedition.h"
#include "Classes/FSM/Game_State/State_Hotel.h"
#include "Classes/FSM/Game_State/State_Plaza.h"
#include "Classes/FSM/Game_State/State_Road.h"
#include "Classes/FSM/HeroPlaza.h"
#include "Classes/FSM/HeroPreview.h"
#include "Classes/FSM/State/MessageDispatcher.h"
#include "Classes/FSM/TownMap.h"
#include "tests/rules/TownFixture.h"

using testing::ElementsAre;
using testing::Pair;
using enum location_type;

namespace {

using HeroRules = TownFixture;

// Each letter makes a type, and so a single instance, of its own. In the trace +a is an entry, a
// bare a is a step and -a is an exit.
template <char name>
struct Traced : SingleState<Traced<name>, std::string> {
  void Enter(std::string* trace) override { *trace += {'+', name}; }
  void Execute(std::string* trace) override { *trace += name; }
  void Exit(std::string* trace) override { *trace += {'-', name}; }
};

TEST(StateMachine, ExitsThenEntersExceptWhereThereIsNothingToExit) {
  std::string trace;
  StateMachine<std::string> machine(&trace);
  // A machine without a state must take a step without doing anything.
  machine.Update(1);
  machine.ChangeState(Traced<'a'>::Instance());
  machine.ChangeState(Traced<'a'>::Instance());
  machine.SetCurrentState(Traced<'b'>::Instance());
  machine.Update(1);
  // A change to the state already held exits and enters it again, hence -a+a. SetCurrentState does
  // neither, so of b only its step is seen.
  EXPECT_EQ(trace, "+a-a+ab");
  EXPECT_FALSE(machine.isInState(Traced<'a'>::Instance()));
}

// Overrides nothing, so a machine in this state has nothing to execute.
struct Quiet final : SingleState<Quiet, std::string> {};

// Enters the quiet state straight from its own Enter.
struct Passing final : SingleState<Passing, std::string> {
  void Enter(std::string* trace) override {
    *trace += "+p";
    // This change happens inside the outer ChangeState, which must not overwrite what the inner
    // one has settled when it returns.
    machine->ChangeState(Quiet::Instance());
  }
  void Execute(std::string* trace) override { *trace += 'p'; }
  // Set by the test before the state is entered. It points at a local machine there, so it is good
  // for that test alone.
  StateMachine<std::string>* machine = nullptr;
};

TEST(StateMachine, StepsOnlyAStateWhoseExecuteDoesSomethingHoweverItWasEntered) {
  // A fight's states wait for the battle; a state of its own step, or of a base that has one, or
  // one that a further class could override, is stepped.
  const std::vector<std::pair<const State<Hero>*, bool>> states = {
      {&HeroBattling::Attack::Instance(), false},
      {&HeroBattling::Defence::Instance(), false},
      {&HeroBattling::Dead::Instance(), false},
      {&HeroBattling::Idel::Instance(), false},
      {&PersonWalk::Instance(), true},
      {&InPlaza::Instance(), true},
      {&InBattle::Instance(), true},
      {&OutHotel::Instance(), true}};
  for (const auto& [state, executes] : states) {
    EXPECT_EQ(state->Executes(), executes) << typeid(*state).name();
  }
  EXPECT_TRUE(Traced<'a'>::Instance().Executes());

  std::string trace;
  StateMachine<std::string> machine(&trace);
  Passing::Instance().machine = &machine;
  EXPECT_FALSE(machine.Executes());
  machine.SetCurrentState(Traced<'a'>::Instance());
  machine.Update(1);
  machine.SetCurrentState(Quiet::Instance());
  EXPECT_FALSE(machine.Executes());
  machine.ChangeState(Traced<'b'>::Instance());
  machine.Update(1);
  machine.ChangeState(Passing::Instance());
  // Passing has a step of its own but has already handed over to Quiet, so the answer must be
  // Quiet's. A p without its plus in the trace would show that the wrong state was stepped.
  EXPECT_FALSE(machine.Executes());
  machine.Update(1);
  machine.SetCurrentState(Traced<'c'>::Instance());
  machine.Update(1);
  EXPECT_EQ(trace, "a+bb-b+pc");
}

// Writes down who steps, and once does what the test asks at the step of the one it names.
struct Scripted final : SingleState<Scripted, Hero> {
  void Execute(Hero* hero) override {
    stepped.push_back(hero->ID());
    if (const auto found = onStep.find(hero->ID()); found != onStep.end()) {
      // Moved out and erased before it runs, so it happens once, and the action may itself change
      // the map without destroying what is being executed.
      const std::function<void()> action = std::move(found->second);
      onStep.erase(found);
      action();
    }
  }
  std::vector<int> stepped;
  std::map<int, std::function<void()>> onStep;
};

TEST_F(HeroRules, TheTickStepsWhomTheRegistrysOrderWouldAsTheyJoinLeaveSetOutAndComeBack) {
  EntityManager& registry = EntityManager::Instance();
  Scripted& script = Scripted::Instance();
  std::vector<Hero*> heroes;
  for (int i = 0; i < 6; ++i) {
    heroes.push_back(&Adventurer());
    heroes.back()->GetFSM()->SetCurrentState(script);
  }
  Hero& first = *heroes[0];
  Hero& leaver = *heroes[1];
  Hero& away = *heroes[2];
  Hero& fighter = *heroes[3];
  // Any mission other than 0 counts as away in this test, and the tick passes over such a hero.
  away.mission = -1;
  fighter.GetFSM()->SetCurrentState(HeroBattling::Attack::Instance());
  ASSERT_EQ(first.ID(), 2);

  script.stepped.clear();
  Hero::s_hero_update_dt = 0.f;
  registry.Update(0.25f);
  // The heroes have ids 2 to 7. Number 4 is away and number 5 is in a battle state that has no
  // step.
  EXPECT_THAT(script.stepped, ElementsAre(2, 3, 6, 7));
  EXPECT_EQ(Hero::s_hero_update_dt, 0.25f);

  // At the first one's step: one joins behind and one ahead of it, the next one leaves, the one
  // away comes back and the fighter's battle lets it go; the last sets out. At the fighter's
  // step the one who joined behind leaves again.
  script.onStep[first.ID()] = [&] {
    // The list is built once, before either hero is registered, so the second id is 7 + 1 = 8.
    for (const int id : {1, registry.GetMaxId() + 1}) {
      registry.RegisterEntity(std::make_unique<Hero>(id, HeroClass::kAdventurer, -1), false)
          .GetFSM()
          ->SetCurrentState(script);
    }
    registry.RemoveEntity(&leaver, false);
    away.mission = 0;
    fighter.GetFSM()->SetCurrentState(script);
    heroes[5]->mission = -2;
  };
  script.onStep[fighter.ID()] = [&] { registry.RemoveEntity(registry.GetEntityFromID(1), false); };
  script.stepped.clear();
  registry.Update(0.5f);
  // All of it shows within the same tick: 3 is gone, 4 and 5 are stepped again, 7 has set out and
  // 8 is still ahead and gets its turn. The tick has already passed the place of 1, which is
  // removed before the next.
  EXPECT_THAT(script.stepped, ElementsAre(2, 4, 5, 6, 8));
  script.stepped.clear();
  registry.Update(0.5f);
  EXPECT_THAT(script.stepped, ElementsAre(2, 4, 5, 6, 8));

  // With everyone away the tick still hands its time to the states.
  for (const auto& [id, hero] : registry.Entities()) hero->mission = -1;
  registry.Update(0.75f);
  EXPECT_EQ(Hero::s_hero_update_dt, 0.75f);
}

TEST_F(HeroRules, DelayedTelegramsWaitAndAreNotQueuedTwice) {
  MessageDispatcher dispatcher;
  const int id = Adventurer().ID();
  dispatcher.DispatchMessage(5, 1, id, 9);
  dispatcher.DispatchMessage(5.2, 1, id, 9);
  dispatcher.DispatchMessage(8, 1, id, 9);
  dispatcher.DispatchMessage(5, 1, id + 1, 9);
  // Two wait, those for 5 and 8 seconds. The one for 5.2 counts as a repeat of the first, and the
  // last is addressed to an id that no hero has.
  EXPECT_EQ(dispatcher.PendingCount(), 2u);
  now += 6;
  dispatcher.DispatchDelayedMessages();
  EXPECT_EQ(dispatcher.PendingCount(), 1u);
}

TEST_F(HeroRules, AttributesComeFromClassQualityAndGear) {
  Hero& hero = Adventurer(10);
  EXPECT_EQ(hero.attr, HeroAttr(20, 20, 10, 0, 320, 0));
  hero.quality = 3;
  hero.UpdateEquipment(0, 999102);  // 20 attack at 1.4
  // Quality 3 multiplies the base by 1.25: 20 becomes 25, 10 becomes 12 after cutting, 320 becomes
  // 400. The gear adds 20 * 1.4 = 28 to the attack, so 25 + 28 = 53.
  EXPECT_EQ(hero.attr, HeroAttr(53, 25, 12, 0, 400, 0));

  // Emptied so that the score consists of the attributes alone.
  hero.battleSkills.clear();
  EXPECT_EQ(HeroPreview::BattleScore(hero), 53 * 12 + 25 * 12 + 12 * 16 + 400 * 3);
  hero.bonuses = {
      {HeroBonus::kAttack, -110}, {HeroBonus::kDefence, -150}, {HeroBonus::kMaxHp, -100}};
  // Bonuses are percentages. The attack would fall below zero and stops at 0, and the hit points
  // stop at 1. The defence has no such floor: 12 less 150 % is -6.
  EXPECT_EQ(hero.MakeAttr(10, true, true, false, true), HeroAttr(0, 25, -6, 0, 1, 0));
}

TEST_F(HeroRules, OnlyTheHighestLevelOfASkillIsKept) {
  std::map<int, int> known{{201, 0}, {202, 0}, {211, 0}};
  // 201, 202 and 203 are steps of one skill, while 211 belongs to another. As 202 is known, 201 is
  // refused and also dropped from the map.
  EXPECT_FALSE(Helper::CanStudyNewSkill(201, known, true));
  EXPECT_THAT(known, ElementsAre(Pair(202, 0), Pair(211, 0)));
  EXPECT_TRUE(Helper::CanStudyNewSkill(203, known, true));
  // The outdone 202 is removed, but 203 itself is not entered; that is left to the caller.
  EXPECT_THAT(known, ElementsAre(Pair(211, 0)));
}

TEST_F(HeroRules, AClassChangeNeedsLevelGoldHallAndBalance) {
  EXPECT_EQ(Adventurer(10, 500).Transfer(1, 2), -1);
  data.buildings[BuildingId::kHallOfHonour].level = 1;
  // One level short, and on the next line one gold short, with everything else in order.
  EXPECT_EQ(Adventurer(9, 500).Transfer(1, 2), -1);
  EXPECT_EQ(Adventurer(10, 499).Transfer(1, 2), -1);
  for (int warriors = 0; warriors < 4; ++warriors) EXPECT_EQ(Adventurer(10, 500).Transfer(1, 2), 2);

  Hero& fifth = Adventurer(10, 500);
  // Same level, gold and hall as the four before it, so only the balance between the classes can
  // refuse it.
  EXPECT_EQ(fifth.Transfer(1, 2), -1);
  fifth.spId = 1;
  EXPECT_EQ(fifth.Transfer(1, 2), 2) << "special adventurers upset no balance";

  data.buildings[BuildingId::kHallOfHonour].level = 4;
  fifth.level = 40;
  fifth.coin = 2000;
  EXPECT_EQ(fifth.Transfer2(2, 21), -1);
  EXPECT_EQ(fifth.Transfer2(2, 22), 22);
}

TEST_F(HeroRules, MasteredSkillsAreNotOfferedAgain) {
  std::vector<int> all;
  DataHelper::GiftSkillList(all);
  Hero& hero = Adventurer();
  // At rank 3 a skill has nothing more to teach. The two set back to 2 are the only ones left to
  // offer.
  for (int id : all) hero.skills[id] = 3;
  hero.skills[all[1]] = hero.skills[all[4]] = 2;
  hero.StudySkill(20);
  EXPECT_THAT(hero.skillOffer, ElementsAre(all[1], all[4]));
  EXPECT_EQ(data.diamonds, 480);
}

// A damaged save may hold any rank. A rank whose row no int can name gives nothing, where the
// sum of the id and the rank overflowed.
TEST_F(HeroRules, ASkillOfARankBeyondAnyRowGivesNothing) {
  std::vector<int> all;
  DataHelper::GiftSkillList(all);
  Hero& hero = Adventurer(20);
  hero.RefreshAttr();
  const HeroAttr plain = hero.attr;
  const int score = HeroPreview::BattleScore(hero);
  for (const int rank : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    // The id plus the largest int runs over, and the id plus the smallest points far below zero;
    // both must count as no skill at all.
    hero.skills = {{all[0], rank}, {all[1], rank}};
    hero.RefreshAttr();
    EXPECT_EQ(hero.attr, plain) << rank;
    EXPECT_EQ(HeroPreview::BattleScore(hero), score) << rank;
  }
}

TEST_F(HeroRules, ExperienceIsDampedAboveTheTownsLevel) {
  data.worldLevel = 20;
  // Each level above the town's 20 takes a fifth off the gain until nothing is left. The whole
  // numbers come out as 39 and 19 where exact fifths would give 40 and 20.
  for (const auto& [level, gain] :
       {std::pair{19, 100}, {21, 80}, {22, 60}, {23, 39}, {24, 19}, {26, 0}}) {
    Hero& hero = Adventurer(level);
    const std::int64_t before = hero.exp;
    EXPECT_EQ(hero.AddExp(100) - before, gain) << level;
  }
  Hero& novice = Adventurer();
  novice.AddExp(DataHelper::HeroTotalExpByLev(3));
  EXPECT_EQ(data.logs[LogIndex::kTown].back(), "05|c1&h30|3");
}

TEST_F(HeroRules, NamesAndPicturesFollowWhoItIs) {
  Hero& hero = Adventurer(1, 0, 2);
  hero.nameId = 12;
  hero.gender = 1;
  // The token joins class 2, name 12 and gender 1 without a separator between the last two, so the
  // final digit is the gender.
  EXPECT_EQ(hero.LogToken(), "c2&h121");
  EXPECT_EQ(hero.GetTxSFileName(), "hero0210_s.png");
  EXPECT_EQ(hero.GetAniFileName(), "hero021");
  hero.spId = 3;
  hero.nameId = -3;
  EXPECT_EQ(hero.LogToken(), "c2&h-31");
  EXPECT_EQ(hero.GetDeadFileName(), "herosp03_d.png");
  EXPECT_EQ(Helper::FindNameId(spheroConfigMgr::Instance().Get(3).name, 0), -3);

  // The list holds class ids of at least two digits, parted by ~, and an id must match as a whole:
  // 1 is not found in 101, nor 10 in 02~101, and a bare 2 does not stand for class 2. An entry of
  // 99 lets class 2 in without naming it.
  for (const auto& [classId, allowed, usable] :
       std::initializer_list<std::tuple<int, const char*, bool>>{{2, "02~21", true},
                                                                 {21, "02~21", true},
                                                                 {1, "02~21", false},
                                                                 {2, "21~22", false},
                                                                 {2, "99", true},
                                                                 {101, "02~101", true},
                                                                 {10, "02~101", false},
                                                                 {1, "101", false},
                                                                 {2, "2", false},
                                                                 {0, "00", true},
                                                                 {2, "", false},
                                                                 {12, "112~21", false}}) {
    hero.classId = classId;
    EXPECT_EQ(hero.IsCanUse(allowed), usable) << classId << " in " << allowed;
  }
  hero.classId = 2;
  EXPECT_EQ(GetNameOfLocation(WayBack), "Return to the town");
  EXPECT_EQ(GetNameOfLocation(HotelLeaving), GetNameOfLocation(Hotel));
  EXPECT_EQ(GetNameOfLocation(location_type{22}), "UNKNOWN!");
}

TEST_F(HeroRules, AFreeAdventurerDropsItsLeastWantedLoad) {
  data.orderHeat[101] = 5;
  Hero& hero = Adventurer();
  hero.bag = {{101, 30}, {201, 20}, {301, 10}, {999101, 9}};
  // While hired, the hero keeps the whole bag; only with the timer back at 0 does the same call
  // drop something.
  hero.hireTimer = Hero::kHired;
  hero.CommitTask();
  EXPECT_EQ(hero.bag.size(), 4u);
  hero.hireTimer = 0;
  hero.CommitTask();
  EXPECT_THAT(hero.bag, ElementsAre(Pair(101, 30), Pair(301, 10), Pair(999101, 9)));
}

TEST_F(HeroRules, PlazaEventsLogTheAmountAsDrawn) {
  FixRandom(0.999);
  Hero& hero = Adventurer();
  hero.bonuses[HeroBonus::kGold] = 50;
  DoPalzaEnvet(hero, 1, 1);
  // The draw is 20 and the bonus of 50 % makes it 30 for the hero, while the log keeps the 20.
  EXPECT_EQ(hero.coin, 30);
  hero.coin = 5;
  DoPalzaEnvet(hero, 1, 4);
  // The loss drawn is 20, but a hero with 5 gold ends at 0, not below. The log again shows 20.
  EXPECT_EQ(hero.coin, 0);
  // An event that does not exist changes nothing and leaves no line in the log.
  DoPalzaEnvet(hero, 9, 9);
  EXPECT_THAT(data.logs[BuildingId::kPlaza], ElementsAre("101|c1&h30|20", "104|c1&h30|20"));
}

TEST_F(HeroRules, ATeamPicksItsRegionByLevelOpenRegionsAndWarrior) {
  Hero& leader = Adventurer(35);
  data.OpenRegionsUpTo(2);
  EXPECT_EQ(leader.MapIndex(true), 101);
  // Level and open regions are unchanged, so it is the companion of class 22 that lifts the choice
  // from 101 to 201.
  Link(leader, {&Adventurer(35, 0, 22)});
  EXPECT_EQ(leader.MapIndex(true), 201);
  data.OpenRegionsUpTo(6);
  EXPECT_EQ(leader.MapIndex(false), 499);
  // In the player's team the region already set decides: 700 leads to 701 although the regions
  // were opened only up to 6.
  leader.hireTimer = Hero::kInPlayerTeam;
  leader.mapIndex = 700;
  EXPECT_EQ(leader.MapIndex(true), 701);
}

TEST_F(HeroRules, RoutesTakeTheFewestStreets) {
  const TownMap& map = TownMap::Instance();
  // Points are listed from the second place back to the first: this route begins at the Hotel's 44
  // and ends at 0.
  EXPECT_THAT(map.DoPathing(GateOut, Hotel), ElementsAre(44, 6, 41, 42, 2, 1, 0));
  EXPECT_THAT(map.DoPathing(Church, Association), ElementsAre(43, 42, 41, 40, 36, 37, 38, 39));
  EXPECT_THAT(map.DoPathing(Street, Association), ElementsAre(43, 42, 2, 1, 0));
  // A route to the same place still has a start and an end, so the point comes twice.
  EXPECT_THAT(map.DoPathing(Association, Association), ElementsAre(43, 43));
  // Two ways are equally short, and each direction has its own.
  EXPECT_THAT(map.DoPathing(Hotel, WeaponShop), ElementsAre(47, 46, 45, 48, 50, 8, 6, 44));
  EXPECT_THAT(map.DoPathing(WeaponShop, Hotel), ElementsAre(44, 6, 41, 40, 36, 45, 46, 47));
  EXPECT_NEAR(map.GetTownMapItemPoint(0, false).y, 151.4, 0.001);
}

TEST_F(HeroRules, ALegWaitsThenWalksThenReportsItsEnd) {
  Hero& hero = Adventurer();
  hero.MovingTo({0, 0}, {200, 0}, {}, 80, 0.5f);
  // Begins at 1 because the call that returns true ends the loop uncounted. Waiting 0.5 s and
  // walking 200 / 80 = 2.5 s fill twelve steps of 0.25 s, and the thirteenth call reports the end.
  int calls = 1;
  while (!hero.UpdateMovingTime(0.25f)) ++calls;
  EXPECT_EQ(calls, 13);
  EXPECT_EQ(hero.travelled, 200);
}

TEST_F(HeroRules, TheRoadShowsAWalkSideOn) {
  Hero& hero = Adventurer();
  registry.SetTracedId(hero.ID());
  view.open.insert(Stage::Road);
  hero.ChangeLocation(Street);
  hero.travelled = 300;
  hero.MovingTo({100, 666}, {100, 366}, {}, 60, 0);
  EXPECT_EQ(view.lastWalk[Stage::Road].from, engine::Vec2(940, 140));
  // The leg runs 300 along y in the town, and the road shows it as 300 along x: 940 + 300 = 1240.
  // The town map still gets the real end point.
  EXPECT_EQ(view.lastWalk[Stage::Road].to.x, 1240);
  EXPECT_EQ(view.lastWalk[Stage::TownMap].to, engine::Vec2(100, 366));
}

}  // namespace

// The largest name id is one a damaged save may hold: its code must not wrap into another name's.
TEST_F(HeroRules, LogTokensCarryTheClassAndTheNameCode) {
  Hero& hero = Adventurer(10);
  for (const auto& [nameId, gender, code] :
       {std::tuple{12, 1, "121"}, std::tuple{-7, 0, "-70"}, std::tuple{0, 1, "-1"},
        std::tuple{std::numeric_limits<int>::max(), 1, "21474836471"}}) {
    hero.nameId = nameId;
    hero.gender = gender;
    // The code is the name id followed by the gender, so -7 and 0 give -70, while id 0 leaves just
    // a dash before the gender. The largest id gives 21474836471, more than an int can hold.
    EXPECT_EQ(hero.GetClassName(true, true), "c" + std::to_string(hero.classId) + "&h" + code);
  }
  // With false first, the name part is left out and only the class remains.
  EXPECT_EQ(hero.GetClassName(false, true), "c" + std::to_string(hero.classId));
}
