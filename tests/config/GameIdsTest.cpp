#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"

namespace {

// Each code read back gives what it was made of, including the signed and out-of-range numbers
// that saves and scene tags carry.
TEST(GameIds, LayerCodesReadBackAsRegionAndFloor) {
  struct Case {
    int region, floor;
    bool road;
  };
  constexpr Case kCases[] = {
      {1, 1, false}, {7, 12, false}, {3, kRoadLayerFloor, true}, {2, 0, false}};
  for (const Case& c : kCases) {
    const int code = MakeLayerCode(c.region, c.floor);
    EXPECT_EQ(RegionOfLayer(code), c.region) << code;
    EXPECT_EQ(FloorOfLayer(code), c.floor) << code;
    EXPECT_EQ(IsRoadLayer(code), c.road) << code;
  }
  EXPECT_EQ(MakeLayerCode(4, 1), 401);
  EXPECT_EQ(MakeLayerCode(5, kRoadLayerFloor), 599);
  // The way home is written negated; the town reads it through abs.
  EXPECT_EQ(RegionOfLayer(-599), -5);
  EXPECT_EQ(FloorOfLayer(-599), -99);
  EXPECT_FALSE(IsRoadLayer(-599));
}

TEST(GameIds, ExpeditionCodesAreNegatedAndKeepTheirChoice) {
  EXPECT_EQ(MakeExpeditionCode(12, 3), -123);
  for (const int id : {1, 9, 40}) {
    for (int choice = 1; choice <= kExpeditionChoices; ++choice) {
      const int code = MakeExpeditionCode(id, choice);
      EXPECT_LT(code, 0);
      EXPECT_EQ(ExpeditionIdOf(code), id) << code;
      EXPECT_EQ(ExpeditionChoiceOf(code), choice) << code;
    }
  }
  // A team's mission number is no expedition: its choice falls outside 1 to 3.
  for (const int notACode : {0, 7, 123, -1230}) {
    const int choice = ExpeditionChoiceOf(notACode);
    EXPECT_TRUE(choice < 1 || choice > kExpeditionChoices) << notACode;
    EXPECT_EQ(TierOf(notACode), std::nullopt) << notACode;
  }
  EXPECT_EQ(ExpeditionIdOf(123), 12);
}

TEST(GameIds, AnExpeditionsCodeFindsItsRowAndTheTierChosen) {
  const expeditionConfig& first = expeditionConfigMgr::Instance().begin()->second;
  for (int choice = 1; choice <= kExpeditionChoices; ++choice) {
    const int code = MakeExpeditionCode(first.id, choice);
    EXPECT_EQ(ExpeditionOf(code).id, first.id);
    const auto tier = TierOf(code);
    ASSERT_TRUE(tier.has_value());
    EXPECT_EQ(tier->seconds, first.Tiers()[choice - 1].seconds);
    EXPECT_EQ(tier->boxId, first.Tiers()[choice - 1].boxId);
  }
}

TEST(GameIds, ItemAndSkillKeysSplitIntoRowAndDigit) {
  struct Case {
    int key, row, digit;
  };
  constexpr Case kCases[] = {{1013, 101, 3}, {90015, 9001, 5}, {10, 1, 0}, {7, 0, 7}};
  for (const Case& c : kCases) {
    EXPECT_EQ(ItemRowOf(c.key), c.row) << c.key;
    EXPECT_EQ(ItemQualityOf(c.key), c.digit) << c.key;
    EXPECT_EQ(MakeItemId(c.row, c.digit), c.key);
    EXPECT_EQ(SkillIdOf(c.key), c.row * kSkillKeySpan) << c.key;
    EXPECT_EQ(SkillLevelOf(c.key), c.digit) << c.key;
    EXPECT_EQ(MakeSkillKey(SkillIdOf(c.key), SkillLevelOf(c.key)), c.key);
  }
}

TEST(GameIds, NameCodesKeepTheGenderAndSurviveLargeIds) {
  EXPECT_EQ(MakeNameCode(37, 1), 371);
  EXPECT_EQ(NameIdOfCode(371), 37);
  EXPECT_EQ(GenderOfCode(370), 0);
  // A special adventurer's id is negative, and so is its gender digit.
  EXPECT_EQ(MakeNameCode(-4, 1), -41);
  EXPECT_EQ(NameIdOfCode(-41), -4);
  EXPECT_EQ(MakeNameCode(300000000, 1), 3000000001);
}

TEST(GameIds, AFormationPreferenceOfOneDigitHasOnlyALastChoice) {
  EXPECT_EQ(FirstChoiceGroupOf(23), 1);
  EXPECT_EQ(SecondChoiceGroupOf(23), 2);
  EXPECT_EQ(FirstChoiceGroupOf(3), -1);
  EXPECT_EQ(SecondChoiceGroupOf(3), 2);
}

// Ten times the seconds since the epoch pass an int's reach within seven years of it.
TEST(GameIds, ASignInStateKeepsALateClaimAndItsCount) {
  constexpr std::int64_t kLate = 300'000'000;
  for (int claimed = 0; claimed <= 7; ++claimed) {
    const std::int64_t state = MakeSignInState(kLate, claimed);
    EXPECT_EQ(LastClaimFromEpochOf(state), kLate) << claimed;
    EXPECT_EQ(CardsClaimedOf(state), claimed);
  }
  EXPECT_EQ(MakeSignInState(86'400, 3), 864'003);
}

// At the clock's far end ten times the seconds overflowed: the claim is held at the latest time the
// state can hold, and keeps its count.
TEST(GameIds, ASignInStateAtTheClocksFarEndKeepsItsCount) {
  using Limits = std::numeric_limits<std::int64_t>;
  for (const std::int64_t fromEpoch : {Limits::max(), Limits::max() / 10 + 1}) {
    for (int claimed = 0; claimed <= 7; ++claimed) {
      const std::int64_t state = MakeSignInState(fromEpoch, claimed);
      EXPECT_EQ(CardsClaimedOf(state), claimed) << fromEpoch;
      EXPECT_EQ(LastClaimFromEpochOf(state), (Limits::max() - 9) / 10) << fromEpoch;
    }
  }
  EXPECT_LT(MakeSignInState(Limits::min(), 0), 0);
}

TEST(GameIds, EveryClassBelongsToTheFamilyOfItsBaseClass) {
  struct Case {
    int classId, family, guildHall;
  };
  constexpr Case kCases[] = {
      {HeroClass::kAdventurer, 0, 0},
      {2, 2, 9},
      {21, 2, 9},
      {22, 2, 9},
      {3, 3, 11},
      {31, 3, 11},
      {42, 4, 13},
      {5, 5, 15},
      {51, 5, 15},
      {52, 5, 15},
      // Not classes: a third advanced class, a family beyond the four, nothing.
      {23, 0, 0},
      {6, 0, 0},
      {61, 0, 0},
      {0, 0, 0},
      {-21, 0, 0}};
  for (const Case& c : kCases) {
    EXPECT_EQ(HeroClass::FamilyOf(c.classId), c.family) << c.classId;
    EXPECT_EQ(HeroClass::GuildHallOf(c.classId), c.guildHall) << c.classId;
  }
  for (const int base : HeroClass::kBaseClasses) {
    EXPECT_EQ(HeroClass::FamilyOf(HeroClass::FirstAdvanced(base)), base);
    EXPECT_EQ(HeroClass::FamilyOf(HeroClass::SecondAdvanced(base)), base);
  }
}

}  // namespace
