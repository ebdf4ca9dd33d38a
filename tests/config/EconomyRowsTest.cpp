// The tables of tuning, rewards, regions and formulas: their totals, and samples of the rows that
// are built by rule. The totals of formulas and boxes are those of the rows the tables were first
// made with, so that a row added leaves them be.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Classes/Config/ReserveTables.h"
#include "Classes/Config/Tables.h"
#include "tests/config/FirstRows.h"
#include "tests/config/RowTally.h"
#include "tests/config/RowText.h"

namespace {

std::vector<int> Positions(int first, int last) {
  std::vector<int> all;
  for (int position = first; position <= last; ++position) all.push_back(position);
  return all;
}

using testing::ElementsAreArray;
using testing::EndsWith;
using testing::IsEmpty;

TEST(EconomyRows, Counts) {
  // Every row the tables were first made with is there, whatever rows were added since.
  EXPECT_THAT(MissingRows(achievementConfigMgr(), kFirstAchievements), IsEmpty());
  EXPECT_THAT(MissingRows(awardinfo_cmConfigMgr(), kFirstAwards), IsEmpty());
  const boxConfigMgr boxes;
  EXPECT_THAT(MissingRows(boxes, kFirstBoxes), IsEmpty());
  EXPECT_THAT(MissingRows(boxes, kFormulasWithBox), IsEmpty());
  EXPECT_THAT(MissingRows(cachaboxConfigMgr(), kFirstCachaBoxes), IsEmpty());
  EXPECT_THAT(MissingRows(truesureboxConfigMgr(), kFirstTreasureBoxes), IsEmpty());
  EXPECT_THAT(MissingRows(forceConfigMgr(), KeysOf(kFirstRegions, {forceConfig::kRoad})),
              IsEmpty());
  EXPECT_THAT(MissingRows(logConfigMgr(), kFirstLogs), IsEmpty());
  EXPECT_THAT(MissingRows(npclvConfigMgr(), KeysOf(kFirstKeeperLevels)), IsEmpty());
  EXPECT_THAT(MissingRows(questtypeConfigMgr(), kFirstQuestTypes), IsEmpty());
  EXPECT_THAT(MissingRows(seriesConfigMgr(), KeysOf(kFirstSequences)), IsEmpty());
  EXPECT_THAT(MissingRows(signConfigMgr(), kFirstSignIns), IsEmpty());
  EXPECT_THAT(MissingRows(tokenbuyConfigMgr(), kFirstTokenPacks), IsEmpty());
  EXPECT_THAT(MissingRows(tokenshopConfigMgr(), kFirstTokenWares), IsEmpty());
  // A region's floors, a keeper's levels and a sequence's steps run from 1 without a gap, in a row
  // added too.
  EXPECT_THAT(GroupsWithGaps(forceConfigMgr(), {forceConfig::kRoad}), IsEmpty());
  EXPECT_THAT(GroupsWithGaps(npclvConfigMgr()), IsEmpty());
  EXPECT_THAT(GroupsWithGaps(seriesConfigMgr()), IsEmpty());
  // Every town class, one added too, has its sign-in rewards.
  const std::set<int> townClasses = ValuesOf<townclassConfigMgr>(&townclassConfig::id);
  EXPECT_THAT(MissingRows(signConfigMgr(), townClasses), IsEmpty());
}

TEST(EconomyRows, Sequences) {
  const seriesConfigMgr sequences;
  const auto total = [&](int id, int level) {
    float sum = 0;
    for (int index = 1; index <= level; ++index) sum += sequences.Get(id, index).value;
    return sum;
  };
  EXPECT_EQ(total(1, 10), 1060);
  EXPECT_EQ(total(1, 70), 4105030);
  EXPECT_EQ(total(2, 10), 710);
  EXPECT_EQ(total(2, 70), 1434510);

  EXPECT_EQ(sequences.Get(12, 4).value, 2.2f);
  EXPECT_EQ(sequences.Get(14, 19).value, 26000);
  EXPECT_EQ(sequences.Get(16, 11).value, 3.3f);
  EXPECT_EQ(sequences.Get(16, 81).value, 417.9f);
  EXPECT_EQ(sequences.Get(16, 100).value, 1446);
  EXPECT_EQ(sequences.Get(26, 100).value, 812);
}

TEST(EconomyRows, KeeperLevels) {
  const npclvConfigMgr levels;
  EXPECT_EQ(RowText(levels.Get(2, 4)), "2|4|1440|5280|1|65|3|1|0|0|0|0|0|0|0|0|");
  EXPECT_EQ(RowText(levels.Get(2, 41)), "2|41|51500|676780|1|390|2|-11.8|3|25|4|10|5|1|0|0|");
  EXPECT_EQ(RowText(levels.Get(2, 100)), "2|100|800000|19294280|1|1570|2|-29.5|3|50|4|40|5|3|0|0|");
  EXPECT_EQ(RowText(levels.Get(4, 51)), "4|51|1750|70125|27|26|25|21.5|26|10|28|5|24|-1.4|0|0|");
  EXPECT_EQ(RowText(levels.Get(7, 90)), "7|90|2335|150075|16|100|17|33|18|-37|19|25.5|20|-20|0|0|");
  EXPECT_EQ(RowText(levels.Get(8, 10)), "8|10|1135|10675|23|4.6|22|1|0|0|0|0|0|0|0|0|");
}

TEST(EconomyRows, Formulas) {
  const formulaConfigMgr formulas;
  // The first formulas keep their book positions, and no two formulas share one.
  std::vector<int> positions;
  for (int id : kFirstFormulas) positions.push_back(formulas.Get(id).index);
  EXPECT_EQ(positions, Positions(1, std::ssize(kFirstFormulas)));
  EXPECT_EQ(TallyRows<formulaConfigMgr>(&formulaConfig::index).size(), formulas.size());

  auto first = RowsOf<formulaConfigMgr>(kFirstFormulas);
  EXPECT_EQ(TallyRows(first, &formulaConfig::type), (Tally{{1, 582}, {2, 4}, {3, 74}}));
  EXPECT_EQ(
      TallyRows(first, &formulaConfig::lv),
      (Tally{{1, 30}, {10, 103}, {20, 102}, {30, 107}, {40, 93}, {50, 97}, {60, 46}, {70, 82}}));

  // Every formula makes the item of its id, at the quality of its last digit, which is its grade
  // but in the ten plain crystal formulas.
  const std::set<int> crystals{111701, 112701, 121701, 141701, 142701,
                               211701, 212701, 213701, 214701, 215701};
  const std::set<int> bands{1, 10, 20, 30, 40, 50, 60, 70};
  for (const auto& [id, formula] : formulas) {
    SCOPED_TRACE(id);
    EXPECT_EQ(formula.items.substr(0, formula.items.find('~')), std::to_string(id / 10));
    EXPECT_TRUE(formula.type >= 1 && formula.type <= 3 && bands.contains(formula.lv));
    EXPECT_EQ(id % 10, crystals.contains(id) ? 1 : formula.quality);
  }

  EXPECT_EQ(RowText(formulas.Get(999101)),
            "999101|1|1|1|1|99910|1|201|2|0|0|0|0|200|2|5|冒险小刀|冒险小刀|Adventure knife");
  EXPECT_EQ(
      RowText(formulas.Get(999304)),
      "999304|246|1|1|4|99930|4|201|3|501|3|0|0|300|16|5|冒险之衣|冒险之衣|Adventure clothes");
  EXPECT_EQ(
      RowText(formulas.Get(223203)),
      "223203|235|1|20|3|22320|3|502|6|101|5|0|0|1560|50|100|硬皮靴|硬皮靴|Crustaceous boots");
}

TEST(EconomyRows, EveryRegionCanBeFoughtThrough) {
  const forceConfigMgr regions;
  const std::regex waveRange(R"(\d+~\d+)");
  EXPECT_THAT(MissingRows(regions, KeysOf(kFirstRegions, {forceConfig::kRoad})), IsEmpty());
  for (const auto& [id, floors] : regions) {
    SCOPED_TRACE(id);
    const forceConfig& road = floors.Get(forceConfig::kRoad);
    EXPECT_GT(road.roadLength, 0);
    EXPECT_GT(floors.size(), 1u);
    // The road and every floor show the scenery of one of the seven main regions.
    EXPECT_TRUE(road.sceneCode / 100 >= 1 && road.sceneCode / 100 <= 7) << road.sceneCode;
    for (const auto& [number, floor] : floors) {
      EXPECT_EQ(floor.sceneCode % 100, number);
      EXPECT_EQ(floor.sceneCode / 100, road.sceneCode / 100);
      EXPECT_NE(floor.army1, 0);
      if (number == forceConfig::kRoad) continue;
      EXPECT_LT(number, std::ssize(floors));
      EXPECT_NE(floor.bossArmy, 0);
      EXPECT_TRUE(std::regex_match(floor.waveRange, waveRange));
    }
  }
  EXPECT_EQ(regions.Get(640208, 1).bossArmy, 3004020);
  EXPECT_EQ(regions.Get(640208, 1).waveRange, "4~7");
  EXPECT_EQ(regions.Get(640208, forceConfig::kRoad).roadLength, 50);
}

TEST(EconomyRows, Boxes) {
  const auto drops = [](const boxConfig& box) {
    return std::ranges::count_if(box.Entries(), [](auto entry) { return entry.chance > 0; });
  };
  const auto treasures = [](const truesureboxConfig& box) {
    return std::ranges::count_if(box.Entries(), [](auto entry) { return entry.kind != 0; });
  };
  std::vector<int> firstBoxes(std::begin(kFirstBoxes), std::end(kFirstBoxes));
  firstBoxes.insert(firstBoxes.end(), kFormulasWithBox.begin(), kFormulasWithBox.end());
  auto first = RowsOf<boxConfigMgr>(firstBoxes);
  EXPECT_EQ(TallyRows(first, drops), (Tally{{1, 885}, {2, 36}, {3, 5}, {4, 5}, {5, 11}, {6, 26}}));
  EXPECT_EQ(TallyRows(RowsOf<truesureboxConfigMgr>(kFirstTreasureBoxes), treasures),
            (Tally{{1, 494}, {2, 25}, {3, 108}, {4, 4}, {5, 16}, {6, 12}}));
  // Every box, a box added too, drops something and pays something.
  EXPECT_FALSE(TallyRows<boxConfigMgr>(drops).contains(0));
  EXPECT_FALSE(TallyRows<truesureboxConfigMgr>(treasures).contains(0));

  // A formula from book position 77 on has a box under its id, which names the treasure box of its
  // position; no formula added later has one.
  const boxConfigMgr boxes;
  std::vector<int> reserved;
  for (int id : kFormulasWithBox) reserved.push_back(boxes.Get(id).box1);
  EXPECT_THAT(reserved, ElementsAreArray(Positions(18080077, 18080660)));
  std::vector<int> formulasWithBox;
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    if (boxes.Find(id)) formulasWithBox.push_back(formula.index);
  }
  std::ranges::sort(formulasWithBox);
  EXPECT_EQ(formulasWithBox, Positions(kFirstFormulaWithBox, std::ssize(kFirstFormulas)));
}

TEST(EconomyRows, AchievementsFillTheSavedListAndChainBackwards) {
  const Tally ids = TallyRows<achievementConfigMgr>(&achievementConfig::id);
  EXPECT_EQ(ids.size(), 390u);
  EXPECT_EQ(ids.begin()->first, 1);
  EXPECT_EQ(ids.rbegin()->first, 390);

  Tally points, openAtStart;
  achievementConfigMgr achievements;
  achievements.ForEachRow([&](const achievementConfig& step) {
    points[step.tab] += step.points;
    if (step.prerequisite == 0) {
      ++openAtStart[step.tab];
      return;
    }
    const achievementConfig* previous = achievements.Find(step.questType, step.prerequisite);
    ASSERT_NE(previous, nullptr) << step.id;
    EXPECT_LT(previous->count, step.count) << step.id;
  });
  EXPECT_EQ(points, (Tally{{1, 3725}, {2, 4320}, {3, 1540}}));
  EXPECT_EQ(openAtStart, (Tally{{1, 44}, {2, 36}, {3, 7}}));
}

TEST(EconomyRows, CountingConditionsAreNumberedWithinTheirType) {
  const questtypeConfigMgr conditions;
  EXPECT_EQ(RowText(conditions.Get(212300)),
            "212300|21|3|10|拥有老练冒险者10名|擁有老練冒險者10名|XXXXX");
  EXPECT_EQ(RowText(conditions.Get(305300)),
            "305300|29|981|150|累积收购岩块150个|累積收購岩塊150個|XXXXX");
}

TEST(EconomyRows, ReserveTables) {
  EXPECT_EQ(RowText(adConfigMgr().Get(2).Get(7)), "2|7|980007|1800|7200");

  const autodungeonsConfigMgr dungeons;
  EXPECT_EQ(dungeons.size(), 7u);
  EXPECT_EQ(dungeons.Get(7).heroLevel, 61);
  EXPECT_THAT(RowText(dungeons.Get(7)), EndsWith("|38|1~3|1~3|575~1150|173~345|138~276"));
}

}  // namespace
