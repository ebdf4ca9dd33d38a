/*
 * Checks the arithmetic of single blows, turns, buffs, heals and meals on values set by hand
 * rather than on fights played through. A battle on the forest road supplies two teams; a test
 * then calls Strike, enters a unit's Attack state or calls a helper directly, and reads the group
 * pools, the units or their pending effects. A group's pool and its members' own hit points are
 * separate numbers, and several tests pin how one follows the other. The skill table is shared, so
 * the row made for these tests is taken out again after each one.
 */
#include "Classes/Battle/Skills.h"
#include "Classes/Battle/UnitStates.h"
#include "Classes/Config/BattleTables.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "tests/rules/BattleFixture.h"
#include "tests/rules/HeapCount.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CombatTest : public BattleFixture {
 protected:
  static constexpr int kSlash = 201;  // 105 % of attack against the front group.
  static constexpr int kSmite = 401;
  static constexpr int kHealing = 411;

  // Gives a unit a skill made for the test, which deals its attack as it stands.
  static void TeachPlainBlow(CombatUnit& unit, int range, int hits = 1) {
    // Writes into the shared table, where a skill's code is its id plus its level, here 990001.
    // The row is emptied first so that nothing of an earlier lesson stays in it.
    skillConfig& row = skillConfigMgr::Instance()[kTestSkill][1];
    row = {};
    row.id = kTestSkill;
    row.level = row.baseAttr1 = row.effectType1 = row.side1 = 1;
    row.amountRate1 = 1.f;
    row.area1 = range;
    row.maxHits = hits;
    row.extraHitChance = 35;
    // Replaces the unit's whole list, so the plain blow is the only skill it can choose.
    unit.battleSkills = {{kTestSkill + 1, 0}};
  }
  ~CombatTest() override { skillConfigMgr::Instance().erase(kTestSkill); }

  // Sets the shared pool only; the members' own hit points stay as they were.
  static void SetPool(Team& side, int group, int hp, int maxHp) {
    side.groups[group].hp = hp;
    side.groups[group].maxHp = maxHp;
  }

  // Returns the slime, set up to deal exactly that much.
  static Monster& Slime(Battle& battle, int attack, int range) {
    Monster& slime = *battle.monsterTeam->MonsterGroup(0).front();
    slime.attr.attack = attack;
    TeachPlainBlow(slime, range);
    return slime;
  }

 private:
  static constexpr int kTestSkill = 990'000;
};

TEST_F(CombatTest, ABlowIsScaledByTheGroupSizeAndReducedByItsDefence) {
  for (int slot : {0, 1, 2}) Join(slot);
  Battle& battle = Start(kForestRoad);
  Slime(battle, 100, 0);
  // Three attack as one for 2.3 times the blow in this table's terms: a group of three takes 230
  // from 100 attack. Their summed defence of 150 leaves 80; at 300 a tenth still gets through, 23;
  // a negative defence counts as none, 230.
  const struct {
    int defenceEach;
    int damage;
  } cases[] = {{50, 80}, {100, 23}, {-40, 230}};
  for (const auto& [defenceEach, damage] : cases) {
    // Refilled on each pass, so that the damage is simply 1000 less what remains.
    SetPool(*battle.heroTeam, 0, 1000, 1000);
    for (Hero* hero : party) hero->curDefence = defenceEach;
    Strike(*battle.monsterTeam);
    EXPECT_EQ(1000 - battle.heroTeam->groups[0].hp, damage) << defenceEach;
  }
}

TEST_F(CombatTest, BlowsAimedAtAFallenGroupPassOnAndMeetItsDefenceOnce) {
  for (int slot : {0, 3, 6}) Join(slot).curDefence = 0;
  Battle& battle = Start(kForestRoad);
  Slime(battle, 100, 2);
  Team& heroes = *battle.heroTeam;
  SetPool(heroes, 0, 0, 1000);
  SetPool(heroes, 1, 1000, 1000);
  SetPool(heroes, 2, 60, 1000);
  for (Hero* hero : party) hero->curDefence = 30;

  Strike(*battle.monsterTeam);
  // The blow meant for the fallen front passes on to the middle group. Its own blow is cut to 100
  // - 30 = 70, the one passed on lands whole, and 830 are left.
  EXPECT_EQ(heroes.groups[1].hp, 1000 - 70 - 100);
  // The blow of 70 exceeds the pool of 60, which stops at zero instead of going below.
  EXPECT_EQ(heroes.groups[2].hp, 0);
  EXPECT_EQ(party[1]->battleAction, BattleAction::Defending);
  EXPECT_EQ(party[2]->battleAction, BattleAction::Dead);
}

TEST_F(CombatTest, SkillAmountsTruncateAndExtraHitsAddUp) {
  Hero& hero = Join(0);
  Battle& battle = Start(kForestRoad);
  hero.attr.attack = 200;
  hero.battleSkills = {{kSlash, 0}};
  hero.GetFSM()->ChangeState(HeroBattling::Attack::Instance());
  // 105 % of 200 comes out just under 210 in floating point, and the fraction is cut off, not
  // rounded.
  EXPECT_EQ(hero.pendingEffects[0].amount, 209);

  TeachPlainBlow(hero, 0, 3);
  // The chance of extra hits is 35 %. A draw of 0.345 is under it and gives all three hits, 3 *
  // 200 = 600; 0.355 is over it and leaves the first alone.
  for (const auto& [luck, amount] : {std::pair{0.345, 600}, std::pair{0.355, 200}}) {
    FixRandom(luck);
    hero.GetFSM()->ChangeState(HeroBattling::Attack::Instance());
    EXPECT_EQ(hero.pendingEffects[0].amount, amount);
  }
  EXPECT_FALSE(battle.finished);
}

TEST_F(CombatTest, MonstersHitHarderAfterTheirSixthTurn) {
  Join(0);
  Battle& battle = Start(kForestRoad);
  Monster& slime = Slime(battle, 200, 0);
  slime.attr.hp = 1;
  // Turn 6 still deals the plain 200, while turn 8 deals a fifth more. The count is set by hand,
  // so no rounds have to be played.
  for (const auto& [turn, amount] : {std::pair{6, 200}, std::pair{8, 240}}) {
    battle.monsterTeam->turnCount = turn;
    slime.GetFSM()->ChangeState(MonsterBattling::Attack::Instance());
    EXPECT_EQ(slime.pendingEffects[0].amount, amount);
  }
}

TEST_F(CombatTest, AFallenGroupCostsNoTimeAndUnitsAreAsHurtAsTheirGroup) {
  Join(0);
  Hero& second = Join(3);
  Team& heroes = *Start(kForestRoad).heroTeam;
  heroes.groups[0].hp = Leader().attr.hp = 0;
  SetPool(heroes, 1, 500, 1000);
  second.attr.maxHp = 400;

  Strike(heroes);
  // The group stands at 500 of 1000, so its member gets the same half of its own 400.
  EXPECT_EQ(second.attr.hp, 200);
  // One call passed over the beaten front group and let the middle one act, so the back group is
  // next, after one full round's wait.
  EXPECT_EQ(heroes.actingGroup, 2);
  EXPECT_EQ(heroes.actionTimer, g_RoundTime);
}

// A side can come on stage with a beaten group whose members still stand: those, and only those,
// are brought down.
TEST_F(CombatTest, ZeroingTheFallenReachesEveryMemberOfABeatenGroupAndNoOneElse) {
  Hero& front = Join(0);
  Hero& alsoFront = Join(1);
  Hero& middle = Join(3);
  Hero& back = Join(6);
  Team& heroes = *Start(kForestRoad).heroTeam;
  // Three cases at once: a pool at exactly zero, a living group, and a pool below zero.
  SetPool(heroes, 0, 0, 300);
  SetPool(heroes, 1, 120, 200);
  SetPool(heroes, 2, -15, 100);
  for (Hero* hero : party) hero->attr.hp = 40;

  EXPECT_THAT(heroes.ZeroFallenGroups(), ElementsAre(&front, &alsoFront, &back));
  EXPECT_EQ(front.attr.hp, 0);
  EXPECT_EQ(alsoFront.attr.hp, 0);
  EXPECT_EQ(back.attr.hp, 0);
  EXPECT_EQ(middle.attr.hp, 40);
  // Only the members are brought to zero; the group's pool is left as it was found.
  EXPECT_EQ(heroes.groups[2].hp, -15);

  // A group without a maximum has nobody in it to bring down, whatever its pool says.
  SetPool(heroes, 1, 0, 0);
  middle.attr.hp = 40;
  // The first three are named again although they are already at zero: the list goes by the
  // group's pool, not by the members' own hit points.
  EXPECT_THAT(heroes.ZeroFallenGroups(), ElementsAre(&front, &alsoFront, &back));
  EXPECT_EQ(middle.attr.hp, 40);
}

TEST_F(CombatTest, APastorHealsOnlyWhenTheFrontNeedsIt) {
  Hero& pastor = Join(0, HeroClass::kPastor);
  Team& heroes = *Start(kForestRoad).heroTeam;
  const struct {
    int frontHp;
    double luck;
    int kind;
  } cases[] = {{950, 0.99, PendingKind::kMagic},
               {600, 0.0, PendingKind::kHealed},
               {800, 0.0, PendingKind::kMagic},
               {800, 0.99, PendingKind::kHealed}};
  for (const auto& [frontHp, luck, kind] : cases) {
    // Handed out afresh, so that a cooldown from the last pass cannot make the choice.
    pastor.battleSkills = {{kSmite, 0}, {kHealing, 0}};
    SetPool(heroes, 0, frontHp, 1000);
    FixRandom(luck);
    pastor.GetFSM()->ChangeState(HeroBattling::Attack::Instance());
    EXPECT_EQ(pastor.pendingEffects[0].kind, kind) << frontHp;
  }
}

TEST_F(CombatTest, BuffsTakeTheirTollBeforeAUnitActs) {
  constexpr int kRegeneration = 9, kVenom = 27;  // Each is worth half its amount.
  int frozen = 0;
  for (const auto& [id, buff] : buffConfigMgr::Instance()) {
    // The table is searched by effect, so the test does not depend on the number of the stunning
    // buff.
    if (buff.effectKind == BuffKind::kStunned) frozen = id;
  }
  Hero& hero = Join(0);
  Team& heroes = *Start(kForestRoad).heroTeam;
  // A buff is its amount, its id and its turns. In the second row, venom takes 30 and regeneration
  // gives 50, so 40 becomes 60.
  const struct {
    std::vector<buffer_> buffs;
    int hp;
    bool acts;
    bool falls;
  } cases[] = {{{{60, kVenom, 2}}, 40, true, false},
               {{{60, kVenom, 2}, {100, kRegeneration, 2}}, 60, true, false},
               {{{100, kVenom, 0}}, 40, true, false},
               {{{1, frozen, 1}}, 40, false, false},
               {{{100, kVenom, 2}}, 40, false, true}};
  for (const auto& [buffs, hp, acts, falls] : cases) {
    hero.battleSkills = {{kSlash, 0}};
    // Clears what the last pass left pending, as a pending amount is taken below as the sign that
    // the hero acted.
    hero.ClearTmpAtt(true, true);
    hero.buffs = buffs;
    heroes.groups[0].hp = hero.attr.hp = 40;
    hero.GetFSM()->ChangeState(HeroBattling::Attack::Instance());
    EXPECT_EQ(hero.attr.hp, hp);
    EXPECT_EQ(heroes.groups[0].hp, hp);
    EXPECT_EQ(hero.pendingEffects[0].amount > 0, acts);
    EXPECT_EQ(hero.GetFSM()->isInState(HeroBattling::Dead::Instance()), falls);
    if (!falls) {
      // The count goes down even from 0, to -1.
      EXPECT_EQ(hero.buffs.front().turns, buffs.front().turns - 1);
    }
  }
}

// A turn sums every acting unit's buffs and asks for its groups' members again and again: none of
// it takes a block from the heap.
TEST_F(CombatTest, ATurnsBuffsAndGroupsAreWorkedOutWithoutTheHeap) {
  int attack = 0, defence = 0, frozen = 0;
  for (const auto& [id, buff] : buffConfigMgr::Instance()) {
    if (buff.effectKind == BuffKind::kAttack && buff.effectRate > 0.f) attack = id;
    if (buff.effectKind == BuffKind::kDefence && buff.effectRate > 0.f) defence = id;
    if (buff.effectKind == BuffKind::kStunned) frozen = id;
  }
  // An id that was not found is still 0 and makes the product 0, so one check covers all three.
  ASSERT_NE(attack * defence * frozen, 0);
  Hero& front = Join(0);
  Hero& second = Join(1);
  Hero& behind = Join(4);
  Battle& battle = Start(kForestRoad);
  Team& heroes = *battle.heroTeam;
  const HeroAttr plain = HeroBattling::FoldBuffs(front);
  front.buffs = {{100, attack, 2}, {900, attack, 0}, {100, defence, 1}, {1, frozen, 1}};
  HeroAttr buffed;
  std::vector<CombatUnit*> asked;
  // Room is made before the counting starts; otherwise the list's own growth would be counted.
  asked.reserve(Team::kSlots);
  {
    // The scope holds only the calls under test. The matchers further down may use the heap
    // themselves, so they stay outside it.
    HeapCount heap;
    buffed = HeroBattling::FoldBuffs(front);
    for (CombatUnit* unit : heroes.Group(0)) asked.push_back(unit);
    asked.push_back(heroes.HeroGroup(1).front());
    asked.push_back(battle.monsterTeam->MonsterGroup(Team::kAllGroups).at(0));
    // Asking the heroes' side for monsters gives an empty group, not heroes in the wrong type.
    EXPECT_TRUE(heroes.MonsterGroup(0).empty());
    EXPECT_EQ(heap.made(), 0);
  }
  EXPECT_GT(buffed.attack, plain.attack);
  // The defence is read from the unit itself: the sum also updates its curDefence, besides
  // returning the other attributes.
  EXPECT_GT(front.curDefence, plain.defence);
  EXPECT_EQ(buffed.magicAttack, plain.magicAttack);
  const auto& slots = battle.monsterTeam->Members();
  // The first filled slot is searched for, since slots can be null.
  const CombatUnit* slime = *std::ranges::find_if(slots, [](auto* unit) { return unit; });
  EXPECT_THAT(asked, ElementsAre(&front, &second, &behind, slime));
  front.buffs.clear();
  EXPECT_EQ(HeroBattling::FoldBuffs(front).attack, plain.attack) << "the sums start afresh";
}

// Notes the heal numbers that a watching player would see over the group bars.
struct HealWatcher : BattleView {
  HealWatcher() { Install(this); }
  // Takes itself off, so that no later call can reach a view that is gone.
  ~HealWatcher() override { Install(nullptr); }
  bool IsHudOpen() const override { return true; }
  void ShowAddBloolEffect(int group, int amount) override { shown.emplace_back(group, amount); }
  std::vector<std::pair<int, int>> shown;
};

TEST_F(CombatTest, AGroupHealSkipsTheFallenAndStopsAtTheMaximum) {
  for (int slot : {0, 1, 2, 3, 6, 7}) Join(slot);
  Battle& battle = Start(kForestRoad);
  Team& heroes = *battle.heroTeam;
  SetPool(heroes, 0, 100, 900);
  SetPool(heroes, 1, 0, 300);
  SetPool(heroes, 2, 550, 600);
  HealWatcher view;
  // Without this the battle would not count as watched, and no numbers would be noted.
  battle.followed = true;
  // Range 2 covers all three groups, and each gets 50 for every member. The front's three add 150
  // to its 100. The back's two would bring 550 to 650, but the maximum holds it at 600.
  HeroBattling::AddHeroHp(&heroes, 2, 50);
  EXPECT_THAT((std::array{heroes.groups[0].hp, heroes.groups[1].hp, heroes.groups[2].hp}),
              ElementsAre(250, 0, 600));
  // What each group was given, even where the maximum cut it short.
  EXPECT_THAT(view.shown, ElementsAre(std::pair(0, 150), std::pair(2, 100)));

  view.shown.clear();
  HeroBattling::AddHeroHp(&heroes, 3, 50);
  Hero& fallen = *heroes.HeroGroup(1).at(0);
  fallen.attr.hp = 0;  // As its group's fall left it.
  HeroBattling::AddHeroSelfHp(&fallen, 50);
  // A missing unit is accepted and ignored.
  HeroBattling::AddHeroSelfHp(nullptr, 50);
  EXPECT_THAT(view.shown, IsEmpty()) << "no range, and the fallen are not raised";
  EXPECT_EQ(heroes.groups[1].hp, 0);
}

TEST_F(CombatTest, ARangedBuffReachesEveryFilledSlotOfItsGroups) {
  constexpr int kGuard = 3;
  Hero& front = Join(0);
  Hero& middle = Join(1);
  Hero& rear = Join(2);
  // The list stands alone, without a team or a battle. Three slots make a group, so 0, 4 and 7 lie
  // in the front, middle and back.
  HeroBattling::Members slots(Team::kSlots);
  slots[0] = &front;
  slots[4] = &middle;
  slots[7] = &rear;
  middle.attr.hp = 0;  // The fallen are buffed too.
  // Range 1 takes in the first two groups, so slot 7 is left out.
  HeroBattling::AddHeroBuffer(slots, 1, 200, kGuard);
  HeroBattling::AddHeroBuffer(slots, 3, 200, kGuard);  // Self only: nobody through a range.
  const int turns = buffConfigMgr::Instance().Get(kGuard).rounds;
  for (Hero* hero : {&front, &middle}) {
    ASSERT_EQ(hero->buffs.size(), 1u);
    EXPECT_EQ(hero->buffs[0].turns, turns);
  }
  EXPECT_TRUE(rear.buffs.empty());
  // A range beyond the known ones reaches every group, and the last argument replaces the turns
  // from the table.
  HeroBattling::AddMonsterBuffer(slots, 9, 50, kGuard, 7);
  EXPECT_EQ(rear.buffs.at(0).turns, 7);
  // The same buff given twice is held twice; it does not replace the first.
  EXPECT_EQ(front.buffs.size(), 2u);
}

// Guards against a heal landing on the empty group of the slot the unit was given, not its own.
TEST_F(CombatTest, AUnitThatMovedUpHealsTheGroupItStandsIn) {
  Hero& hero = Join(4);
  Team& heroes = *Start(kForestRoad).heroTeam;
  // The front group was empty, so the middle one moved up by three slots, from 4 to 1.
  ASSERT_EQ(heroes.Members()[1], &hero);
  heroes.groups[0].hp = hero.attr.hp = 10;
  HeroBattling::AddHeroSelfHp(&hero, 25);
  // The heal goes by the place in the team. The position kept on the hero is still 4, which would
  // point to group 1.
  EXPECT_EQ(heroes.groups[0].hp, 35);
  EXPECT_EQ(hero.battlePosition, 4);
}

TEST_F(CombatTest, EncouragementRaisesTheLifeOfEveryoneButItsHolder) {
  constexpr int kEncouragement = 131;
  Hero& holder = Join(0, 1, 30);
  Hero& companion = Join(8, 1, 30);
  const int plain = holder.attr.maxHp;
  holder.skills[kEncouragement] = 3;
  Battle& battle = Start(kForestRoad);
  // The bonus arrives in the course of the battle, so it is waited for. If it never came, the
  // battle's end would stop the loop and the last check would fail.
  FightUntil(battle, [&] { return companion.attr.maxHp != plain; });
  EXPECT_EQ(holder.attr.maxHp, plain);
  EXPECT_EQ(companion.attr.maxHp, plain * 103 / 100);
}

TEST_F(CombatTest, SkillsWithoutWeightFallBackOnTheFirst) {
  Hero& hero = Join(0);
  TeachPlainBlow(hero, 0);
  const int weightless = hero.battleSkills.begin()->first;
  // Only the first code has a row, and that row has no weight, so no draw can pick it; the first
  // skill is the fallback.
  EXPECT_EQ(HeroBattling::RandSkill({weightless, weightless + 1})->level, 1);
  // An empty list gives null, so callers have to be ready for it.
  EXPECT_EQ(HeroBattling::RandSkill({}), nullptr);
}

TEST_F(CombatTest, NewcomersStandWhereTheirClassPrefers) {
  Hero& mage = Join(0, HeroClass::kMage);
  Hero& rival = Join(0, HeroClass::kMage);
  Hero& warrior = Join(-1, HeroClass::kWarrior);
  Hero& pastor = Join(-1, HeroClass::kPastor);
  Start(kForestRoad);
  // The first mage keeps slot 0. The second asked for the same one and is moved to 3, the warrior
  // takes the next place in front, 1, and the pastor goes to the back, 6.
  EXPECT_THAT((std::array{mage.battlePosition, rival.battlePosition, warrior.battlePosition,
                          pastor.battlePosition}),
              ElementsAre(0, 3, 1, 6));
}

TEST_F(CombatTest, ANewcomerWhoStandsAnywhereDrawsSlotsUntilAFreeOneComesUp) {
  Join(0, HeroClass::kWarrior);
  Hero& newcomer = Join(-1, HeroClass::kAdventurer);
  // Draws of the warrior's slot and of the fifth, by turns. Picking among the free slots instead
  // would take the second or the sixth.
  engine::Random::rules().setSource([turn = 0]() mutable { return ++turn % 2 ? 0.01 : 0.5; });
  Start(kForestRoad);
  // The source outlives the test, so it is put back as soon as the slots are drawn.
  engine::Random::rules().setSource(nullptr);
  EXPECT_EQ(newcomer.battlePosition, 4);
}

// Guards against a skill code without a row adding a skill 0 to the unit's saved list.
TEST_F(CombatTest, ASkillWithoutARowLeavesNoSkillZeroBehind) {
  Join(0, HeroClass::kWarrior, 30);
  Battle& battle = Start(kForestRoad);
  // Replaces the list with a single code that has no row in the skill table.
  Slime(battle, 1, 0).battleSkills = {{990'101, 0}};
  Strike(*battle.monsterTeam);
  EXPECT_FALSE(battle.monsterTeam->MonsterGroup(0).front()->battleSkills.contains(0));
}

TEST_F(CombatTest, RemakingAMonsterReadiesEverySkillItHolds) {
  Join(0, HeroClass::kWarrior, 30);
  Battle& battle = Start(kForestRoad);
  Monster& slime = *battle.monsterTeam->MonsterGroup(0).front();
  for (auto& [code, cooldown] : slime.battleSkills) cooldown = 2;
  // A code without a row must be made ready too, so the reset cannot depend on finding the skill.
  slime.battleSkills[990'101] = 3;
  slime.MakeAttr();
  for (const auto& [code, cooldown] : slime.battleSkills) EXPECT_EQ(cooldown, 0) << code;
}

// Guards against the adventurers behind an emptied group moving onto its hit points.
TEST_F(CombatTest, AGroupEmptiedMidFightKeepsItsPlaceWhenTheFormationIsRevised) {
  // Joins first and so leads, which lets the front adventurer be sent home without the party
  // losing its leader.
  Hero& back = Join(3, HeroClass::kWarrior, 30);
  Hero& front = Join(0, HeroClass::kWarrior, 30);
  Battle& battle = Start(kForestRoad);
  const int frontPool = battle.heroTeam->groups[0].maxHp;
  front.SetDefault();
  // The side lets go of whoever left it at its next step, so the front group is empty only after
  // this.
  battles.Update(kStep);
  battle.heroTeam->RevisePositon(true);
  EXPECT_EQ(battle.heroTeam->GroupOf(&back), 1);
  EXPECT_EQ(battle.heroTeam->groups[0].maxHp, frontPool);
}

// No road of the game puts one adventurer in two slots; the test does so by hand. The revision
// keeps the first, and says so in a debug line, not an error.
TEST_F(CombatTest, AnAdventurerInTwoSlotsIsKeptInTheFirstWithADebugLine) {
  Hero& front = Join(0, HeroClass::kWarrior, 30);
  Join(3, HeroClass::kWarrior, 30);
  Team& heroes = *Start(kForestRoad).heroTeam;
  // The members are handed out read-only, so the cast is the only way to put the same adventurer
  // in a second slot here.
  const_cast<std::vector<CombatUnit*>&>(heroes.Members())[4] = &front;
  std::vector<std::pair<engine::Log::Level, std::string>> heard;
  // The observer writes to a local list, so it has to be removed before that list goes.
  engine::Log::setObserver(
      [&](engine::Log::Level level, std::string_view line) { heard.emplace_back(level, line); });
  engine::Log::setVerbose(true);
  heroes.RevisePositon(true);
  engine::Log::setVerbose(false);
  engine::Log::setObserver(nullptr);
  EXPECT_THAT(heard, ::testing::Contains(
                         ::testing::Pair(engine::Log::Level::Debug, "Team::RevisePositon Error1")));
  EXPECT_EQ(std::ranges::count(heroes.Members(), &front), 1);
}

TEST_F(CombatTest, LineAndTeamTalentsReachTheCompanionsButNotTheHolder) {
  Join(4).skills = {{121, 1}, {131, 3}};  // Life: 2 % for its line, 3 % for its team.
  Join(3);
  Join(0).talents = {{9920, 1}};  // Drops: 40 points for its team.
  Team& heroes = *Start(kForestRoad).heroTeam;
  const int plain = Leader().attr.maxHp;
  EXPECT_EQ(Leader().skillBonuses[HeroBonus::kMaxHp], 0);
  // This companion shares the holder's line and gets both talents, 2 + 3 = 5 %. The one in front
  // gets only the team's 3 %. The holder's own life serves as the plain value because neither
  // reaches it.
  EXPECT_EQ(party[1]->attr.maxHp, static_cast<int>(static_cast<float>(plain) * 1.05f));
  EXPECT_EQ(party[2]->attr.maxHp, static_cast<int>(static_cast<float>(plain) * 1.03f));
  // 40 points for each of the holder's two companions. Both stand in the middle group, so its fall
  // leaves nothing.
  EXPECT_EQ(heroes.CalTeamExtreDrop(), 80);
  heroes.groups[1].hp = 0;
  EXPECT_EQ(heroes.CalTeamExtreDrop(), 0);
}

TEST_F(CombatTest, FoodRestoresTheGroupsFromTheFront) {
  for (int slot : {0, 1, 3}) Join(slot);
  Team& heroes = *Start(kForestRoad).heroTeam;
  const struct {
    int frontHp;
    float food;
    int foodTalent;
    std::array<int, 2> hpAfter;
    float foodAfter;
  } cases[] = {{0, 150, 0, {1000, 1000}, 20},     // 2 * 60 to revive, 10 to heal a half.
               {0, 60, 0, {500, 500}, 0},         // Half a revival.
               {500, 10, 0, {750, 500}, 0},       // 5 % for each point and mouth.
               {0, 0, 0, {0, 500}, 0},            //
               {0, 150, -50, {1000, 1000}, 85}};  //
  for (const auto& [frontHp, food, foodTalent, hpAfter, foodAfter] : cases) {
    SetPool(heroes, 0, frontHp, 1000);
    SetPool(heroes, 1, 500, 1000);
    heroes.food = food;
    Leader().bonuses[HeroBonus::kFoodUse] = foodTalent;
    heroes.UpdateFood();
    EXPECT_EQ((std::array{heroes.groups[0].hp, heroes.groups[1].hp}), hpAfter) << food;
    EXPECT_FLOAT_EQ(heroes.food, foodAfter);
    if (food > 0) {
      // What is left over is split evenly among the three members.
      EXPECT_FLOAT_EQ(Leader().food, foodAfter / 3);
    }
  }
}

// After a meal an adventurer's hit points are its own times its group's, divided by the group's
// total: 100 * 53 / 100 is 53, where 100 * (53 / 100) comes out at 52 in single precision.
TEST_F(CombatTest, AfterAMealEachAdventurerIsAsHurtAsItsGroup) {
  Hero& lone = Join(0);
  Team& heroes = *Start(kForestRoad).heroTeam;
  SetPool(heroes, 0, 43, 100);
  lone.attr.maxHp = 100;
  // Two points for one mouth restore 10 % of the pool, from 43 to 53.
  heroes.food = 2;
  heroes.UpdateFood();
  EXPECT_EQ(heroes.groups[0].hp, 53);
  EXPECT_EQ(lone.attr.hp, 53);
}

TEST_F(CombatTest, MonsterIdsStartAgainBeforeTheyOverflow) {
  EntityBase::RestartIDs(12);
  EXPECT_EQ(Monster(1001).ID(), 1011);
  EXPECT_EQ(Monster(1001).ID(), 2011);
  // Each new monster's ID lies 1000 above the last, as 1011 and 2011 show. Only 500 below the
  // largest int there is no room for another step, so the count begins again at 1001.
  EntityBase::RestartIDs(std::numeric_limits<int>::max() - 500);
  EXPECT_EQ(Monster(1001).ID(), 1001);
}

}  // namespace
