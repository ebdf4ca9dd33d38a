/*
 * Drives the town's player actions, from building and trading to research, study, rewards and
 * expeditions, against the town state that the fixture holds. The usual path is to arrange that
 * state, quote a price, hand the quote to the action and compare the result. A Refusal tests true
 * when the action was refused, so ASSERT_FALSE marks a success. Refused actions are checked by
 * comparing the state before and after, successful ones by exact balances, often after Reload() so
 * that only what was saved counts. Time is the fixture's now, which the tests set or advance
 * themselves.
 */
#include <limits>

#include "Classes/Actions/Construction.h"
#include "Classes/Actions/TownActions.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/Data/SkillStudy.h"
#include "Classes/Data/Skins.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Data/TimedRewards.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "tests/rules/TownFixture.h"

namespace {

constexpr int kStone = 981;

// What a refused action must leave as it was.
struct Snapshot {
  // Holds only what is listed here. Learned skills are not included, which is why the study tests
  // compare Records() as well, and expeditions are checked by hand.
  int gold, diamonds, skin, worldLevel;
  std::map<int, int> bag;
  std::map<int, buildingInfo> buildings;
  std::array<int, 3> researchPoints;
  std::vector<int> formulas, tipNotices;
  std::map<int, int> skillPrices;

  // The values are matched to the fields by position, so both lists must keep the same order: gold
  // and diamonds swapped would still compile.
  static Snapshot Of(const DataManager& town) {
    return {town.gold,       town.diamonds,   town.currentSkin,    town.worldLevel,
            town.worldBag,   town.buildings,  town.researchPoints, town.formulas,
            town.tipNotices, town.skillPrices};
  }
  bool operator==(const Snapshot&) const = default;
};

class TownActionsTest : public TownFixture {
 protected:
  // The town hall at `level`, in a town of the world level its next level asks for.
  void HallAt(int level) {
    // Replaces the whole record, so a construction left running by an earlier pass of a loop is
    // cleared along with the level.
    data.buildings[BuildingId::kTownHall] = {.level = level};
    // The level has to be stored first, because NextLevel() is given only the building's id and
    // looks the level up. There must be a next level, since the result is dereferenced.
    data.worldLevel = Construction::NextLevel(BuildingId::kTownHall)->needWorldLevel;
  }
  // Looked up afresh on each call, so once a construction has finished it gives the costs of the
  // level after that one.
  const buildingConfig& NextHall() const { return *Construction::NextLevel(BuildingId::kTownHall); }
  // The hall's construction and its rush, at the price the rules quote for them now.
  static Refusal BuildHall() {
    return TownActions::Build(BuildingId::kTownHall,
                              TownActions::QuoteBuild(BuildingId::kTownHall));
  }
  static Refusal RushHall() {
    return TownActions::SpeedUp(BuildingId::kTownHall,
                                TownActions::QuoteSpeedUp(BuildingId::kTownHall));
  }
  void Pass(double seconds) { now += seconds; }
};

}  // namespace

TEST_F(TownActionsTest, ABuildingThatCannotRiseChangesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int text;  // 0: refused quietly
  };
  const Case cases[] = {
      {"another construction runs",
       [this] {
         // One running construction holds up the others: the hotel's, with 60 seconds to go, stops
         // the hall's.
         data.buildings[BuildingId::kHotel] = {
             .level = 1, .state = buildingInfo::kUnderConstruction, .finishTime = kStartTime + 60};
       },
       TextCode::BuilderBusy},
      {"the world level is short", [this] { data.worldLevel -= 1; }, TextCode::LackWorldLevel},
      {"a material is short",
       [this] {
         // The rise from level 1 needs no stock, as the rush test shows by building with none. The
         // case therefore moves on to level 2, whose next level has a material to be one short of.
         HallAt(2);
         data.worldBag[kStone] = NextHall().Materials()[0].count - 1;
       },
       TextCode::LackMaterial},
      {"the gold is short", [this] { data.gold = NextHall().gold - 1; }, TextCode::LackGold},
      {"the top level stands",
       [this] {
         // Written directly, because HallAt() reads the row of a next level and this case is about
         // having none to rise to.
         data.buildings[BuildingId::kTownHall].level = Tuning::Int("World.TownLvMax"_tuning);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one town, so each pass first undoes what the last one arranged: the hall and
    // the world level here, then the hotel's construction, the stock and the gold.
    HallAt(1);
    data.buildings[BuildingId::kHotel] = {.level = 1};
    data.worldBag[kStone] = 0;
    data.gold = 1'000'000;
    c.arrange();
    const Snapshot before = Snapshot::Of(data);

    const Refusal why = BuildHall();

    // The quiet case expects code 0, so that the action was refused at all is asserted separately
    // from the code.
    ASSERT_TRUE(why);
    EXPECT_EQ(why.Code(), c.text);
    EXPECT_EQ(Snapshot::Of(data), before);
  }
}

// Also when it is to stand after 19 January 2038, where the seconds since 1970 outgrow an int.
TEST_F(TownActionsTest, ABuildingRisesForItsGoldAndMaterialsAfterItsTime) {
  // The second start lies 647 seconds below the largest 32-bit int, 2147483647, so a longer
  // construction ends beyond it; the third start is itself beyond.
  for (const double start : {double{kStartTime}, 2'147'483'000.0, 4'102'444'800.0}) {
    now = start;
    HallAt(2);
    const buildingConfig& next = NextHall();
    const auto [stone, stones] = next.Materials()[0];
    // The surplus of 3 and 10 shows that exactly the price is taken, and that it is taken when the
    // work begins.
    data.worldBag[stone] = stones + 3;
    data.gold = next.gold + 10;

    ASSERT_FALSE(BuildHall());

    EXPECT_EQ(data.gold, 10);
    EXPECT_EQ(data.worldBag[stone], 3);
    EXPECT_TRUE(Construction::IsRunning(BuildingId::kTownHall)) << start;
    // The level does not rise until the construction is finished.
    EXPECT_EQ(data.buildings[BuildingId::kTownHall].level, 2);
    EXPECT_EQ(Construction::SecondsLeft(BuildingId::kTownHall),
              static_cast<int>(Construction::Duration(next)))
        << start;
  }
}

TEST_F(TownActionsTest, ARushPaysDiamondsByTheTimeLeftAndIsFreeOnceTheTimeIsUp) {
  // With no construction running there is nothing to rush.
  EXPECT_EQ(RushHall(), Refusal::Quietly());

  HallAt(1);
  ASSERT_FALSE(BuildHall());
  // Twenty minutes, at two diamonds a minute.
  EXPECT_EQ(Construction::SecondsLeft(BuildingId::kTownHall), 1200);
  const int price = 40;
  EXPECT_EQ(TownActions::QuoteSpeedUp(BuildingId::kTownHall).Amount(Currency::kDiamonds), price);

  data.diamonds = price - 1;
  const Snapshot before = Snapshot::Of(data);
  EXPECT_EQ(RushHall(), Refusal::Because(TextCode::LackDiamonds));
  EXPECT_EQ(Snapshot::Of(data), before);

  data.diamonds = price + 4;
  ASSERT_FALSE(RushHall());
  EXPECT_EQ(data.diamonds, 4);
  EXPECT_FALSE(Construction::IsRunning(BuildingId::kTownHall));
  EXPECT_EQ(data.buildings[BuildingId::kTownHall].level, 2);

  // The hall now stands at level 2, so NextHall() gives the row for level 3 and the town has to be
  // stocked for that one.
  data.worldLevel = NextHall().needWorldLevel;
  data.worldBag[kStone] = 100;
  data.gold = NextHall().gold;
  ASSERT_FALSE(BuildHall());
  // While the work runs the level is still 2, so NextHall() is the row under construction. One
  // second past its duration there is no time left to pay for.
  Pass(Construction::Duration(NextHall()) + 1);
  EXPECT_EQ(TownActions::QuoteSpeedUp(BuildingId::kTownHall).Amount(Currency::kDiamonds), 0);
  // With an empty purse the rush can succeed only if it really is free.
  data.diamonds = 0;
  ASSERT_FALSE(RushHall());
  EXPECT_EQ(data.buildings[BuildingId::kTownHall].level, 3);
}

TEST_F(TownActionsTest, GoldIsSoldForDiamondsAndTheSaleIsSaved) {
  const goldbuyConfig& offer = goldbuyConfigMgr::Instance().Get(2);
  data.diamonds = offer.price - 1;
  data.gold = 7;
  const Snapshot before = Snapshot::Of(data);
  EXPECT_EQ(TownActions::BuyGold(offer, TownActions::QuoteGold(offer)),
            Refusal::Because(TextCode::LackDiamonds));
  EXPECT_EQ(Snapshot::Of(data), before);

  data.diamonds = offer.price + 1;
  ASSERT_FALSE(TownActions::BuyGold(offer, TownActions::QuoteGold(offer)));
  // Reading the town back from the save shows that both sides of the trade were written, the
  // diamonds paid and the gold received.
  Reload();
  EXPECT_EQ(data.diamonds, 1);
  EXPECT_EQ(data.gold, 7 + offer.gold);
}

TEST_F(TownActionsTest, TheCoinShopSellsNoGoldThatTheVaultCannotHold) {
  const goldbuyConfig& offer = goldbuyConfigMgr::Instance().Get(2);
  data.diamonds = offer.price;
  // The purchase would end one above the cap. With a cap of 1000 and an offer of 300, for
  // instance, 701 held is refused, while 700 is accepted and fills the vault exactly.
  data.gold = data.MaxCoin() - offer.gold + 1;
  const Snapshot before = Snapshot::Of(data);
  EXPECT_EQ(TownActions::BuyGold(offer, TownActions::QuoteGold(offer)),
            Refusal::Because(TextCode::VaultFull));
  EXPECT_EQ(Snapshot::Of(data), before);

  data.gold -= 1;
  ASSERT_FALSE(TownActions::BuyGold(offer, TownActions::QuoteGold(offer))) << "filled to the cap";
  EXPECT_EQ(data.gold, data.MaxCoin());
  EXPECT_EQ(data.diamonds, 0);
}

TEST_F(TownActionsTest, AResearchThatCannotRunChangesNothing) {
  const workshopConfig& first = workshopConfigMgr::Instance().Get(1);
  const Research::Points enough{first.scoreMin, 0, 0};
  struct Case {
    const char* name;
    Research::Points points;
    int quality;
    // What the town owns, as against points, which is what the research would spend; a case can so
    // offer more than there is.
    std::array<int, 3> held;
    int gold;
    int text;
  };
  const int price = Research::Price(first);
  // Each case spoils one thing and leaves the rest sufficient, so the refusal can be put down to
  // it.
  const Case cases[] = {
      {"too few points",
       {first.scoreMin - 1, 0, 0},
       1,
       {100, 0, 0},
       price,
       TextCode::AddResearchPoints},
      {"no quality in reach", enough, 0, {100, 0, 0}, price, TextCode::AddResearchPoints},
      {"more points than held",
       enough,
       1,
       {first.scoreMin - 1, 0, 0},
       price,
       TextCode::AddResearchPoints},
      {"the gold is short", enough, 1, {100, 0, 0}, price - 1, TextCode::ResearchLacksGold},
  };
  for (const Case& c : cases) {
    // Three of the four causes share one code, so only the name tells which case failed.
    SCOPED_TRACE(c.name);
    data.researchPoints = c.held;
    data.gold = c.gold;
    const Snapshot before = Snapshot::Of(data);
    TownActions::Researched result;
    EXPECT_EQ(
        TownActions::Research(c.points, c.quality, result, TownActions::QuoteResearch(c.points)),
        Refusal::Because(c.text));
    EXPECT_EQ(Snapshot::Of(data), before);
  }
}

TEST_F(TownActionsTest, AResearchPaysLearnsTheFormulaOnceAndRefundsARepeat) {
  // Fixes the draw, so that the second research comes upon the same formula as the first and
  // counts as a repeat.
  FixRandom(0);
  const workshopConfig& first = workshopConfigMgr::Instance().Get(1);
  const Research::Points points{first.scoreMin, 0, 0};
  const int price = Research::Price(first);
  data.researchPoints = {3 * first.scoreMin, 0, 0};
  data.gold = 3 * price;
  // The town may know formulas already, so the test counts from here and not from zero.
  const std::size_t known = data.formulas.size();

  TownActions::Researched fresh;
  ASSERT_FALSE(TownActions::Research(points, 1, fresh, TownActions::QuoteResearch(points)));
  EXPECT_TRUE(fresh.outcome.isNew);
  EXPECT_TRUE(fresh.noticed);
  EXPECT_EQ(data.gold, 2 * price);
  EXPECT_EQ(data.researchPoints[0], 2 * first.scoreMin);
  ASSERT_EQ(data.formulas.size(), known + 1);
  EXPECT_EQ(data.formulas.back(), fresh.outcome.formulaId);
  EXPECT_EQ(std::ranges::count(data.tipNotices, fresh.outcome.formulaId), 1);

  TownActions::Researched repeat;
  ASSERT_FALSE(TownActions::Research(points, 1, repeat, TownActions::QuoteResearch(points)));
  EXPECT_EQ(repeat.outcome.formulaId, fresh.outcome.formulaId);
  EXPECT_FALSE(repeat.outcome.isNew);
  EXPECT_FALSE(repeat.noticed);
  EXPECT_EQ(data.formulas.size(), known + 1);
  EXPECT_EQ(std::ranges::count(data.tipNotices, fresh.outcome.formulaId), 1);
  // Of the three prices held at the start two are paid, so one is left, plus the refund. The size
  // of the refund is taken from the outcome and not fixed by this test.
  EXPECT_EQ(data.gold, price + repeat.outcome.goldBack);
  EXPECT_EQ(data.researchPoints[0], first.scoreMin + repeat.outcome.pointsBack[0]);

  Reload();
  EXPECT_EQ(data.gold, price + repeat.outcome.goldBack);
}

TEST_F(TownActionsTest, OnlyAnOwnedSkinNotWornIsPutOnAndTheChoiceIsSaved) {
  ASSERT_TRUE(Skins::IsInUse(0));
  const Snapshot before = Snapshot::Of(data);
  // Three ways to be refused: a skin not owned, the skin already worn, and an index one past the
  // last skin.
  EXPECT_EQ(TownActions::UseSkin(Skins::kWinter), Refusal::Quietly());
  EXPECT_EQ(TownActions::UseSkin(0), Refusal::Quietly());
  EXPECT_EQ(TownActions::UseSkin(Skins::kCount), Refusal::Quietly());
  EXPECT_EQ(Snapshot::Of(data), before);

  // Ownership is kept as bits, and the lowest two are enough to make kWinter wearable.
  data.SetSkinData(0b11);
  ASSERT_FALSE(TownActions::UseSkin(Skins::kWinter));
  Reload();
  EXPECT_TRUE(Skins::IsInUse(Skins::kWinter));
}

TEST_F(TownActionsTest, OnlyTheNewsOnTopIsReadAndTheReadingIsSaved) {
  constexpr int kHotelNews = BuildingId::kHotel;
  constexpr int kOreNews = 101;
  struct Case {
    const char* name;
    // Oldest first: the back of the vector is the news on top, the only one that can be read.
    std::vector<int> notices;
    // The id of the news to be read, 0 when the bar shows none.
    int read;
  };
  const Case cases[] = {
      {"no news at all", {}, kHotelNews},
      {"newer news came in on top", {kHotelNews, kOreNews}, kHotelNews},
      {"the news was read already", {kOreNews}, kHotelNews},
      {"an empty bar reads nothing", {kHotelNews}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.tipNotices = c.notices;
    const Snapshot before = Snapshot::Of(data);
    EXPECT_EQ(TownActions::ReadNotice(c.read), Refusal::Quietly());
    EXPECT_EQ(Snapshot::Of(data), before);
  }

  data.tipNotices = {kHotelNews, kOreNews};
  // Saved beforehand, so that the reload would bring kOreNews back if the reading did not save the
  // town itself.
  data.Save();
  ASSERT_FALSE(TownActions::ReadNotice(kOreNews));
  Reload();
  EXPECT_EQ(data.tipNotices, std::vector<int>{kHotelNews});
  ASSERT_FALSE(TownActions::ReadNotice(kHotelNews));
  Reload();
  EXPECT_TRUE(data.tipNotices.empty());
}

TEST_F(TownActionsTest, ASkillFeeIsKeptAsAChangeFromTheTable) {
  const skillConfig& row = skillConfigMgr::Instance().Get(400, 2);
  const Snapshot before = Snapshot::Of(data);
  // A negative fee is refused, while the 0 further down is accepted.
  EXPECT_EQ(TownActions::SetSkillFee(row, -1), Refusal::Quietly());
  EXPECT_EQ(Snapshot::Of(data), before);

  ASSERT_FALSE(TownActions::SetSkillFee(row, row.learnCoin + 150));
  EXPECT_EQ(SkillStudy::Fee(row), row.learnCoin + 150);
  // Only the difference from the table's learnCoin is stored, under the sum of the row's id and
  // level, so two levels of one skill have separate entries.
  EXPECT_EQ(data.skillPrices[row.id + row.level], 150);
  ASSERT_FALSE(TownActions::SetSkillFee(row, 0));
  // Zero is a fee like any other and does not fall back to the table's price.
  EXPECT_EQ(SkillStudy::Fee(row), 0);
  // The first level of the same skill keeps its table price, whatever was set for the second.
  EXPECT_EQ(SkillStudy::Fee(skillConfigMgr::Instance().Get(400, 1)),
            skillConfigMgr::Instance().Get(400, 1).learnCoin);
}

// A skill's second level, studied in its hall by a town that has all it takes.
class SkillStudyTest : public TownActionsTest {
 protected:
  static constexpr int kSkill = 2100;

  SkillStudyTest() { Arrange(); }

  // At the price the rules quote for it now.
  static Refusal Study(int skillId, int level) {
    return SkillStudy::Study(skillId, level, SkillStudy::QuoteStudy(skillId, level));
  }

  void Arrange() {
    // Dropping the records also drops any study under way, so Arrange() can be called again in the
    // middle of a test.
    data.learnedSkills.clear();
    // Its first level is known from the first look.
    SkillStudy::RecordOf(kSkill);
    // The hall's level, the materials and the gold are set to exactly what the row asks. Taking 1
    // from one of them is then enough for a refusal, and a study that begins leaves no gold and no
    // materials.
    data.buildings[row.researchBuildingId].level = row.researchBuildingLv;
    for (const auto& [id, count] : row.ResearchMaterials()) data.worldBag[id] = count;
    data.gold = row.researchCoin;
  }

  // The town's records of skills, by value, without the id that a lookup of the running study
  // leaves in them.
  std::map<int, skillInfo> Records() const {
    std::map<int, skillInfo> records;
    for (const auto& [id, record] : data.learnedSkills) {
      // The map holds pointers, so the record behind each is copied. A copy of the map itself
      // would share the records and miss a change made in place.
      records[id] = *record;
      records[id].skillId = 0;
    }
    return records;
  }
  // Gives 0 when the hall teaches nothing but kSkill; the tests that call it count on a second
  // skill there.
  int OtherSkillOfTheHall() {
    for (int id : data.GetStudySkills(row.buildingId)) {
      if (id != kSkill) return id;
    }
    return 0;
  }

  // Initialised before the constructor's body runs, so Arrange() can use it although it is
  // declared last.
  const skillConfig& row = skillConfigMgr::Instance().Get(kSkill, 2);
};

TEST_F(SkillStudyTest, AStudyThatCannotBeginOrFinishChangesNothingAndSaysWhy) {
  // Two of the cases below take 1 from these amounts, which makes them short only if the table
  // asks for some.
  ASSERT_GT(row.researchItemNum1, 0);
  ASSERT_GT(row.researchCoin, 0);
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int level;
    // Compared as a whole, with the number and the thing it names, and not by its code alone.
    Refusal refusal;
  };
  const Case cases[] = {
      {"the hall stands too low", [this] { data.buildings[row.researchBuildingId].level -= 1; }, 2,
       Refusal::Because(TextCode::SkillNeedsBuilding, row.researchBuildingLv,
                        {Refusal::Named::kBuilding, row.researchBuildingId})},
      {"a material is short", [this] { data.worldBag[row.researchItemId1] -= 1; }, 2,
       Refusal::Because(TextCode::SkillNeedsMaterial, row.researchItemNum1,
                        {Refusal::Named::kMaterial, row.researchItemId1})},
      {"the gold is short", [this] { data.gold -= 1; }, 2,
       Refusal::Because(TextCode::SkillNeedsGold, row.researchCoin)},
      {"the hall studies another skill",
       [this] {
         // A record under study already carries the level being studied: with level 2 begun now
         // for 600 seconds, the level learned so far is still 1.
         SkillStudy::RecordOf(OtherSkillOfTheHall()) = {
             .level = 2, .studyDuration = 600, .studyStart = static_cast<int>(kStartTime)};
       },
       2, Refusal::Because(TextCode::SkillStudyBusy)},
      {"the level is learned", [] { SkillStudy::RecordOf(kSkill).level = 2; }, 2,
       Refusal::Because(TextCode::SkillAlreadyRaised)},
      {"the level below is not learned", [] {}, 3,
       Refusal::Because(TextCode::SkillNeedsPreviousLevel)},
      {"finishing it lacks diamonds",
       [this] {
         // Asking again for the level under study means finishing it at once. At two diamonds a
         // minute the 600 seconds left cost 20, and the town has none.
         SkillStudy::RecordOf(kSkill) = {
             .level = 2, .studyDuration = 600, .studyStart = static_cast<int>(kStartTime)};
         data.diamonds = 0;
       },
       2, Refusal::Because(TextCode::LackDiamonds)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Arrange();
    each.arrange();
    const Snapshot before = Snapshot::Of(data);
    const std::map<int, skillInfo> records = Records();
    // The quote must already give the reason that the action itself will give, and working it out
    // must not change the town either.
    EXPECT_EQ(SkillStudy::QuoteStudy(kSkill, each.level).Why(), each.refusal) << "the quote";
    EXPECT_EQ(Study(kSkill, each.level), each.refusal);
    EXPECT_EQ(Snapshot::Of(data), before);
    EXPECT_EQ(Records(), records);
  }
}

TEST_F(SkillStudyTest, AMaterialThatNoTableKnowsRefusesQuietly) {
  // The material is changed in a copy, so the table stays as it is. The unchanged row passes
  // below, which leaves the unknown id as the only cause of the refusal.
  skillConfig unknown = row;
  unknown.researchItemId1 = 12345;
  EXPECT_EQ(SkillStudy::checkCondition(unknown), Refusal::Quietly());
  EXPECT_FALSE(SkillStudy::checkCondition(row));
}

TEST_F(SkillStudyTest, AStudyPaysItsPriceAndThenItsHasteInDiamonds) {
  ASSERT_FALSE(Study(kSkill, 2));
  EXPECT_EQ(data.gold, 0);
  for (const auto& [id, count] : row.ResearchMaterials()) {
    EXPECT_EQ(data.GetBagItemNum(id), 0) << id;
  }
  EXPECT_EQ(SkillStudy::RecordOf(kSkill).CurSkillLv(), 1);
  ASSERT_GT(row.researchTime, 0);

  Pass(row.researchTime / 2.0);
  // 102.5 minutes, at two diamonds a minute.
  EXPECT_EQ(SkillStudy::RecordOf(kSkill).CheckStudyingTime(false), 6150);
  // Half of the study's time is left, and 6150 / 60 * 2 = 205 comes out whole, so no rounding
  // plays a part.
  const int haste = 205;
  data.diamonds = haste;
  // The same call as the one that began the study now finishes it, and its quote is in diamonds
  // instead of gold and materials.
  ASSERT_FALSE(Study(kSkill, 2));
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_EQ(SkillStudy::RecordOf(kSkill).CurSkillLv(), 2);
}

// The clock's 0 is a time like any other: a study begun in its first second runs its time.
TEST_F(SkillStudyTest, AStudyBegunAtTheClocksZeroRunsItsTime) {
  // In whole seconds this start is 0, which must not be read as a study that never began: the full
  // time is still to run.
  now = 0.5;
  ASSERT_FALSE(Study(kSkill, 2));
  EXPECT_EQ(SkillStudy::RecordOf(kSkill).CurSkillLv(), 1);
  EXPECT_EQ(SkillStudy::RecordOf(kSkill).CheckStudyingTime(false), row.researchTime);
}

TEST_F(SkillStudyTest, AStudyWhoseTimeRanOutIsOverBeforeAnybodyLooks) {
  ASSERT_FALSE(Study(kSkill, 2));
  // Only the clock moves. Nothing looks at the record in between, so the next call comes upon a
  // study that has ended unnoticed.
  Pass(row.researchTime + 1.0);
  data.diamonds = 100;
  // Finishing it as its time runs out asks nothing.
  ASSERT_FALSE(Study(kSkill, 2));
  EXPECT_EQ(data.diamonds, 100);
  EXPECT_EQ(SkillStudy::RecordOf(kSkill).CurSkillLv(), 2);

  // Nor does it keep its hall from studying another skill.
  Arrange();
  // Hides the fixture's now with the clock's time in whole seconds, the form in which a record
  // keeps its start.
  const int now = static_cast<int>(engine::Clock::seconds());
  // Begun 601 seconds ago to last 600, so it ended a second ago and the hall is free, though the
  // record has not been touched since.
  SkillStudy::RecordOf(OtherSkillOfTheHall()) = {
      .level = 2, .studyDuration = 600, .studyStart = now - 601};
  ASSERT_FALSE(Study(kSkill, 2));
  EXPECT_EQ(SkillStudy::RecordOf(OtherSkillOfTheHall()).CurSkillLv(), 2);
  EXPECT_EQ(SkillStudy::RecordOf(kSkill).level, 2);
}

TEST_F(TownActionsTest, ATimedRewardPaysOnlyOnceItsPeriodIsOverByTheServersClock) {
  struct Case {
    const char* name;
    // Names the member of the town that holds the period's start, the function that pays, and the
    // period's length in seconds.
    TownActions::TimedReward reward;
    Currency paidIn;
  };
  const Case cases[] = {
      {"the fountain", {&TownState::plazaRewardTime, &GetPlazaReward, 600}, Currency::kDiamonds},
      {"the rent", {&TownState::townRewardTime, &GetTownReward, 600}, Currency::kGold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data.*c.reward.start = kStartTime;
    const int balance = data.Balance(c.paidIn);
    // No payout is negative, so a -1 that is still there after the refusal shows that the claim
    // did not write to it.
    int paid = -1;
    // One second short of the 600; the claim at exactly 600 below succeeds.
    EXPECT_EQ(TownActions::ClaimTimedReward(c.reward, kStartTime + 599, paid),
              Refusal::Because(TextCode::ClockWrong));
    EXPECT_EQ(paid, -1);
    EXPECT_EQ(data.*c.reward.start, kStartTime);
    EXPECT_EQ(data.Balance(c.paidIn), balance);

    ASSERT_FALSE(TownActions::ClaimTimedReward(c.reward, kStartTime + 600, paid));
    EXPECT_GT(paid, 0);
    Reload();
    // The next period starts at the time handed to the claim, and the save holds it together with
    // the payment.
    EXPECT_EQ(data.*c.reward.start, kStartTime + 600);
    EXPECT_EQ(data.Balance(c.paidIn), balance + paid);

    // The fountain's visitors move its start back before 1970; a server's clock at the end of
    // 64 bits is then further from it than 64 bits hold.
    data.*c.reward.start = -1200;
    EXPECT_FALSE(
        TownActions::ClaimTimedReward(c.reward, std::numeric_limits<std::int64_t>::max(), paid));
    EXPECT_EQ(data.*c.reward.start, std::numeric_limits<std::int64_t>::max());
  }
}

TEST_F(TownActionsTest, TheTownRisesAClassOnlyWithEveryConditionMet) {
  const int counter = data.townClassCounter;
  EXPECT_EQ(TownActions::AdvanceTownClass(), Refusal::Quietly());
  EXPECT_EQ(data.townClassCounter, counter);
  EXPECT_EQ(data.GetCurTownClassLevel(), 1);

  // The second class asks for the second region, the town hall's second level, the tenth world
  // level and twenty adventurers.
  data.dungeonLayers[200] = 1;
  data.buildings[BuildingId::kTownHall].level = 2;
  data.worldLevel = 10;
  // One adventurer short while the other three conditions are met, so the refusal can come only
  // from the head count.
  for (int i = 0; i < 19; ++i) AddHero();
  EXPECT_EQ(TownActions::AdvanceTownClass(), Refusal::Quietly());
  EXPECT_EQ(data.GetCurTownClassLevel(), 1);

  AddHero();
  ASSERT_FALSE(TownActions::AdvanceTownClass());
  EXPECT_EQ(data.GetCurTownClassLevel(), 2);
  // Reaching the class also puts up the building that comes with it, at its first level.
  EXPECT_EQ(data.buildings[BuildingId::kHallOfHonour].level, 1);
}

TEST_F(TownActionsTest, TheBuildingsOfTheTownsClassStandFromTheirFirstLevel) {
  // One building missing and one already raised: the first must appear at level 1, and the second
  // must keep its 3.
  data.buildings.erase(BuildingId::kHotel);
  data.buildings[BuildingId::kPlaza].level = 3;
  TownActions::RaiseBuildingsOfClass();
  EXPECT_EQ(data.buildings[BuildingId::kHotel].level, 1);
  EXPECT_EQ(data.buildings[BuildingId::kPlaza].level, 3);
  EXPECT_EQ(data.buildings[TownActions::kChurch].level, 1);
  // Has to be contains(), because operator[] would itself add the building that is to be absent.
  EXPECT_FALSE(data.buildings.contains(BuildingId::kHallOfHonour));

  // With this counter the town's class takes in the Hall of Honour as well.
  data.townClassCounter = -2;
  TownActions::RaiseBuildingsOfClass();
  EXPECT_EQ(data.buildings[BuildingId::kHallOfHonour].level, 1);
}

TEST_F(TownActionsTest, AnEmblemIsMadeAtOnceFromItsMaterialsAndGold) {
  const formulaConfig* emblem = nullptr;
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    // Keeps the first emblem in the table's order; later ones do not replace it.
    if (formula.type == FormulaKind::kEmblem && !emblem) emblem = &formula;
  }
  ASSERT_NE(emblem, nullptr);
  const int product = ItemRowOf(emblem->id);
  // Stocks exactly what the emblem asks plus extra of each: with 0 a single unit less is too
  // little, with 2 a success leaves 2 of each.
  const auto stock = [&](int extra) {
    data.buildings[BuildingId::kWorkshop] = {.level = WorkshopLevelFor(*emblem)};
    for (const auto& [id, count] : emblem->Materials()) {
      // A formula may have unused material slots, whose count is 0; they must not put an entry in
      // the bag.
      if (count > 0) data.worldBag[id] = count + extra;
    }
    data.gold = emblem->coin + extra;
  };

  struct Case {
    const char* name;
    std::function<void()> spoil;
    int text;
  };
  const Case cases[] = {
      {"the workshop is too low",
       [&] { data.buildings[BuildingId::kWorkshop].level = WorkshopLevelFor(*emblem) - 1; },
       TextCode::LackWorkshopLevel},
      {"a material is short", [&] { data.worldBag[emblem->Materials()[0].id] -= 1; },
       TextCode::LackMaterial},
      {"the gold is short", [&] { data.gold -= 1; }, TextCode::LackGold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stocking anew also repairs what the case before has spoiled.
    stock(0);
    c.spoil();
    const Snapshot before = Snapshot::Of(data);
    EXPECT_EQ(TownActions::SynthesiseEmblem(*emblem, TownActions::QuoteEmblem(*emblem)),
              Refusal::Because(c.text));
    EXPECT_EQ(Snapshot::Of(data), before);
  }

  stock(2);
  const int held = data.GetWorldBagItemNum(product);
  ASSERT_FALSE(TownActions::SynthesiseEmblem(*emblem, TownActions::QuoteEmblem(*emblem)));
  Reload();
  EXPECT_EQ(data.gold, 2);
  EXPECT_EQ(data.GetWorldBagItemNum(product), held + 1);
  for (const auto& [id, count] : emblem->Materials()) {
    if (count > 0) {
      EXPECT_EQ(data.GetWorldBagItemNum(id), 2) << id;
    }
  }
}

TEST_F(TownActionsTest, ATeamIsCalledOffItsExpeditionOnlyOnceThePlayerSaysYes) {
  Hero &leader = Adventurer(), &member = Adventurer();
  for (Hero* hero : {&leader, &member}) {
    // The leader takes slot 0 and the member slot 1. The recall is then asked for the member, so
    // it must find the team by a hero who does not lead it.
    data.TeamSlots(0)[hero == &leader ? 0 : 1] = hero->ID();
    hero->hireTimer = Hero::kInPlayerTeam;
  }
  EXPECT_EQ(TownActions::RecallTeam(member.ID(), TownActions::Expedition::kAskFirst,
                                    TownActions::QuoteRecall(member.ID())),
            Refusal::Quietly())
      << "home already";

  Dispatch::OnExpedition(0, -11, kStartTime + 600);
  for (int i = 0; i < 10; ++i) loop.Tick(1);
  ASSERT_THAT(data.expeditions, testing::SizeIs(1));
  EXPECT_EQ(TownActions::RecallTeam(member.ID(), TownActions::Expedition::kAskFirst,
                                    TownActions::QuoteRecall(member.ID())),
            Refusal::Quietly());
  // The refusal is as quiet as the one for a team at home; only the question put to the player
  // tells the two apart.
  EXPECT_EQ(view.askedAbout, member.ID());
  EXPECT_THAT(data.expeditions, testing::SizeIs(1));

  // The Yes pays the fee as it was quoted, or nothing.
  const Quote fee = TownActions::QuoteRecall(member.ID());
  ASSERT_FALSE(fee.IsFree());
  // Even an offer of one more than the fee is turned down: the quote has to match the price as it
  // stands.
  const Quote dearer = Quote::Of(Currency::kGold, fee.Amount() + 1);
  EXPECT_EQ(TownActions::RecallTeam(member.ID(), TownActions::Expedition::kBreakOff, dearer),
            Refusal::Quietly());
  // Kept so that the shortage can be undone and the fee then checked against the full purse.
  const int gold = data.gold;
  data.gold = fee.Amount() - 1;
  EXPECT_EQ(TownActions::RecallTeam(member.ID(), TownActions::Expedition::kBreakOff, fee),
            Refusal::Because(TextCode::RecallLacksGold));
  EXPECT_THAT(data.expeditions, testing::SizeIs(1));
  data.gold = gold;

  ASSERT_FALSE(TownActions::RecallTeam(member.ID(), TownActions::Expedition::kBreakOff, fee));
  EXPECT_EQ(data.gold, gold - fee.Amount());
  EXPECT_THAT(data.expeditions, testing::IsEmpty());
  Reload();
  EXPECT_THAT(data.expeditions, testing::IsEmpty());
}

TEST_F(TownActionsTest, AWaitIsCutShortForDiamondsByTheTimeLeft) {
  struct Case {
    const char* name;
    // The timer that makes the hero wait and the method that ends the wait; both are pointers to
    // members, so one loop serves both kinds.
    float Hero::*timer;
    bool (Hero::*buyOff)(bool);
  };
  const Case cases[] = {
      {"a revival", &Hero::churchTime, &Hero::Revive},
      {"a night's rest", &Hero::waitTime, &Hero::Rest},
  };
  EXPECT_EQ(
      TownActions::BuyOffWait(12345, &Hero::Revive, TownActions::QuoteBuyOff(12345, &Hero::Revive)),
      Refusal::Quietly())
      << "nobody";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hero& hero = Adventurer();
    hero.*c.timer = 600;
    const int price = 20;  // ten minutes, two diamonds a minute
    data.diamonds = price - 1;
    EXPECT_EQ(
        TownActions::BuyOffWait(hero.ID(), c.buyOff, TownActions::QuoteBuyOff(hero.ID(), c.buyOff)),
        Refusal::Because(TextCode::LackDiamonds));
    EXPECT_EQ(hero.*c.timer, 600);
    EXPECT_EQ(data.diamonds, price - 1);

    data.diamonds = price + 3;
    ASSERT_FALSE(TownActions::BuyOffWait(hero.ID(), c.buyOff,
                                         TownActions::QuoteBuyOff(hero.ID(), c.buyOff)));
    EXPECT_EQ(hero.*c.timer, 0);
    EXPECT_EQ(data.diamonds, 3);

    // The longest wait that a save holds comes back as a float just past the int's range.
    hero.*c.timer = static_cast<float>(std::numeric_limits<int>::max());
    const Quote longest = TownActions::QuoteBuyOff(hero.ID(), c.buyOff);
    // Two diamonds for each of 2147483648 / 60 minutes would be about 71582788.27. Floats of that
    // size lie 8 apart, and the nearest one is 71582792.
    EXPECT_EQ(longest.Amount(), 71'582'792);
    EXPECT_EQ(TownActions::BuyOffWait(hero.ID(), c.buyOff, longest),
              Refusal::Because(TextCode::LackDiamonds));
    EXPECT_EQ(data.diamonds, 3);
  }
}

TEST_F(TownActionsTest, TheTownsLevelIsBroughtInLineWithItsExperience) {
  data.worldExp = 0;
  // A level too high for the experience is brought down; the second half of the test starts from
  // one too low, so settling works both ways.
  data.worldLevel = 7;
  EXPECT_EQ(TownActions::SettleWorldLevel(), 1);
  EXPECT_EQ(data.worldLevel, 1);

  const int level = data.AddWorldExp(50'000, false);
  ASSERT_GT(level, 1);
  // Puts the level out of step again, as AddWorldExp() has just returned the one that fits the
  // experience.
  data.worldLevel = 1;
  EXPECT_EQ(TownActions::SettleWorldLevel(), level);
  EXPECT_EQ(data.worldLevel, level);
}

TEST_F(TownActionsTest, ATimedCardOutlivesItsEndByAMinuteThenLeavesTheSave) {
  EXPECT_EQ(TownActions::CheckTimedCard(), std::nullopt) << "no card";

  struct Case {
    double endsIn;  // seconds from now
    // The seconds until the end plus a minute's grace, and not below 0. The look that removes the
    // card still gives 0, and only the next one finds no card.
    double left;
    bool kept;
  };
  // The end is stored in whole seconds, so the extra half second is lost and 259200 + 60 is left.
  // An end 60 seconds ago gives exactly 0 and is kept; one second more and the card goes.
  const Case cases[] = {
      {3 * 86400.0 + 0.5, 3 * 86400.0 + 60, true},
      {0, 60, true},
      {-60, 0, true},
      {-61, 0, false},
      {-86400, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endsIn);
    UserData::SetIntValue(SlotKey::kTimedCard, static_cast<int>(kStartTime + c.endsIn));
    EXPECT_EQ(TownActions::CheckTimedCard(), c.left);
    // Asking with kAbsent as the default tells a removed key from a stored value.
    EXPECT_EQ(UserData::GetIntValue(SlotKey::kTimedCard, SlotKey::kAbsent) != SlotKey::kAbsent,
              c.kept);
    EXPECT_EQ(TownActions::CheckTimedCard().has_value(), c.kept) << "the next look";
  }
}
