/*
 * Checks which formulas a shop's level unlocks, how a running job is read back from its ledger,
 * how quality is forecast and rolled, and what a finished job yields. Jobs live in two maps of the
 * town keyed by formula: manufactureQueue holds the time and manufactureMaterials what was
 * committed. Tests of the roll fix the random number first, so their results are exact.
 */
#include <set>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/Data/ManufactureRules.h"
#include "tests/support/RulesTest.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using ::testing::ResultOf;
using Manufacture = RulesTest;

constexpr int kKnife = 999101;

TEST_F(Manufacture, ShopLevelsUnlockTheirOwnFormulas) {
  EXPECT_THAT(GetDeflautFormula(), ElementsAre(999101, 999201, 999301, 999401, 999501, 999601));
  EXPECT_THAT(GetFormula(BuildingId::kArmourShop, 1), IsEmpty());
  EXPECT_THAT(GetFormula(BuildingId::kWorkshop, 3), IsEmpty());
  const auto category = [](int id) { return DataHelper::FilterItems(id); };
  EXPECT_THAT(GetFormula(BuildingId::kArmourShop, 3),
              AllOf(Not(IsEmpty()), Each(ResultOf(category, ShopCategory::kArmour))));
  EXPECT_THAT(GetAssociationlFormula(2), ElementsAre(9912));
}

TEST_F(Manufacture, AJobIsReadBackFromWhatWasCommitted) {
  data.manufactureQueue[kKnife] = {kStartTime, 10};
  // The ledger mixes goods with entries under negative ids, which carry the chance (85), the
  // quality (3) and the gold (1200). The number of pieces isn't stored but derived: 10 copper at 2
  // a knife makes 5.
  data.manufactureMaterials[kKnife] = {{-881, 85}, {-882, 3}, {201, 10}, {kKnife, 1}, {-888, 1200}};
  int gold = 0, chance = 0, quality = 0;
  std::vector<int> materials, items;
  data.ManufactureMapItem(kKnife, gold, chance, quality, materials, items);
  EXPECT_THAT((std::vector{gold, chance, quality}), ElementsAre(1200, 85, 3));
  EXPECT_THAT(materials, ElementsAre(201));
  EXPECT_THAT(items, ElementsAre(kKnife));
  EXPECT_EQ(data.ManufactureItemNum(kKnife), 5);

  data.FinishManufacture(kKnife);
  EXPECT_LT(data.manufactureQueue.at(kKnife).SecondsLeft(), 1);
}

TEST_F(Manufacture, AJobWithoutCommittedMaterialsMakesOnePieceAndGetsAnEmptyList) {
  // Asking about a formula with no job must not add a ledger entry; once a job is queued, the same
  // call adds an empty one.
  EXPECT_EQ(data.ManufactureItemNum(kKnife), 1);
  EXPECT_THAT(data.manufactureMaterials, IsEmpty());

  data.manufactureQueue[kKnife] = {kStartTime, 10};
  EXPECT_EQ(data.ManufactureItemNum(kKnife), 1);
  EXPECT_THAT(data.manufactureMaterials, ElementsAre(Pair(kKnife, IsEmpty())));
}

TEST_F(Manufacture, TheForecastNamesTheBestQualityWithAChance) {
  for (auto [pieces, index, percent] :
       {std::tuple{0, 0, 100}, {1, 0, 100}, {2, 1, 30}, {10, 3, 14}}) {
    float rate = 0;
    EXPECT_EQ(QualityRate(kKnife, std::vector(pieces, kKnife), rate, false), index) << pieces;
    EXPECT_EQ(static_cast<int>(rate * 100), percent) << pieces;
  }
}

TEST_F(Manufacture, TheRollTriesTheTopFirstAndNeverTakesAChanceOfZero) {
  // The index is the quality, tried from 4 down. A roll of 0 passes over -0.1 and 0 and takes 0.2
  // at index 2; a roll of 0.5 misses 0.2 and takes index 1. With 3 as the lowest, nothing hits and
  // 3 itself is returned.
  const float chances[] = {1.f, 1.2f, 0.2f, 0.f, -0.1f};
  FixRandom(0);
  EXPECT_EQ(QualityRate(0, 4, chances), 2);
  FixRandom(0.5);
  EXPECT_EQ(QualityRate(0, 4, chances), 1);
  EXPECT_EQ(QualityRate(3, 4, chances), 3);
}

TEST_F(Manufacture, AFinishedJobYieldsPiecesOfOneQualityAndPointsForEach) {
  FixRandom(0.25);
  // One roll decides for the whole job: all three pieces get the id one above the plain knife, and
  // each adds a research point.
  EXPECT_EQ(CompleteManufacture(kKnife, {kKnife, kKnife}, 3), kKnife + 1);
  EXPECT_THAT(data.worldBag, ElementsAre(Pair(kKnife + 1, 3)));
  EXPECT_THAT(data.researchPoints, ElementsAre(0, 3, 0));
}

TEST_F(Manufacture, AbsurdNumbersInASaveDoNotStallTheGame) {
  constexpr int kAbsurd = 2'000'000'000;
  const int material = formulaConfigMgr::Instance().Get(kKnife).Materials().front().id;
  data.manufactureQueue[kKnife] = {};
  // Without a limit, the piece count derived from this amount would be enormous, and collecting
  // would take a step for each piece.
  data.manufactureMaterials[kKnife] = {{material, kAbsurd}};
  ASSERT_LT(data.ManufactureItemNum(kKnife), 100'000);
  EXPECT_TRUE(CollectFinishedManufacture());

  data.buildings[BuildingId::kWeaponShop].level = kAbsurd;
  LearnShopFormulas();
  // Learning has to end quickly at this level and still include what level 8 unlocks.
  EXPECT_THAT(data.formulas, ::testing::IsSupersetOf(GetFormula(BuildingId::kWeaponShop, 8)));
}

TEST_F(Manufacture, AFormulaOfSeveralProductsYieldsEachOfThem) {
  std::set<int> made;
  // A job returns a single product, so many are run with no fixed random number, and the set drops
  // the repeats.
  for (int job = 0; job < 60; ++job) made.insert(CompleteManufacture(111702, {}, 1));
  EXPECT_THAT(made, ElementsAre(111702, 111712, 111722, 111732, 111742));
}

}  // namespace
