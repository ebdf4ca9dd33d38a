/*
 * Holds the town's rules to worked numbers, from balances, the gold cap and experience to
 * construction, promotion, study and recruitment. A test sets fields of `data` and keys of
 * UserData directly, moves time by adding to `now`, then calls a rule and reads its result, the
 * balances and the log lines. Steps within a test build on one another, so reordering them changes
 * the numbers expected. Where candidates are drawn at random, the tests check ranges, sets and
 * distinctness instead of single values.
 */
#include <set>

#include "Classes/Data/ConstructionRewards.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/TimedRewards.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroPreview.h"
#include "Classes/Services/TownClassHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Events.h"
#include "engine/storage/Settings.h"
#include "tests/support/RulesTest.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::Not;
using ::testing::Pair;
using ::testing::SizeIs;

using GameState = RulesTest;

TEST_F(GameState, BalancesStopAtZeroAndRefuseImplausibleGains) {
  std::vector<int> announced;
  engine::Events::instance().listen(
      "mEffect1", [&](const engine::EventData& event) { announced.push_back(event.number); });

  EXPECT_EQ(data.AddDiamond(40000, false), 40000);
  // A gain above the limit is dropped whole, not cut down to 40000.
  EXPECT_EQ(data.AddDiamond(40001, false), 40000);
  EXPECT_EQ(data.AddDiamond(-30, false), 39970);
  // For diamonds true takes the amount away; 50000 out of 39970 stops at 0.
  EXPECT_EQ(data.AddDiamond(50000, true), 0);
  EXPECT_THAT(announced, ElementsAre(40000)) << "a refused gain must not fly up as +0";

  // Here true adds and false takes, the reverse of AddDiamond's flag, while AddRune below adds on
  // false. Check the sense of the flag for each currency before calling.
  EXPECT_EQ(data.AddHeroCard(100, true), 100);
  EXPECT_EQ(data.AddHeroCard(101, true), 100);
  EXPECT_EQ(data.AddHeroCard(5, false), 95);
  EXPECT_EQ(data.AddRune(9999, false), 9999);
  EXPECT_EQ(data.AddRune(10000, false), 9999);

  EXPECT_EQ(data.AddCoin(-50), 0);
  data.AddCoin(2'000'000'000);
  // The two gains make 4,000,000,000, more than an int holds; a sum that wrapped round would come
  // out below the first gain.
  EXPECT_GT(data.AddCoin(2'000'000'000), 2'000'000'000);

  // Taking three of an item the bag does not hold leaves 0 and writes an error instead of a
  // negative count.
  EXPECT_EQ(data.UpdateWorldBagItemNum(201, -3), 0);
  EXPECT_THAT(errors, ElementsAre("!!!ERROR DataManager::UpdateWorldBagItemNum"));
}

TEST_F(GameState, TheGoldCapGrowsWithHallClassAndVaults) {
  data.gold = 600000;
  EXPECT_EQ(data.GoldFill(), 1.f);
  EXPECT_EQ(data.gold, 600000) << "reading the fill changes nothing";
  // FixedCoin returns the same share as GoldFill but also cuts the gold down to the cap, which is
  // why GoldFill is asked first.
  EXPECT_EQ(data.FixedCoin(), 1.f);
  EXPECT_EQ(data.gold, 500000);

  data.FinishownClassUpdate();
  data.FinishownClassUpdate();
  data.buildings[BuildingId::kTownHall].level = 3;
  EXPECT_EQ(data.MaxCoin(), 1000000);
  EXPECT_EQ(data.GoldFill(), 0.5f);
  EXPECT_EQ(data.FixedCoin(), 0.5f);
  EXPECT_EQ(data.gold, 500000);

  UserData::SetIntValue("SJ33001", 12);
  // The counter of 12 raises the cap by 5,000,000, as much as ten vaults of 500,000 and not
  // twelve.
  EXPECT_EQ(data.MaxCoin(), 6000000);
}

TEST_F(GameState, ADamagedVaultCounterDoesNotShrinkTheGoldCap) {
  // Taken at its word, -3 would lower the cap by 1,500,000 and put it below zero.
  UserData::SetIntValue("SJ33001", -3);
  EXPECT_EQ(data.MaxCoin(), 500000);
}

// The cap is kept between reads; each thing it is made of shows in the very next read.
TEST_F(GameState, TheGoldCapFollowsTheHallTheVaultsAndTheSlotAtOnce) {
  ASSERT_EQ(data.MaxCoin(), 500000);
  UserData::SetIntValue("SJ33001", 2);
  // Each vault adds 500,000 to the 500,000 of a first-level hall. Level 3 of the hall then adds
  // another 400,000, and the two parts simply sum up.
  EXPECT_EQ(data.MaxCoin(), 1500000) << "two vaults bought";
  data.buildings[BuildingId::kTownHall].level = 3;
  EXPECT_EQ(data.MaxCoin(), 1900000) << "the hall raised";
  // The index is set directly and no archive is loaded, so the next read has to notice the change
  // of slot by itself.
  UserData::s_archiveIndex = 1;
  EXPECT_EQ(data.MaxCoin(), 900000) << "another slot, with no vaults of its own";
  UserData::s_archiveIndex = 0;
  EXPECT_EQ(data.MaxCoin(), 1900000) << "back in the first slot";
  UserData::deleteValueForKey("SJ33001");
  EXPECT_EQ(data.MaxCoin(), 900000) << "the counter gone";
  UserData::SetIntValue("SJ33001", 1);
  ASSERT_EQ(data.MaxCoin(), 1400000);
  engine::Settings::instance().reset();
  EXPECT_EQ(data.MaxCoin(), 900000) << "the store let go";

  data.gold = 1200000;
  EXPECT_EQ(data.FixedCoin(), 1.f);
  EXPECT_EQ(data.gold, 900000);
  UserData::SetIntValue("SJ33001", 1);
  data.gold = 1050000;
  // With one vault the cap is 1,400,000, and 1,050,000 / 1,400,000 = 0.75. The 900,000 of the cut
  // before would have taken 150,000 gold away.
  EXPECT_EQ(data.FixedCoin(), 0.75f) << "a vault bought between two cuts";
  EXPECT_EQ(data.gold, 1050000);
}

TEST_F(GameState, SeveralTownLevelsAtOnceAreLoggedOnceAndNeverLost) {
  // The return value is the level that the experience amounts to. A gain of 60001 is refused under
  // true, so it stays at 1.
  EXPECT_EQ(data.AddWorldExp(60001, true), 1);
  EXPECT_EQ(data.AddWorldExp(150, true), 4);
  // The loss brings the experience back to level 1, and that is returned, but data.worldLevel
  // keeps the 4 already reached.
  EXPECT_EQ(data.AddWorldExp(-999, true), 1);
  EXPECT_EQ(data.worldLevel, 4);
  EXPECT_THAT(data.logs[LogIndex::kTown], ElementsAre("02|4"));
  EXPECT_EQ(data.AddWorldExp(99'000'000, false), 70);
}

TEST_F(GameState, CurvesAndCaps) {
  for (auto [exp, level] : {std::pair{-5, 1}, {44, 1}, {45, 2}, {75, 3}, {1440000, 70}}) {
    EXPECT_EQ(DataHelper::HeroLevelByExp(exp), level) << exp;
  }
  // The first point comes at level 10 and one more with every three levels: 1 + (70 - 10) / 3 =
  // 21.
  for (auto [level, points] : {std::pair{9, 0}, {10, 1}, {12, 1}, {13, 2}, {70, 21}}) {
    EXPECT_EQ(DataHelper::HeroSkillPointByExp(DataHelper::HeroTotalExpByLev(level)), points);
  }
  // One diamond for each begun half minute, and 2 even for a time already past: 61 / 30 is rounded
  // up to 3, 3601 / 30 to 121.
  for (auto [seconds, price] : {std::pair{-5, 2}, {60, 2}, {61, 3}, {91, 4}, {3601, 121}}) {
    EXPECT_EQ(DataHelper::FastBuilding(seconds), price) << seconds;
  }
  // A rush that pays a share of the full price: 80 % of 2, 3.4, 20 and 120.03 diamonds.
  for (auto [seconds, price] : {std::pair{60, 2}, {102, 3}, {600, 16}, {3601, 97}}) {
    // The share is taken before rounding up. 102 seconds cost 3.4, of which 80 % is 2.72, so 3; 80
    // % of an already rounded 4 would give 4.
    EXPECT_EQ(DataHelper::FastBuilding(seconds, 80), price) << seconds;
  }
  // Each rush's price of ten minutes, at its share.
  const std::pair<Rush, int> rushes[] = {{Rush::kConstruction, 20},
                                         {Rush::kStudy, 20},
                                         {Rush::kCraft, 20},
                                         {Rush::kRevival, 20},
                                         {Rush::kRest, 20}};
  for (auto [rush, price] : rushes) {
    // 600 / 30 = 20, so each of these rushes pays the full price.
    EXPECT_EQ(DataHelper::RushPrice(rush, 600), price) << static_cast<int>(rush);
  }
  EXPECT_EQ(DataHelper::MaxPeople(), 40);
  EXPECT_EQ(UserData::GetIntValue("extra", -1), 0);
  EXPECT_EQ(DataHelper::GetTeamCount(0), 0);
  EXPECT_EQ(DataHelper::GetTeamCount(8), 5);
}

TEST_F(GameState, AConstructionThatEndedWhileAwayIsRewardedOnce) {
  data.buildings[BuildingId::kTownHall] = {7, buildingInfo::kUnderConstruction, kStartTime + 100};
  UpdateBuildMap(data);
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kTownHall), 7);

  now += 99.5;
  UpdateBuildMap(data);
  // The second call must find nothing left to reward, hence the single log line and the single
  // notice below.
  UpdateBuildMap(data);
  // The whole record is compared, so the construction state and the end time must be back at their
  // defaults too, not only the level raised.
  EXPECT_EQ(data.buildings[BuildingId::kTownHall], buildingInfo{.level = 8});
  // The hall's top levels are worth more than one gain may bring, and bring nothing.
  EXPECT_EQ(data.worldExp, 0);
  // The log names the full 190000 although the town's experience did not move.
  EXPECT_THAT(data.logs[LogIndex::kTown], Contains("36|8|b1|190000").Times(1));
  EXPECT_THAT(data.tipNotices, ElementsAre(BuildingId::kTownHall));
}

TEST_F(GameState, APromotionOpensTheHallsAndSumsItsRewards) {
  // Set beforehand to show that a promotion opens a hall at level 1 but does not pull down one
  // that stands higher.
  data.buildings[BuildingId::kAbbey].level = 3;
  data.FinishownClassUpdate();
  EXPECT_EQ(data.GetCurTownClassLevel(), 2);
  EXPECT_THAT(data.townClassRewards, ElementsAre(Pair(4, 1), Pair(10000, 9), Pair(10001, 11),
                                                 Pair(10002, 13), Pair(10003, 15)));
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kSkillUnion), 1);
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kAbbey), 3);

  // The class is worked out from the counter and is not equal to it: 6 gives class 5.
  data.townClassCounter = 6;
  EXPECT_EQ(data.GetCurTownClassLevel(), 5);
  data.FinishownClassUpdate();
  EXPECT_EQ(data.GetTownClassReward(TownClassReward::kGoldCap), 1700000);
  std::map<int, int> ofThisClass;
  // With false the map receives what the current class alone brings, not the sum over the classes
  // so far.
  data.CalTownClassValue(ofThisClass, false);
  EXPECT_THAT(ofThisClass, ElementsAre(Pair(2, 800000), Pair(5, 10)));
}

TEST_F(GameState, APromotionNeedsEveryCondition) {
  TownClassHelper::Conditions conditions;
  EXPECT_FALSE(TownClassHelper::CheckTownUpdate(7, conditions));

  data.buildings[BuildingId::kTownHall].level = 2;
  data.worldLevel = 10;
  for (int i = 0; i < 20; ++i) AddHero();
  EXPECT_FALSE(TownClassHelper::CheckTownUpdate(2, conditions));
  // The first condition is the one that holds this promotion back: once the regions are open, the
  // same call succeeds with nothing else changed.
  EXPECT_EQ(conditions[0].progress, (QuestProgress{0, 1}));
  EXPECT_EQ(conditions[3].progress, (QuestProgress{20, 20}));
  EXPECT_EQ(conditions[4].kind, 0);

  data.OpenRegionsUpTo(2);
  EXPECT_TRUE(TownClassHelper::CheckTownUpdate(2, conditions));

  data.teamSlots[0] = 2;
  data.teamSlots[10] = 3;
  // No hero has this id, since the twenty run from 2 to 21. The slot must add nothing to the
  // team's score, which is therefore twice that of one of two equal heroes.
  data.teamSlots[11] = 999;
  EXPECT_FALSE(TownClassHelper::CheckTownUpdate(3, conditions));
  EXPECT_EQ(conditions[5].progress.value,
            2 * HeroPreview::BattleScore(*EntityManager::Instance().GetEntityFromID(2)));
}

TEST_F(GameState, NpcLevelsFollowTheirExperienceUpToTheLastRow) {
  EXPECT_EQ(data.npcLevels[2].level, 1);
  data.npcExp[2] = 3000;
  data.CalNpcLevel(2);
  // Level 2 begins at 2480 and the next at 3840, so 3000 is 520 into a stretch of 1360.
  EXPECT_THAT(data.npcLevels[2], ::testing::FieldsAre(2, 520.f / 1360, 2480, 3840));
  data.npcExp[2] = 20000000;
  data.CalNpcLevel(2);
  // Beyond the last row there is nothing to fill: the share and the next threshold are 0, and the
  // stored experience is cut back to where level 100 begins.
  EXPECT_THAT(data.npcLevels[2], ::testing::FieldsAre(100, 0.f, 19294280, 0));
  EXPECT_EQ(data.npcExp[2], 19294280);
  EXPECT_FALSE(data.CalNpcLevel(3));
  // Asking about an unknown id must not create an entry for it, as operator[] on the map would.
  EXPECT_FALSE(data.npcExp.contains(3));
}

TEST_F(GameState, TheFountainPaysByLevelAndCards) {
  FixRandom(0);
  EXPECT_EQ(GetPlazaReward(data), 196);
  data.buildings[BuildingId::kPlaza].level = 10;
  UserData::SetIntValue("VIP1", kStartTime);
  UserData::SetIntValue("VIP2", kStartTime);
  // The cards still count in the very second they hold. One second later the 633 drops to 422,
  // which is the same reward without its extra half.
  EXPECT_EQ(GetPlazaReward(data), 633);
  now += 1;
  EXPECT_EQ(GetPlazaReward(data), 422);
  EXPECT_EQ(data.diamonds, 196 + 633 + 422);

  data.buildings[BuildingId::kTownHall].level = 3;
  GetTownReward(data);
  EXPECT_EQ(data.gold, 3120);
}

// Also for a study begun after 19 January 2038, where the seconds since 1970 outgrow an int.
TEST_F(GameState, ASkillCountsOnlyOnceItsStudyIsEnded) {
  EXPECT_THAT(data.GetStudySkills(9, 2, 10), AllOf(Contains(200), Not(Contains(210))));
  EXPECT_EQ(data.CurStudyingSkill(9), nullptr);

  for (const double start : {double{kStartTime}, 4'102'444'800.0}) {
    now = start;
    // An entry may be null; the search for the current study has to pass over it.
    data.learnedSkills[200] = nullptr;
    data.learnedSkills[210] = std::make_shared<skillInfo>(skillInfo{1, 60});
    data.learnedSkills[210]->studyStart = engine::Clock::seconds();
    skillInfo* study = data.CurStudyingSkill(9);
    ASSERT_NE(study, nullptr) << start;
    EXPECT_EQ(study->skillId, 210);
    EXPECT_EQ(study->CurSkillLv(), 0) << start;
    EXPECT_EQ(study->CheckStudyingTime(true), 60) << start;
    now += 60;
    // With false the remaining time is only read, so the skill stays at 0 though the study is
    // over. The call with true is what ends it and raises the level.
    EXPECT_EQ(study->CheckStudyingTime(false), 0);
    EXPECT_EQ(study->CurSkillLv(), 0);
    study->CheckStudyingTime(true);
    EXPECT_EQ(study->CurSkillLv(), 1);
  }
}

using Recruitment = RulesTest;

TEST_F(Recruitment, FreeAndPaidRefreshesDrawTheirOwnNumbersAndQualities) {
  // The columns are mode, smallest number of candidates and best quality. With 150 refreshes each,
  // both possible counts and the best quality are expected to turn up.
  for (auto [mode, fewest, topQuality] : {std::tuple{0, 1, 3}, {1, 3, 4}}) {
    std::set<int> counts;
    std::set<int> qualities;
    for (int refresh = 0; refresh < 150; ++refresh) {
      std::vector<peopleInfo> drawn;
      DataHelper::AdventurersAppearQualityRate(mode, drawn);
      counts.insert(drawn.size());
      for (const peopleInfo& candidate : drawn) {
        qualities.insert(candidate.quality);
        EXPECT_EQ(candidate.name, Helper::FindNameStr(candidate.nameId, candidate.gender));
        const std::set distinct(candidate.talents.begin(), candidate.talents.end());
        // The set must be as large as the vector, which means that no talent is drawn twice, and
        // neither may exceed three.
        EXPECT_THAT(distinct, SizeIs(AllOf(Le(3u), candidate.talents.size())));
      }
    }
    EXPECT_THAT(counts, ElementsAre(fewest, fewest + 1));
    EXPECT_EQ(*qualities.rbegin(), topQuality);
  }
}

TEST_F(Recruitment, TheFreeRefreshComesEveryTwoHours) {
  data.ResetRecruitTime(true);
  EXPECT_EQ(DataManager::FormatTime(data.CalRecruitTime()), "02:00:00");
  // Half an hour past the two hours the wait reads 0, not a negative time.
  now += 9000;
  EXPECT_EQ(data.CalRecruitTime(), 0);
}

TEST_F(Recruitment, NamesRepeatOnlyOnceAllAreTaken) {
  std::set<std::string> names;
  for (int i = 0; i < 220; ++i) {
    peopleInfo candidate;
    DataManager::CreateHeroName(candidate);
    ASSERT_THAT(candidate.name, Not(IsEmpty()));
    const bool isNew = names.insert(candidate.name).second;
    EXPECT_TRUE(isNew || i >= 190) << i;
    // Each candidate becomes a hero of the town, so that its name is taken when the next one is
    // drawn.
    AddHero().UpdateBaseInfo(&candidate);
  }
  EXPECT_THAT(names, SizeIs(Ge(190u)));
}

TEST_F(Recruitment, TalentDrawsAreDistinctAndAlwaysEnd) {
  std::vector<int> out{1, 2};
  // Four distinct values cannot come out of three, and the refusal leaves the two already in the
  // list.
  EXPECT_EQ(DataHelper::RandSeq({1, 2, 3}, 4, out), -1);
  EXPECT_EQ(DataHelper::RandSeq({1, 2, 3}, 3, out), 1);
  // Four are wanted, but the only distinct value on offer is already in the list. The draw has to
  // give up instead of trying on, and adds nothing.
  DataHelper::RandSeq({3, 3, 3, 3}, 4, out);
  EXPECT_THAT(out, ElementsAre(1, 2, 3));

  std::vector<int> learnable;
  DataHelper::GiftSkillList(learnable);
  // Filling the same list twice must not double it: it still holds 17.
  DataHelper::GiftSkillList(learnable);
  EXPECT_THAT(learnable, AllOf(SizeIs(17), Contains(111), Contains(271)));
}

TEST_F(Recruitment, TheSpecialAdventurersTalentsAreListedApartFromThePersonalities) {
  std::vector<int> special{7};
  DataHelper::GiftTianFuSpList(special);
  ASSERT_THAT(special, SizeIs(37));
  // The list is added to, not replaced: the 7 stays in front of the 36 that follow.
  EXPECT_EQ(special[0], 7);
  EXPECT_THAT(std::vector(special.begin() + 1, special.begin() + 5),
              ElementsAre(9101, 9102, 9103, 9901));
  EXPECT_TRUE(std::ranges::is_sorted(special.begin() + 1, special.end()));
  std::vector<int> personalities;
  DataHelper::GiftTianFuList(personalities);
  for (const int id : personalities) EXPECT_THAT(special, Not(Contains(id)));
}

TEST_F(Recruitment, ASpecialCandidateIsKnownByItsName) {
  peopleInfo candidate{.name = "Nobody", .gender = 1, .classId = -1, .variant = 2, .talents = {}};
  // The name is built from the class in two digits and the gender, with the variant added for
  // pictures; a class of -1 is shown as 01.
  EXPECT_EQ(candidate.GetAniFileName(), "hero011");
  EXPECT_EQ(candidate.GetTxBFileName(), "hero0112_b.png");
  // Only the name changes. Name id -7 belongs to special adventurer 7, whose pictures win over
  // class, gender and variant.
  candidate.name = Helper::FindNameStr(-7, 0);
  EXPECT_EQ(candidate.GetAniFileName(), "sphero07");
  EXPECT_EQ(candidate.GetTxBFileName(), "herosp07_b.png");
}

}  // namespace
