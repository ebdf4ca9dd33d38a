/*
 * Plays whole battles, trips and missions in fixed steps and checks what they leave behind: pay,
 * mission states, log lines, saved progress and what a player would see. Most tests build a party
 * with Join and drive BattleManager through the fixture's Start, FightUntil and Fight, while
 * BattleTest adds the three-leg trip and equips a party for it. WatchingView installs itself as
 * the battle view and turns the calls it overrides into text, so that a test can compare them in
 * order. The battle manager, the game data and the rules' random numbers are shared state, so a
 * test that plays several rounds reloads or clears them first.
 */
#include <algorithm>
#include <numeric>

#include "Classes/Battle/Floors.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/FSM/Game_State/State_CityGate.h"
#include "Classes/FSM/ItemScore.h"
#include "Classes/FSM/MissionOutcome.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"
#include "tests/rules/BattleFixture.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::StartsWith;

// Notes what a watching player would be shown.
struct WatchingView : BattleView {
  // Noting begins with the declaration, so a test declares its view after the setup it does not
  // want in the list. BattleFixture's destructor installs null again.
  WatchingView() { Install(this); }

  // Both report open, so that battle code which asks before showing something finds a watcher.
  bool IsSceneOpen() const override { return true; }
  bool IsHudOpen() const override { return true; }
  void LoadArmature(Hero&, engine::Vec2 at, bool) override { Note("hero {} {}", at.x, at.y); }
  void LoadArmature(Monster&, engine::Vec2 at, bool) override { Note("monster {} {}", at.x, at.y); }
  void ArrangeHeroBars(int groups) override { Note("bars {}", groups); }
  void ShowArmyName(const std::string& picture) override { Note("{}", picture); }
  void ShowFloorLoading(const std::string& picture) override { Note("{}", picture); }
  // The delay is dropped: the line is noted at the call, not when the banner would appear. The
  // flag prints as "true" or "false".
  void ShowVictoryAfter(float, bool withBanner) override { Note("victory {}", withBanner); }
  void ShowDefeatAfter(float) override { Note("defeat"); }
  void ShowMissionWon(int id, const DropList&) override { Note("won {}", id); }
  void ShowMissionFailed(int id) override { Note("failed {}", id); }

  // The format is checked against its arguments at compile time. Names of pictures go in as
  // arguments, so a brace in one would not be read as a placeholder.
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    shown.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  std::vector<std::string> shown;
};

class BattleTest : public BattleFixture {
 protected:
  // Out, down the dungeon and home again, for as long as the party stands.
  void MakeTrip(int region) {
    // A layer code is the region times 100 plus the floor, with 99 for the road: region 1 goes
    // 199, 101, 199. Each later leg starts only on a won result, so a fallen party does not fight
    // on.
    Fight(region * 100 + 99, location_type::Wilds);
    if (Leader().battleResult == BattleResult::Won) Fight(region * 100 + 1, location_type::Dungeon);
    if (Leader().battleResult == BattleResult::Won)
      Fight(region * 100 + 99, location_type::WayBack);
  }

  // Teaches an adventurer its class's skills, and spends its talent points for the team's good.
  static void Train(Hero& hero) {
    skillConfigMgr::Instance().ForEachRow([&hero](const skillConfig& skill) {
      const int code = skill.id + skill.level;
      // The check sees the skills already added by earlier rows of this same pass, not only those
      // the adventurer came with.
      if (skill.classId == hero.classId && skill.learnHeroLv <= hero.level &&
          Helper::CanStudyNewSkill(code, hero.battleSkills, true)) {
        hero.battleSkills[code] = 0;
      }
    });
    int points = DataHelper::HeroSkillPointByExp(static_cast<float>(hero.exp));
    // At most 3 points go to each talent, in this order. With 7 points, 131 and 161 get 3 each and
    // 191 gets the last one; points is then -2, and the talents after it are left alone.
    for (int talent : {131, 161, 191, 221, 251, 271, 111}) {
      if (points > 0) hero.skills[talent] = std::min(points, 3);
      points -= 3;
    }
  }

  // Dresses an adventurer in the best that its level and class allow, of that quality.
  static void Outfit(Hero& hero, int quality) {
    for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
      const itemConfig* item = itemConfigMgr::Instance().Find(ItemRowOf(id));
      // A formula may have no item row, so the null check has to come before the level is read.
      if (formula.type != 1 || !item || item->level > hero.level) continue;
      const int equipId = MakeItemId(item->id, quality);
      // The candidate is weighed against what is worn by now, as the loop itself changes the
      // equipment. A later item therefore has to beat the best one found so far.
      if (hero.IsCanUse(item->classes) &&
          Helper::BetterItem(Helper::BetterItem(hero.classId, equipId), hero.classId,
                             hero.equipment, item->slot)) {
        // The row's slot goes to the comparison as it stands, but one lower to UpdateEquipment.
        hero.UpdateEquipment(item->slot - 1, equipId);
      }
    }
  }
};

TEST_F(BattleTest, ARoadIsCutIntoWavesAndAFloorEndsWithItsBoss) {
  Join(0, HeroClass::kWarrior, 30);
  // Twenty roads are built because the cut may differ from one to the next; the total and the
  // approach have to fit every time.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const Battle road(Leader().ID(), kForestRoad);
    // Compared exactly, so the pieces must add up to 15 without any rounding left over.
    EXPECT_EQ(std::accumulate(road.waves.begin(), road.waves.end(), 0.f), 15.f);
    EXPECT_EQ(road.approachTime, 2 * road.waves.front());
  }

  Battle& dungeon = Start(101);
  ASSERT_EQ(dungeon.wavesLeft, 2);
  EXPECT_EQ(dungeon.nextWaveWait, 2.f);
  // The floor starts with two waves. Once the count is down to 1, the army on stage must already
  // be the boss's, with the longer wait of 8 set.
  FightUntil(dungeon, [&] { return dungeon.wavesLeft == 1; });
  EXPECT_EQ(dungeon.monsterTeam->armyId, FindFloor(101)->bossArmy);
  EXPECT_EQ(dungeon.nextWaveWait, 8.f);
}

TEST_F(BattleTest, ABeatenWavePaysOnceAndEntersTheBook) {
  Hero& hero = Join(0);
  const std::int64_t exp = hero.exp;
  Battle& battle = Start(kForestRoad);
  ASSERT_EQ(battle.monsterTeam->groups[0].hp, 217);
  FightUntil(battle, [&] { return battle.monsterTeam->IsDead(); });
  // Asks for the drop again by hand after the wave's death. However often it is asked for, the
  // sums below must be those of one slime.
  battle.monsterTeam->ArmyDrop();
  EXPECT_EQ(hero.exp - exp, 6);
  EXPECT_THAT(hero.coin, AllOf(Ge(6), Le(22)));
  EXPECT_EQ(hero.worldExpTally, 1);
  EXPECT_THAT(data.monstersMet, ElementsAre(1001));
}

TEST_F(BattleTest, AVeteranLearnsNextToNothingFromASlime) {
  Hero& hero = Join(0, HeroClass::kWarrior, 20);
  data.worldLevel = hero.level;
  const std::int64_t exp = hero.exp;
  Start(kForestRoad).monsterTeam->ArmyDrop();
  // The slime that gives a beginner 6 points gives 1 at level 20, while the least coin stays at 6.
  EXPECT_EQ(hero.exp - exp, 1);
  EXPECT_GE(hero.coin, 6);
}

TEST_F(BattleTest, AMissionIsWonOnlyAtHomeAndOpensTheNextDungeon) {
  for (int slot : {0, 1, 2}) Join(slot, HeroClass::kWarrior, 30);
  TakeMission(1021);
  WatchingView view;
  const int region = missonConfigMgr::Instance().Get(1021).targetRegion;
  Fight(region * 100 + 99, location_type::Wilds);
  Fight(region * 100 + 1, location_type::Dungeon);
  // The dungeon is cleared by now, yet no win is shown: a mission is settled only at the end of
  // the way back.
  EXPECT_THAT(view.shown, IsEmpty());

  const int gold = data.gold;
  Fight(region * 100 + 99, location_type::WayBack);
  EXPECT_THAT(view.shown, ElementsAre("won 1021"));
  EXPECT_EQ(data.gold - gold, 12000);
  EXPECT_EQ(data.GetWorldBagItemNum(981), 60);
  EXPECT_EQ(data.MapOpendCount(), 2);
  EXPECT_EQ(Leader().mission, 0);
  EXPECT_EQ(Leader().team, nullptr);
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(BattleTest, EveryMemberGetsAMissionsWholeReward) {
  Join(0);
  Hero& member = Join(1);
  TakeMission(1011);
  const std::int64_t exp = member.exp;
  const int gold = data.gold;
  const int worldExp = data.worldExp;
  // The second completion must add nothing, as the sums below are those of a single reward. The
  // member's 230 points are not halved between the two.
  for (int twice = 0; twice < 2; ++twice) Helper::CompleteMisson(1011, &Leader(), party, true);
  EXPECT_EQ(data.gold - gold, 5000);
  EXPECT_EQ(data.worldExp - worldExp, 76);
  EXPECT_EQ(member.exp - exp, 230);
  EXPECT_EQ(member.reputation, 7);
}

TEST_F(BattleTest, ATrialPaysItsPieceThenItsFormulaAndTheOrphanageSendsAChild) {
  Join(0, HeroClass::kWarrior, 40);
  data.buildings[BuildingId::kTownHall].level = 3;
  // Checks that a mission can be taken before its win and no longer after it. A failed ASSERT_TRUE
  // leaves only this lambda, so the test itself would go on.
  const auto win = [&](int id) {
    ASSERT_TRUE(data.IsCanAccecpt(id)) << id;
    TakeMission(id);
    Helper::CompleteMisson(id, &Leader(), party, true);
    EXPECT_FALSE(data.IsCanAccecpt(id)) << id;
  };
  win(1011);
  win(620101);
  EXPECT_EQ(data.GetBagItemNum(2001023), 1);
  EXPECT_THAT(data.formulas, IsEmpty());
  win(620102);
  // Still one piece: the second trial pays with the formula and adds nothing to the bag.
  EXPECT_EQ(data.GetBagItemNum(2001023), 1);
  EXPECT_THAT(data.formulas, ElementsAre(2001023));

  for (const int id : {101, 102}) win(id);
  const int residents = EntityManager::Instance().GetCount();
  win(103);
  EXPECT_EQ(EntityManager::Instance().GetCount(), residents + 1);
  // The last entry of the entity map is taken for the newcomer.
  const Hero& child = *EntityManager::Instance().Entities().rbegin()->second;
  EXPECT_EQ(child.quality, 5);
  std::vector<int> toys;
  // Item numbers carry their quality, so they are brought back to their rows before they are
  // compared.
  for (const auto& [slot, item] : child.equipment) toys.push_back(ItemRowOf(item));
  EXPECT_THAT(toys, ::testing::UnorderedElementsAre(98065, 98066));
}

TEST_F(BattleTest, AFreeLeaderDoesNotWinAMissionThatIsOnlyOnOffer) {
  Join(0);
  // The state is set without TakeMission, so the leader is not out on this mission when the
  // completion is asked for.
  data.SetMissonState(1011, MissionState::kOffered);
  Helper::CompleteMisson(1011, &Leader(), party, true);
  EXPECT_EQ(data.GetMissonState(1011), MissionState::kOffered);
}

TEST_F(BattleTest, AFallInADungeonIsLoggedAndShowsNoFailScreen) {
  Join(0);
  TakeMission(5);
  WatchingView view;
  // One adventurer of level 1 on the first floor of region 5 is sure to fall.
  Fight(501, location_type::Dungeon);
  EXPECT_EQ(Leader().battleResult, BattleResult::Lost);
  EXPECT_EQ(data.logs[LogIndex::kTown].back(), "34|" + Leader().LogToken() + "|p5|1");
  EXPECT_EQ(data.GetMissonState(5), MissionState::kOffered);
  EXPECT_THAT(view.shown, IsEmpty());
}

TEST_F(BattleTest, HungerFailsTheMissionInADungeonButNotOnTheRoad) {
  Join(0, HeroClass::kWarrior, 30).food = 0;
  TakeMission(1011);
  WatchingView view;
  Fight(kForestRoad, location_type::Wilds);
  EXPECT_EQ(Leader().mission, 1011);
  // The battle is over as soon as it is registered, before a single step.
  EXPECT_TRUE(Start(101).finished);
  // Hunger fails the mission without turning the leader's result into a defeat.
  EXPECT_EQ(Leader().battleResult, BattleResult::Won);
  EXPECT_THAT(view.shown, ElementsAre("failed 1011"));
}

TEST_F(BattleTest, TheMonstersStillTakeTheStepInWhichTheFallenHeroesLose) {
  Join(0);
  Battle& battle = Start(kForestRoad);
  for (auto& group : battle.heroTeam->groups) group.hp = 0;
  battle.nextWaveWait = kStep;
  // Read before the only update. A drop by one step, 0.5, shows that the monsters' side was still
  // stepped although the heroes' pools were empty from the start.
  const float timer = battle.monsterTeam->actionTimer;
  battles.Update(kStep);
  EXPECT_TRUE(battle.finished);
  EXPECT_FLOAT_EQ(battle.monsterTeam->actionTimer, timer - kStep);
}

TEST_F(BattleTest, ALayerWithoutARowEndsAtOnceAndAddsNoFloor) {
  Join(0);
  // Region 1 has three floors, so 107 has no row; 899 would be the road of an eighth region, and
  // -5 is no layer at all. The battles are built directly, so the constructor itself has to finish
  // them.
  for (int code : {107, 899, -5}) EXPECT_TRUE(Battle(Leader().ID(), code).finished) << code;
  // Looking up a missing floor must not create it, or the region would seem to have grown.
  EXPECT_EQ(FloorCount(1), 3);
}

// Guards against the end of a fight putting an adventurer sent home meanwhile back on the road.
TEST_F(BattleTest, AnAdventurerTakenOutOfAFightIsLeftAlone) {
  Join(0, HeroClass::kWarrior, 30);
  Hero& leaver = Join(1);
  Battle& battle = Start(kForestRoad);
  leaver.SetDefault();
  // Taken after SetDefault, as the state to be kept. States are shared instances, so comparing
  // pointers is enough.
  const State<Hero>* atHome = leaver.GetFSM()->CurrentState();
  FightUntil(battle, [] { return false; });
  EXPECT_EQ(leaver.GetFSM()->CurrentState(), atHome);
  EXPECT_EQ(leaver.battleResult, BattleResult::Pending);
}

TEST_F(BattleTest, ASideLetsGoOfWhoeverLeftItAtItsNextStepHoweverLongItFoughtWithNone) {
  Join(0, HeroClass::kWarrior, 30);
  Hero& leaver = Join(1, HeroClass::kWarrior, 30);
  Hero& turncoat = Join(2, HeroClass::kWarrior, 30);
  Start(kForestRoad);
  // Looks the battle up afresh on each call, so one that is gone counts as not holding anyone.
  // Exactly one entry is asked for, which rules out a duplicate as well.
  const auto holds = [&](const Hero& hero) {
    const Battle* battle = battles.GetBattleFromID(Leader().ID());
    return battle && std::ranges::count(battle->heroTeam->Members(), &hero) == 1;
  };
  const auto step = [&](int steps) {
    for (int i = 0; i < steps; ++i) battles.Update(kStep);
  };
  step(5);
  ASSERT_TRUE(holds(leaver) && holds(turncoat));

  leaver.SetDefault();
  step(1);
  EXPECT_FALSE(holds(leaver));
  EXPECT_TRUE(holds(turncoat));
  step(5);
  ASSERT_TRUE(holds(turncoat));

  // Put on another side, not out of every side.
  turncoat.team = battles.GetBattleFromID(Leader().ID())->monsterTeam.get();
  // The pointer is not null here, so a side that only looked for members without a team would keep
  // the turncoat. It has to compare the team with itself.
  step(1);
  EXPECT_FALSE(holds(turncoat));
  // The pointer was bent by hand to a side that never took the turncoat in, so it is cleared by
  // hand too.
  turncoat.team = nullptr;
}

TEST_F(BattleTest, ASavedBattleGoesOnFromItsFloor) {
  Join(0, HeroClass::kWarrior, 30);
  Battle& before = Start(101);
  FightUntil(before, [&] { return before.layerCode == 103 && before.wavesLeft == 1; });
  battles.Save();
  // The record is kept by leader: first the layer code, then the waves left.
  EXPECT_THAT(UserData::GetStringValue("battle"), StartsWith(R"({"2":[103,1,)"));

  ASSERT_TRUE(battles.LoadArchive(battles.MakeArchive()));
  Battle& after = Start(101);
  // Floor 101 was asked for, but the saved progress decides.
  EXPECT_EQ(after.layerCode, 103);
  EXPECT_EQ(after.wavesLeft, 1);

  FightUntil(after, [] { return false; });
  EXPECT_THAT(data.logs[LogIndex::kTown].back(), StartsWith("35|"));
  battles.Save();
  // A decided battle leaves nothing to resume, so the next save writes an empty record.
  EXPECT_EQ(UserData::GetStringValue("battle"), "{}");
  EXPECT_EQ(battles.GetCount(), 0);
}

TEST_F(BattleTest, AnEmptiedRecordOfBattlesComesBackFromItsCopy) {
  Join(0, HeroClass::kWarrior, 30);
  Battle& before = Start(101);
  FightUntil(before, [&] { return before.layerCode == 103 && before.wavesLeft == 1; });
  battles.Save();
  // The full record has to be flushed before the empty one replaces it, so that there is an
  // earlier copy to fall back on.
  engine::Settings::instance().flush();
  UserData::SetStringValue("battle", "{}");
  // Drops the live battle too, so that only the load can bring floor 103 back.
  battles.Clear(false);
  battles.Load();
  EXPECT_EQ(Start(101).layerCode, 103);
}

TEST_F(BattleTest, ADispatchedTeamWinsItsMissionThroughAReloadOnTheThirdFloor) {
  for (int slot : {0, 1, 2}) Join(slot, HeroClass::kWarrior, 10);
  TakeMission(1011);
  // From here the adventurers' own states lead them from leg to leg; the test starts no battle
  // itself.
  for (Hero* hero : party) hero->GetFSM()->ChangeState(InCityGate::Instance());
  const int leaderId = Leader().ID();
  WatchingView view;
  std::vector<int> layers;
  // Steps battles first, then entities. It gives up quietly after 10,000 steps, and the
  // expectations that follow then report the failure.
  const auto runUntil = [&](auto condition) {
    for (int step = 0; step < 10'000 && !condition(); ++step) {
      battles.Update(kStep);
      EntityManager::Instance().Update(kStep);
      const Battle* battle = battles.GetBattleFromID(leaderId);
      // Only a change of layer is noted, so the list reads as the team's route, and the gaps
      // between battles leave no mark.
      if (battle && (layers.empty() || layers.back() != battle->layerCode)) {
        layers.push_back(battle->layerCode);
      }
    }
  };

  runUntil([&] { return !layers.empty() && layers.back() == 103; });
  SaveAndReload();
  runUntil([&] { return !view.shown.empty(); });
  // Floor 103 stands here once although the reload fell on it: the team resumed there instead of
  // starting again at 101.
  EXPECT_THAT(layers, ElementsAre(199, 101, 102, 103, 199));
  EXPECT_THAT(view.shown, ElementsAre("won 1011"));
  EXPECT_THAT(errors, IsEmpty());
}

// Guards against a damaged or stale record sending a battle to a floor that does not exist, or
// a road battle into a dungeon and back.
TEST_F(BattleTest, ProgressThatDoesNotFitIsIgnored) {
  Join(0);
  // Cut-off text, a wrong outer type, a bare number, a missing field, a string for a number, a
  // layer far out of range, and a road's record offered to a dungeon.
  for (const char* text : {"{", "[1]", R"({"2":7})", R"({"2":[103]})", R"({"2":[103,"1"]})",
                           R"({"2":[2147483647,1]})", R"({"2":[199,1,0,0]})"}) {
    battles.Clear(false);
    UserData::SetStringValue("battle", text);
    battles.Load();
    EXPECT_EQ(Start(101).layerCode, 101) << text;
  }
  EXPECT_FALSE(battles.LoadArchive(R"({"battle":3})"));
  // The refused archive leaves alone the battle which the last pass of the loop started.
  EXPECT_EQ(battles.GetCount(), 1);
}

TEST_F(BattleTest, AWatchedBattleIsStagedAndRunsTheSameCourse) {
  const auto play = [this](bool watched) {
    Reload();
    party.clear();
    // Both plays draw the same numbers, so any difference in the results would come from the
    // watching itself.
    engine::Random::rules().seed(7);
    for (int slot : {0, 2, 6, 7, 8}) Join(slot, HeroClass::kWarrior, 10);
    EntityManager::Instance().SetTracedId(watched ? party.back()->ID() : -1);
    Fight(101, location_type::Dungeon);
    return std::tuple(Leader().exp, Leader().coin, Leader().food, Leader().bag);
  };
  WatchingView view;
  const auto unwatched = play(false);
  EXPECT_THAT(view.shown, IsEmpty());

  EXPECT_EQ(play(true), unwatched);
  // Slots 0 and 2 form the front group. Slots 6 to 8 move up behind them because the middle is
  // empty, which makes two bars: two heroes at 440, then three at 240.
  EXPECT_THAT(std::vector(view.shown.begin(), view.shown.begin() + 6),
              ElementsAre("bars 2", "hero 440 300", "hero 440 200", "hero 240 350", "hero 240 250",
                          "hero 240 150"));
  EXPECT_THAT(view.shown, Contains(StartsWith("monster ")));
  EXPECT_THAT(view.shown, Contains("text102.png"));
  // One for each of the region's three floors.
  EXPECT_THAT(view.shown, Contains("victory true").Times(3));
}

// A trained team of middling quality at the top of a region's levels, in gear that shops can make.
TEST_F(BattleTest, FittingTeamsClearEveryRegion) {
  constexpr int kTrips = 10;
  for (int region = 1; region <= 7; ++region) {
    const int level = region * 10;
    // Regions 1 to 3 end at levels 10 to 30 and use the first set of classes; from region 4, at
    // level 40, the second set is used.
    const std::vector<int> classes = level < 40 ? std::vector{2, 2, 5, 3, 3, 5, 4, 4, 3}
                                                : std::vector{22, 22, 21, 31, 51, 52, 41, 41, 42};
    int wins = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
      Reload();
      // The reload replaces the adventurers, so the old pointers have to go before new ones join.
      party.clear();
      for (int slot = 0; slot < Team::kSlots; ++slot) {
        Hero& hero = Join(slot, classes[slot], level);
        hero.quality = 3;
        Train(hero);
        Outfit(hero, 3);
      }
      // Missions 1 to 7 carry the number of their region.
      TakeMission(region);
      MakeTrip(region);
      wins += data.GetMissonState(region) == MissionState::kWon;
    }
    RecordProperty(fmt::format("region{}", region), wins);
    // More than half of ten, so at least 6 wins are needed.
    EXPECT_GT(wins, kTrips / 2) << "region " << region;
  }
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
