/*
 * Checks what a town gathers over time: achievements and their claims, profit earned offline, the
 * advisor's messages and the residents' experience. The tests build on RulesTest and work on
 * shared tables and singletons, so they set up the state they depend on and steer the clock
 * through now and the dice through FixRandom. Several act, call Reload and only then read, which
 * proves that the result was saved and not just held in memory.
 */
#include <limits>

#include "Classes/Actions/RewardActions.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/NpcTables.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/Shelves.h"
#include "Classes/FSM/Hero.h"
#include "Classes/Services/Advisor.h"
#include "Classes/Services/OfflineHelper.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Events.h"
#include "tests/support/RulesTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class AchievementTest : public RulesTest {
 protected:
  static constexpr int kAny = AchievementHelper::kAnyTarget;

  // Gives a row's id, which counts from 1. Claims and stored values go by position, which is the
  // id less one, hence the many "- 1" below.
  static int FirstRowOf(int questType) {
    return achievementConfigMgr::Instance().Get(questType).begin()->first;
  }
  AchievementState StateOf(int id) const {
    return tracker.GetAchievementState(tracker.GetAchievementInfo(id));
  }

  AchievementHelper& tracker = AchievementHelper::Instance();
};

TEST_F(AchievementTest, AChainOpensStepByStepAndAClaimIsPaidOnceAndKept) {
  const int first = FirstRowOf(QuestType::kTimedRecruitment);
  EXPECT_EQ(StateOf(first + 1), AchievementState::Unavailable);
  // One recruitment completes the first row, and that is what opens the second.
  tracker.UpdateAchievement(QuestType::kTimedRecruitment, kAny, 1, true);
  EXPECT_EQ(StateOf(first + 1), AchievementState::InProgress);
  const AchievementHelper::Listing listing = tracker.CheckAchievement(1, true);
  EXPECT_THAT(listing.positions, ElementsAre(first - 1));
  EXPECT_EQ(std::pair(listing.rowCount, listing.totalPoints), std::pair(126, 3725));

  // The batch holds a finished row twice, an unfinished one and a position outside the table. It
  // is accepted as a whole, and the 20 diamonds checked after the reload show that only the
  // finished row was paid, and once.
  EXPECT_EQ(RewardActions::ClaimAchievements({first - 1, first, first - 1, 9999}), Refusal());
  // Further progress does not reopen a claimed row, so claiming it again is refused.
  tracker.UpdateAchievement(QuestType::kTimedRecruitment, kAny, 5, false);
  EXPECT_EQ(RewardActions::ClaimAchievements({first - 1}), Refusal::Quietly());
  Reload();
  EXPECT_EQ(data.diamonds, 20);
  // A claimed row keeps kClaimEpoch minus the time of the claim in place of its count, so the mark
  // is negative for a claim made after that epoch.
  EXPECT_EQ(tracker.GetAchievementValue(first - 1), AchievementHelper::kClaimEpoch - kStartTime);
  EXPECT_EQ(tracker.CheckAchievement(1, false).claimedCount, 1);
}

// Rows 113 and 123 pay 100 diamonds, 114 and 124 pay 110, 115 pays 20.
TEST_F(AchievementTest, MoreThanAHundredDiamondsArePaidOnlyOnTopOfAnEarlierRowsAndCountsNeverWrap) {
  // Order within the batch decides. 113 pays 100 and lets 114 add 110, which makes 210. With 114
  // first nothing has been paid yet, so it gives 0 and 115 after it only its own 20. In {114, 124}
  // the first row pays nothing, so the second has nothing to stand on either.
  const struct {
    std::vector<int> ids;
    int diamonds;
  } claims[] = {
      {{114}, 0}, {{114, 124}, 0}, {{113, 114}, 210}, {{114, 115}, 20}, {{115, 124}, 130},
  };
  for (const auto& [ids, diamonds] : claims) {
    // Each case starts from nothing: the saved text, then the memory, then a load with no
    // adventurers to count.
    UserData::deleteValueForKey(AchievementHelper::kSaveKey);
    tracker.Clear();
    tracker.Load({});
    data.diamonds = 0;
    for (int questType : {QuestType::kHeroQualityBase + 4, QuestType::kHeroQualityBase + 5}) {
      // Twice 2,000,000,000 passes the int maximum of 2,147,483,647. A count that wrapped would
      // turn negative and leave the rows unfinished.
      for (int twice = 0; twice < 2; ++twice) {
        tracker.UpdateAchievement(questType, kAny, 2'000'000'000, true);
      }
    }
    std::vector<int> positions;
    for (int id : ids) positions.push_back(id - 1);

    EXPECT_EQ(RewardActions::ClaimAchievements(positions), Refusal());
    EXPECT_EQ(data.diamonds, diamonds) << ::testing::PrintToString(ids);
    // A row that paid nothing is claimed all the same and cannot be tried again in a better order.
    for (int id : ids) EXPECT_EQ(StateOf(id), AchievementState::Claimed) << id;
  }
}

// The time of a claim is kept in 64 bits: read as an int, a claim after 19 January 2038 was dated
// on that day, and its mark outgrows an int in 2086. A claim with the clock before the epoch did
// nothing; it is dated a second after it.
TEST_F(AchievementTest, AClaimIsDatedWhenItWasMadeBeforeAndAfterJanuary2038) {
  using Limits = std::numeric_limits<std::int64_t>;
  constexpr std::int64_t kEpoch = AchievementHelper::kClaimEpoch;
  const int position = FirstRowOf(QuestType::kTimedRecruitment) - 1;
  // A claim at the epoch or before it is dated kEpoch + 1, which gives a mark of -1; a mark of 0
  // would look like a row without progress. The last case is 2 to the 63rd, one more than a 64-bit
  // integer can hold, where a plain cast from double is undefined, so the time is held at the
  // maximum.
  const struct {
    double clock;
    std::int64_t claimedAt;
  } claims[] = {
      {kStartTime, kStartTime},       {2'147'483'647, 2'147'483'647},
      {2'147'483'648, 2'147'483'648}, {4'102'444'800, 4'102'444'800},
      {kEpoch + 1, kEpoch + 1},       {kEpoch, kEpoch + 1},
      {1'000'000'000, kEpoch + 1},    {0x1p63, Limits::max()},
  };
  for (const auto& [clock, claimedAt] : claims) {
    UserData::deleteValueForKey(AchievementHelper::kSaveKey);
    tracker.Clear();
    tracker.Load({});
    tracker.UpdateAchievement(QuestType::kTimedRecruitment, kAny, 1, true);
    // The clock is set after the progress and before the claim, because the claim is what gets
    // dated.
    now = clock;
    EXPECT_EQ(RewardActions::ClaimAchievements({position}), Refusal()) << clock;
    Reload();
    EXPECT_EQ(StateOf(position + 1), AchievementState::Claimed) << clock;
    EXPECT_EQ(kEpoch - tracker.GetAchievementValue(position), claimedAt) << clock;
  }
}

TEST_F(AchievementTest, AMaterialIsNotMistakenForTheSpecialAdventurerOfItsId) {
  // The seven pieces of target 103 have to land on the row of quest type 45 and leave every row
  // for special adventurers at 0.
  tracker.UpdateAchievement(QuestType::kByTarget, 103, 7, true);
  EXPECT_EQ(tracker.GetAchievementValue(FirstRowOf(45) - 1), 7);
  for (const auto& [id, row] : achievementConfigMgr::Instance().Get(QuestType::kSpecialHero)) {
    EXPECT_EQ(tracker.GetAchievementValue(id - 1), 0);
  }
}

TEST_F(AchievementTest, AnOldSaveIsRecountedOnceAndADamagedOneStartsFromZero) {
  const int position = FirstRowOf(QuestType::kHeroQualityBase + 1) - 1;
  // Null keeps the text that is already saved, so that call reads what the load before it stored.
  // The count of 9 put in beforehand must not survive the loading.
  const auto load = [&](const char* text) {
    if (text) UserData::SetStringValue(AchievementHelper::kSaveKey, text);
    tracker.Clear();
    tracker.UpdateAchievement(QuestType::kHeroQualityBase + 1, kAny, 9, true);
    // The town's loading hands the achievements its adventurers to recount.
    LoadTown();
    return tracker.GetAchievementValue(position);
  };
  AddHero();
  // Without this key the save is taken for an old one, and the single adventurer is recounted as
  // 1. The later lists are not recounted: the damaged one reports one error and gives 0, and so
  // does the short one after it, although the adventurer is still there.
  UserData::deleteValueForKey("cj");
  EXPECT_EQ(load(R"({"archievementIds":[1,0,0]})"), 1);
  EXPECT_EQ(load(nullptr), 1);
  EXPECT_EQ(load(R"({"archievementIds":[2,"x"]})"), 0);
  EXPECT_THAT(errors, SizeIs(1));
  EXPECT_EQ(load(R"({"archievementIds":[2]})"), 0);
}

using OfflineProfitTest = RulesTest;

TEST_F(OfflineProfitTest, TheTierIsTheHighestThatFitsAndIsOpen) {
  EXPECT_EQ(Helper::mapIndex(12000)->id, 1);
  data.dungeonLayers[200] = data.dungeonLayers[300] = 1;
  // 12000 would reach tier 3 from the start, but only tier 1 is open until the layers under 200
  // and 300 are set. 7000 stops at tier 2 although tier 3 is open, and 200001 fits no tier, which
  // gives null.
  EXPECT_EQ(Helper::mapIndex(12000)->id, 3);
  EXPECT_EQ(Helper::mapIndex(7000)->id, 2);
  EXPECT_EQ(Helper::mapIndex(200001), nullptr);
}

TEST_F(OfflineProfitTest, FreeAdventurersEarnAndOnlySeasonedOnesFindMaterials) {
  Hero& novice = AddHero();
  Hero& seasoned = AddHero(HeroClass::kWarrior);
  seasoned.AddExp(DataHelper::HeroTotalExpByLev(30));
  Hero& employed = AddHero();
  employed.hireTimer = Hero::kHired;
  Hero& leaving = AddHero();
  leaving.hireTimer = Hero::kDismissed;
  Hero& belowMark = AddHero();
  // Only the exact value kDismissed marks an adventurer as leaving. One below it is an ordinary
  // negative timer, and its owner earns like the free ones.
  belowMark.hireTimer = Hero::kDismissed - 1;
  data.materialOrders = {{101, {}}, {105, {}}};
  FixRandom(0.5);  // Three quarters of every rate.

  OfflineHelper::CalOffline(100);
  EXPECT_EQ(std::tuple(novice.coin, seasoned.coin, employed.coin), std::tuple(1125, 1125, 0));
  EXPECT_EQ(std::tuple(leaving.coin, belowMark.coin), std::tuple(0, 1125));
  EXPECT_EQ(std::pair(novice.reputation, seasoned.reputation), (std::pair<long, long>(0, 12)));
  EXPECT_THAT(novice.bag, IsEmpty());
  // Both materials are on order, yet the seasoned adventurer brings 12 of 101 and none of 105.
  EXPECT_EQ(seasoned.bag, (Hero::IntMap{{101, 12}}));
  Reload();
  // Three adventurers earned, the novice, the seasoned one and belowMark, and each adds 56 gold to
  // the town.
  EXPECT_EQ(data.gold, 3 * 56);
}

class AdvisorTest : public RulesTest {
 protected:
  // The rules that post at a check at which all are due and every chance comes up.
  std::vector<int> Check() {
    // A check counts a minute off each rule, so 60 seconds left means due at this very check. The
    // messages are cleared to leave only those of this check, and a draw of 0 lets every chance
    // succeed.
    for (auto& [id, rule] : assistantConfigMgr::Instance()) rule.countdown = 60;
    data.advisorMessages.clear();
    FixRandom(0);
    Advisor::CheckCondition();
    std::vector<int> rules;
    for (const auto& message : data.advisorMessages) rules.push_back(message.adviceId);
    return rules;
  }
};

TEST_F(AdvisorTest, OneRuleOfEachKindSpeaksAndThenRests) {
  data.buildings.clear();
  EXPECT_THAT(Check(), IsEmpty());
  data.buildings[BuildingId::kWeaponShop].level = data.buildings[BuildingId::kArmourShop].level = 1;
  EXPECT_THAT(Check(), ElementsAre(1));
  // With an item in the bag rule 1 gives way to rule 2, while rule 7 speaks beside it as one of
  // another kind. Putting the item on the shelf silences rule 7 alone.
  data.worldBag[111101] = 1;
  EXPECT_THAT(Check(), ElementsAre(2, 7));
  Shelf::AddShelfItem(kTownSeller, 111101, 100)->listTime = 0;
  EXPECT_THAT(Check(), ElementsAre(2));

  // The rest is 20 minutes, of which the later rules of the kind have had one already.
  for (int minute = 1; minute < 19; ++minute) Advisor::CheckCondition();
  // The rest of 1200 s lost 60 in the check that began it, which leaves 1140. Eighteen checks
  // bring that to 60 without a word, and the nineteenth speaks.
  EXPECT_THAT(data.advisorMessages, SizeIs(1));
  Advisor::CheckCondition();
  EXPECT_THAT(data.advisorMessages, SizeIs(2));
}

// The rests that one town's hints begin are not the next town's: leaving it for another in the same
// run puts every rule back where the launch staggered it, where the next town stayed silent for the
// rest of the last one's hints.
TEST_F(AdvisorTest, ATownEnteredAfterAnotherStartsFromTheLaunchsCountdowns) {
  FixRandom(0.5);
  Advisor::InitAllCd();
  std::map<int, int> launched;
  for (const auto& [id, rule] : assistantConfigMgr::Instance()) launched[id] = rule.countdown;
  // A draw of 0.5 starts rule 1 at 600, half of the 1200 it rests after speaking.
  EXPECT_EQ(launched.at(1), 600);
  data.buildings[BuildingId::kWeaponShop].level = data.buildings[BuildingId::kArmourShop].level = 1;
  ASSERT_THAT(Check(), ElementsAre(1));
  EXPECT_EQ(assistantConfigMgr::Instance().Get(1).countdown, 1200);
  // Clearing the slot has to undo both the 60 that Check wrote into every rule and the rests that
  // followed.
  ClearSlot(false);
  for (const auto& [id, rule] : assistantConfigMgr::Instance()) {
    EXPECT_EQ(rule.countdown, launched.at(id)) << id;
  }
}

// A message's time is kept in 64 bits: as an int, every message after 19 January 2038 was dated on
// that day.
TEST_F(AdvisorTest, AMessageIsDatedWhenItCameBeforeAndAfterJanuary2038) {
  data.buildings.clear();
  data.buildings[BuildingId::kWeaponShop].level = data.buildings[BuildingId::kArmourShop].level = 1;
  for (const std::int64_t time : {std::int64_t{kStartTime}, std::int64_t{2'147'483'647},
                                  std::int64_t{2'147'483'648}, std::int64_t{4'118'000'000}}) {
    now = static_cast<double>(time);
    ASSERT_THAT(Check(), ElementsAre(1));
    EXPECT_EQ(data.advisorMessages.back().createTime, time);
  }
  // 4,118,000,000 s falls in June 2100, so the text shows that formatting keeps the 64 bits too.
  EXPECT_THAT(Helper::ToTimeString(data.advisorMessages.back().createTime), HasSubstr("2100/06/"));
}

TEST_F(AdvisorTest, ThresholdsAreExact) {
  // Gold, the first research points and the time on the shelf each stand one short of their mark.
  // Raising all three by one brings three messages at once.
  data.gold = data.MaxCoin() / 5 * 4 - 1;
  data.researchPoints = {100, 100, 99};
  Shelf::AddShelfItem(2, 111101, 100);
  now += 18599;
  EXPECT_THAT(Check(), IsEmpty());
  ++data.gold, ++data.researchPoints[0], ++now;
  EXPECT_THAT(Check(), ElementsAre(24, 30, 32));
  // A full vault replaces the message for four fifths, 30, with 31; the other two stay.
  data.gold = data.MaxCoin();
  EXPECT_THAT(Check(), ElementsAre(24, 31, 32));
}

TEST_F(AdvisorTest, MessagesNameTheirSubject) {
  Hero& hero = AddHero();
  hero.customName = "Ann";
  hero.bag[101] = AddHero().bag[101] = 25;
  ASSERT_THAT(Check(), ElementsAre(13, 19));
  EXPECT_EQ(data.advisorMessages[0].param, "Lv 1 Adventurer Ann");
  EXPECT_EQ(data.advisorMessages[1].param, "Coarse cloth");

  // An event does not wait for the cooldown, but can still miss its chance.
  Advisor::CheckCondition(Advisor::kMaterials, Advisor::kOrderComplete, "ore");
  // A draw of 0.999 misses the chance, so "wood" posts nothing and "ore" remains the last message.
  FixRandom(0.999);
  Advisor::CheckCondition(Advisor::kMaterials, Advisor::kOrderComplete, "wood");
  EXPECT_EQ(data.advisorMessages.back().param, "ore");
}

class ResidentTest : public RulesTest {
 protected:
  // The town's level goes up first so that it does not cap the resident. The experience is the
  // exact total for the level asked, and CalNpcLevel then derives the level from it.
  void SetLevel(int npc, int level) {
    data.worldLevel = 100;
    data.npcExp[npc] = npclvConfigMgr::Instance().Get(npc, level).totalExp;
    data.CalNpcLevel(npc);
  }
};

TEST_F(ResidentTest, WorkFarBelowAResidentTeachesNothing) {
  int events = 0;
  engine::Events::instance().listen(kNpcExpEvent, [&](const auto&) { ++events; });
  constexpr int kLevel20Weapon = 111203;
  // The gain is for one piece, and four are made, so level 10 earns 4 x 22 = 88. At 40 and 41 the
  // gain is already 0 but the event is still posted; at 42, 22 levels above the weapon, the event
  // stops as well.
  const struct {
    int level;
    int gain;
    int events;
  } cases[] = {{10, 22, 1}, {40, 0, 1}, {41, 0, 1}, {42, 0, 0}};
  for (const auto& expected : cases) {
    SetLevel(Npc::kWeaponShop, expected.level);
    const int before = data.npcExp[Npc::kWeaponShop];
    events = 0;
    EXPECT_EQ(NpcBufferHelper::CalExp2(Npc::kWeaponShop, kLevel20Weapon, 4), expected.gain);
    EXPECT_EQ(data.npcExp[Npc::kWeaponShop] - before, 4 * expected.gain);
    EXPECT_EQ(events, expected.events) << expected.level;
  }
}

TEST_F(ResidentTest, AResidentStopsAtTheTownsLevel) {
  data.worldLevel = 5;
  NpcBufferHelper::CalExp7(Npc::kHotel, 2030);
  EXPECT_FLOAT_EQ(data.npcLevels[Npc::kHotel].progress, 0.2f);
  UpdateNpcExp(Npc::kHotel, 100'000);
  // 5150 is the most a hotel keeps in a town of level 5, whatever is added.
  EXPECT_EQ(data.npcExp[Npc::kHotel], 5150);
  EXPECT_EQ(data.npcLevels[Npc::kHotel].level, 5);
}

TEST_F(ResidentTest, ExperienceAboveTheTownsLevelIsCutBackAndNeverWraps) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kWithoutLevels = 3;
  // The hotel is held to the town's level even when it gains nothing. Resident 3 has no level
  // table, so only the int range limits it: 10 below the maximum plus 100 stays at the maximum,
  // and 7 + 5 is plainly 12.
  const struct {
    int npc;
    int had;
    int gain;
    int kept;
  } cases[] = {
      {Npc::kHotel, 68'375, 0, 5150},    // brought from a higher town: lowered to the cap
      {Npc::kHotel, 5150, kMost, 5150},  // a sum past the int range is still capped
      {kWithoutLevels, kMost - 10, 100, kMost},
      {kWithoutLevels, 7, 5, 12},
  };
  for (const auto& expected : cases) {
    data.worldLevel = 5;
    data.npcExp[expected.npc] = expected.had;
    UpdateNpcExp(expected.npc, expected.gain);
    EXPECT_EQ(data.npcExp[expected.npc], expected.kept) << expected.had << " + " << expected.gain;
  }
  EXPECT_EQ(data.npcLevels[Npc::kHotel].level, 5);
}

TEST_F(ResidentTest, EquipmentGetsTheBonusesOfTheShopThatMakesIt) {
  constexpr int kWeapon = 111101, kArmour = 241401;
  SetLevel(Npc::kArmorShop, 20);
  SetLevel(Npc::kAssociation, 100);
  // The weapon gets only the association's 20. The armour gets these and 20 more from its own
  // shop, 40 in all, and an id that is no equipment gets 0.
  EXPECT_EQ(NpcBufferHelper::EquBuffMaxNum(kWeapon), 20);
  EXPECT_EQ(NpcBufferHelper::EquBuffMaxNum(kArmour), 40);
  EXPECT_EQ(NpcBufferHelper::EquBuffTime(kArmour), -2);
  EXPECT_EQ(NpcBufferHelper::EquBuffMaxNum(1), 0);
  EXPECT_EQ(NpcBufferHelper::NpcBuffer(NpcBonus::kHeroCap), 40);
}

}  // namespace
