// The rows of items, buildings, adventurers, skills, monsters and missions. Each test builds its
// own copy of a table. The totals are those of the rows the tables were first made with, so that a
// row added leaves them be.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "Classes/Config/Tables.h"
#include "tests/config/FirstRows.h"
#include "tests/config/RowTally.h"

namespace {

using testing::IsEmpty;
using testing::IsSubsetOf;

TEST(WorldRows, Counts) {
  // Every row the tables were first made with is there, whatever rows were added since.
  EXPECT_THAT(MissingRows(materialConfigMgr(), kFirstMaterials), IsEmpty());
  EXPECT_THAT(MissingRows(buildingConfigMgr(), KeysOf(kFirstBuildings)), IsEmpty());
  EXPECT_THAT(MissingRows(townclassConfigMgr(), kFirstTownClasses), IsEmpty());
  EXPECT_THAT(MissingRows(qualityConfigMgr(), kFirstQualities), IsEmpty());
  EXPECT_THAT(MissingRows(workshopConfigMgr(), kFirstWorkshopLevels), IsEmpty());
  EXPECT_THAT(MissingRows(heroConfigMgr(), kFirstHeroes), IsEmpty());
  EXPECT_THAT(MissingRows(nameConfigMgr(), kFirstNames), IsEmpty());
  EXPECT_THAT(MissingRows(npcinfoConfigMgr(), kFirstKeepers), IsEmpty());
  EXPECT_THAT(MissingRows(npcbufferConfigMgr(), kFirstKeeperWords), IsEmpty());
  EXPECT_THAT(MissingRows(armyConfigMgr(), kFirstArmies), IsEmpty());
  EXPECT_THAT(MissingRows(monstermenuConfigMgr(), kFirstMonsterPages), IsEmpty());
  EXPECT_THAT(MissingRows(expeditionConfigMgr(), kFirstExpeditions), IsEmpty());
  EXPECT_THAT(MissingRows(timefoundConfigMgr(), kFirstTimeFinds), IsEmpty());
  EXPECT_THAT(MissingRows(skillConfigMgr(), KeysOf(kFirstSkills)), IsEmpty());
  EXPECT_THAT(MissingRows(giftConfigMgr(), kFirstGifts), IsEmpty());
  EXPECT_THAT(MissingRows(spheroConfigMgr(), kFirstSpecialHeroes), IsEmpty());
  EXPECT_THAT(MissingRows(buffConfigMgr(), kFirstBuffs), IsEmpty());
  EXPECT_THAT(MissingRows(monsterConfigMgr(), kFirstMonsters), IsEmpty());
  EXPECT_THAT(MissingRows(eventConfigMgr(), kFirstEvents), IsEmpty());
  EXPECT_THAT(MissingRows(missonConfigMgr(), kFirstMissions), IsEmpty());
  // A building's levels, and a skill's, run from 1 without a gap, in a row added too.
  EXPECT_THAT(GroupsWithGaps(buildingConfigMgr()), IsEmpty());
  EXPECT_THAT(GroupsWithGaps(skillConfigMgr()), IsEmpty());

  auto items = RowsOf<itemConfigMgr>(kFirstItems);
  EXPECT_EQ(items.size(), std::size(kFirstItems));
  EXPECT_EQ(TallyRows(items, &itemConfig::slot),
            (Tally{{1, 83}, {2, 50}, {3, 50}, {4, 49}, {5, 38}, {6, 38}}));
  EXPECT_EQ(TallyRows(items, &itemConfig::kind), (Tally{{1, 22},
                                                        {2, 15},
                                                        {3, 14},
                                                        {4, 65},
                                                        {5, 36},
                                                        {6, 32},
                                                        {7, 12},
                                                        {8, 76},
                                                        {9, 16},
                                                        {10, 8},
                                                        {11, 6},
                                                        {98, 4},
                                                        {99, 2}}));
  // Every item's kind goes with its slot: a weapon, a piece of armour or a piece of jewellery.
  const std::set<int> weapons{99, 1, 2, 3, 9, 10, 11}, armour{98, 4, 5, 6, 7}, jewellery{8};
  itemConfigMgr().ForEachRow([&](const itemConfig& item) {
    const std::set<int>& kinds = item.slot == 1 ? weapons : item.slot <= 4 ? armour : jewellery;
    EXPECT_TRUE(item.slot >= 1 && item.slot <= 6 && kinds.contains(item.kind)) << item.id;
  });

  // The first rows keep their shares of each kind.
  EXPECT_EQ(TallyRows(RowsOf<giftConfigMgr>(kFirstGifts), &giftConfig::level),
            (Tally{{0, 70}, {1, 17}, {2, 17}, {3, 17}}));
  EXPECT_EQ(TallyRows(RowsOf<spheroConfigMgr>(kFirstSpecialHeroes), &spheroConfig::quality),
            (Tally{{3, 17}, {4, 16}}));
  EXPECT_EQ(TallyRows(RowsOf<skillConfigMgr>(KeysOf(kFirstSkills)), &skillConfig::effectType1),
            (Tally{{0, 56}, {1, 131}, {2, 76}, {3, 28}}));
  EXPECT_EQ(
      TallyRows(RowsOf<buffConfigMgr>(kFirstBuffs), &buffConfig::effectKind),
      (Tally{{1, 30}, {2, 31}, {3, 32}, {4, 18}, {5, 2}, {6, 1}, {7, 1}, {8, 9}, {9, 7}, {10, 5}}));
  EXPECT_EQ(TallyRows(RowsOf<monsterConfigMgr>(kFirstMonsters), &monsterConfig::grade),
            (Tally{{1, 32}, {2, 23}, {3, 63}, {4, 10}, {5, 3}}));
  EXPECT_EQ(TallyRows(RowsOf<eventConfigMgr>(kFirstEvents), &eventConfig::reward1Kind),
            (Tally{{0, 18}, {1, 26}, {2, 27}, {4, 7}}));
  auto missions = RowsOf<missonConfigMgr>(kFirstMissions);
  EXPECT_EQ(TallyRows(missions, &missonConfig::kind), (Tally{{1, 14}, {2, 270}, {3, 7}, {5, 12}}));
  EXPECT_EQ(TallyRows(missions, &missonConfig::isOnce), (Tally{{0, 127}, {1, 176}}));

  // And every row, one added too, takes a value that the game reads: a gift's level, a special
  // adventurer's quality, a skill's effect (none, physical, magic, healing), a buff's kind, a
  // monster's grade (each has its factor) and whether a mission is done once.
  const std::set<int> qualities = ValuesOf<qualityConfigMgr>(&qualityConfig::id);
  EXPECT_THAT(ValuesOf<giftConfigMgr>(&giftConfig::level), IsSubsetOf({0, 1, 2, 3}));
  EXPECT_THAT(ValuesOf<spheroConfigMgr>(&spheroConfig::quality), IsSubsetOf(qualities));
  EXPECT_THAT(ValuesOf<skillConfigMgr>(&skillConfig::effectType1), IsSubsetOf({0, 1, 2, 3}));
  EXPECT_THAT(ValuesOf<skillConfigMgr>(&skillConfig::effectType2), IsSubsetOf({0, 1, 2, 3}));
  // BuffKind's ten kinds, from kAttack to kStunned.
  EXPECT_THAT(ValuesOf<buffConfigMgr>(&buffConfig::effectKind),
              IsSubsetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_THAT(ValuesOf<monsterConfigMgr>(&monsterConfig::grade), IsSubsetOf({1, 2, 3, 4, 5}));
  EXPECT_THAT(ValuesOf<missonConfigMgr>(&missonConfig::isOnce), IsSubsetOf({0, 1}));
}

TEST(WorldRows, ItemSamples) {
  const itemConfigMgr items;
  const auto trade = [&](int id) {
    const itemConfig& item = items.Get(id);
    return std::tuple<int, int, int, int, int>(item.price, item.price2, item.scrapValue, item.power,
                                               item.weaponLook);
  };
  EXPECT_EQ(trade(99910), std::tuple(435, 348, 87, 20, 1));
  EXPECT_EQ(trade(98065), std::tuple(1, 1, 1, 1, 1));
  EXPECT_EQ(trade(13150), std::tuple(36606, 29285, 7321, 800, 5));
  EXPECT_EQ(trade(400306), std::tuple(8149, 6519, 1630, 200, 0));
  EXPECT_EQ(trade(11160), std::tuple(29502, 23602, 5900, 1600, 6));
  EXPECT_EQ(trade(12170), std::tuple(73230, 58584, 21969, 3200, 5));

  const itemConfig& circlet = items.Get(21130);
  EXPECT_EQ(std::tuple(circlet.magicAttack, circlet.defence, circlet.magicDefence, circlet.hp),
            std::tuple(19.8f, 29.7f, 59.4f, 36.f));
  EXPECT_EQ(items.Get(31063).defence, -36);
  EXPECT_EQ(items.Get(12173).classes, "41~42~105");
  EXPECT_EQ(items.Get(32064).nameHans, "圣物之遗 ");
}

TEST(WorldRows, AnItemsPriceMostlyFollowsTheCostOfMakingIt) {
  std::map<int, int> orderPrices;
  materialConfigMgr().ForEachRow([&](const auto& row) { orderPrices[row.id] = row.orderPrice; });
  const auto items = RowsOf<itemConfigMgr>(kFirstItems);
  std::set<int> pricedByCost;
  for (const auto& [id, formula] : formulaConfigMgr()) {
    int cost = formula.coin;
    for (const ItemCount& material : formula.Materials()) {
      cost += material.count * orderPrices[material.id];
    }
    const itemConfig* item = items.Find(id / 10);
    if (item && item->price == std::lround(cost * 3.0 / (id % 10 + 1))) {
      pricedByCost.insert(id / 10);
    }
  }
  EXPECT_EQ(pricedByCost.size(), 241u);  // the other 67 of the first items are priced by hand
}

TEST(WorldRows, BuildingSamples) {
  const buildingConfigMgr buildings;
  const buildingConfig& townHall = buildings.Get(1, 8);
  EXPECT_EQ(std::tuple(townHall.needWorldLevel, townHall.gold, townHall.buildTime),
            std::tuple(70, 2600000, 437400));
  EXPECT_EQ(townHall.Materials(), (std::array<ItemCount, 3>{{{981, 800}, {982, 480}, {983, 400}}}));

  // The workshop stops a level early, and costs what the others cost a level later.
  EXPECT_EQ(buildings.Get(8).size(), 7u);
  EXPECT_EQ(buildings.Get(8, 7).needBuildingLevel, 8);
  EXPECT_EQ(buildings.Get(8, 7).Materials(), buildings.Get(5, 8).Materials());
  EXPECT_TRUE(buildings.Get(4, 8).descHans.ends_with("105个房间。"));
}

// Saves and hiring find an adventurer's row by its name.
TEST(WorldRows, NamesAreDistinct) {
  using Part = std::string nameConfig::*;
  struct Columns {
    Part first, second0, second1;
    std::string spheroConfig::*special;
  };
  using N = nameConfig;
  const Columns languages[] = {
      {&N::firstPartHans, &N::secondPart0Hans, &N::secondPart1Hans, &spheroConfig::nameHans},
      {&N::firstPartHant, &N::secondPart0Hant, &N::secondPart1Hant, &spheroConfig::nameHant},
      {&N::firstPartEn, &N::secondPart0En, &N::secondPart1En, &spheroConfig::nameEn}};
  for (const Columns& columns : languages) {
    std::set<std::string> gender0, gender1, specials;
    for (const auto& [id, row] : nameConfigMgr()) {
      gender0.insert(row.*columns.first + "·" + row.*columns.second0);
      gender1.insert(row.*columns.first + "·" + row.*columns.second1);
    }
    EXPECT_EQ(gender0.size(), 198u);
    EXPECT_EQ(gender1.size(), 196u);  // rows 7 and 75 agree, and so do 61 and 72
    for (const auto& [id, row] : spheroConfigMgr()) {
      const std::string& name = row.*columns.special;
      EXPECT_TRUE(specials.insert(name).second) << name;
      EXPECT_FALSE(gender0.contains(name) || gender1.contains(name)) << name;
    }
  }
}

TEST(WorldRows, SkillSamples) {
  const skillConfigMgr skills;
  const skillConfig& iceArrow = skills.Get(320, 1);
  EXPECT_EQ(std::tuple(iceArrow.baseAttr1, iceArrow.amountRate1, iceArrow.buffId1, iceArrow.buffId2,
                       iceArrow.buffChance2, iceArrow.cooldown),
            std::tuple(3, 1.05f, 2, 13, 50, 3));
  EXPECT_EQ(skills.Get(4120, 2).learnHeroLv, 47);
  EXPECT_EQ(skills.Get(4220, 2).learnHeroLv, 55);
  EXPECT_EQ(skills.Get(220, 6).descZhHans,
            "蓄力攻击造成100%物理伤害，且在接下来的两回合中，提升自身50%物理攻击力，冷却3回合。");
  EXPECT_TRUE(skills.Get(5200, 3).descEn.starts_with(
      "A precision attack causes60% physical damage and 120% magic damage, and there is 50%"));
}

TEST(WorldRows, MonsterAndArmySamples) {
  const monsterConfigMgr monsters;
  const auto attributes = [&](int id) {
    const monsterConfig& row = monsters.Get(id);
    return std::tuple(row.attack, row.magicAttack, row.defence, row.magicDefence, row.hp,
                      row.restoration);
  };
  EXPECT_EQ(attributes(1001), std::tuple(6, 5, 1, 1, 217, 65));
  EXPECT_EQ(attributes(3005), std::tuple(1235, 926, 201, 151, 9494, 2848));
  EXPECT_EQ(attributes(20432), std::tuple(1432, 1074, 800, -500, 13810, 4143));
  EXPECT_EQ(attributes(70061), std::tuple(5647, 5647, 2212, 1991, 200000, 60000));
  EXPECT_EQ(attributes(30511), attributes(203008));  // the same level and grade

  const armyConfigMgr armies;
  const armyConfig& queen = armies.Get(6006);
  EXPECT_EQ(queen.Slots(), (std::array{0, 6006, 0, 6003, 0, 6003, 0, 6004, 0}));
  EXPECT_EQ(std::tuple(queen.exp, queen.coins, queen.dropBoxId, queen.reputation),
            std::tuple(520, "77~164", 6002, 50));
}

// The book keeps one entry at each place, so a monster under a place already taken would be missing
// from it, and every config test would pass with the book a page short.
TEST(WorldRows, EveryMonsterHasABookPlaceOfItsOwn) {
  std::map<int, const monsterConfig*> places;
  for (const auto& [id, row] : monsterConfigMgr::Instance()) {
    EXPECT_GE(row.bookOrder, 1) << "monster " << id << " (" << row.nameEn << ")";
    const auto [taken, added] = places.emplace(row.bookOrder, &row);
    EXPECT_TRUE(added) << "book place " << row.bookOrder << " is taken by monster "
                       << taken->second->id << " (" << taken->second->nameEn << ") and monster "
                       << id << " (" << row.nameEn << ")";
  }
}

// A kind of monster added since the first rows is its army of the same id, of it alone, and its
// book entry, all under one name and level; the first rows name some groups apart from their
// monsters, and stay as they were made.
TEST(WorldRows, AnAddedMonsterKindsRowsAgree) {
  const armyConfigMgr& armies = armyConfigMgr::Instance();
  const monstermenuConfigMgr& book = monstermenuConfigMgr::Instance();
  const auto names = [](const auto& row) {
    return std::tuple(row.nameHans, row.nameHant, row.nameEn);
  };
  for (const auto& [id, monster] : monsterConfigMgr::Instance()) {
    if (std::ranges::find(kFirstMonsters, id) != kFirstMonsters.end()) continue;
    SCOPED_TRACE("monster " + std::to_string(id) + " (" + monster.nameEn + ")");
    const armyConfig* army = armies.Find(id);
    ASSERT_NE(army, nullptr) << "has no army of its id";
    EXPECT_EQ(names(*army), names(monster)) << "its army's names";
    EXPECT_EQ(army->level, monster.level) << "its army's level";
    for (int slot : army->Slots())
      EXPECT_TRUE(slot == 0 || slot == id) << "its army holds " << slot;
    if (monster.bookId == 0) continue;
    const monstermenuConfig* entry = book.Find(monster.bookId);
    ASSERT_NE(entry, nullptr) << "its book entry " << monster.bookId << " has no row";
    EXPECT_EQ(names(*entry), names(monster)) << "its book entry's names";
  }
}

// whose strength is retuned must have all three redone.
TEST(WorldRows, MonstersDeriveMagicAndRestorationFromTheirOtherAttributes) {
  const auto nearest = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
  // Treants, slimes, chompers and the fallen adventurers resist magic in their own way.
  const std::map<int, int> ownMagicDefence{
      {20321, -200}, {20411, -300}, {20432, -500}, {20530, -500}, {20531, -500}, {30260, -20},
      {30330, -200}, {30331, -300}, {20341, -30},  {20342, -30},  {50101, 0},    {50102, 0}};
  for (const auto& [id, row] : monsterConfigMgr()) {
    SCOPED_TRACE(id);
    const bool dragonRift = (id > 7000 && id < 8000) || id == 70061;
    EXPECT_EQ(row.magicAttack, dragonRift ? row.attack : nearest(0.75 * row.attack));
    EXPECT_EQ(row.restoration, nearest(0.3 * row.hp));
    const auto own = ownMagicDefence.find(id);
    EXPECT_EQ(row.magicDefence, own != ownMagicDefence.end()
                                    ? own->second
                                    : nearest((dragonRift ? 0.9 : 0.75) * row.defence));
  }
}

TEST(WorldRows, MissionSamples) {
  const missonConfigMgr missions;
  const missonConfig& first = missions.Get(1011);
  EXPECT_EQ(std::tuple(first.prerequisiteId, first.targetRegion, first.mapX, first.mapY),
            std::tuple(0, 101, 544.4f, 561.1f));
  EXPECT_EQ(std::tuple(first.worldExp, first.heroExp, first.reputation), std::tuple(76, 230, 7));
  EXPECT_EQ(first.Rewards()[0], (Reward{RewardKind::Gold, CurrencyId::Gold, 5000}));
  EXPECT_EQ(missions.Get(650312).Rewards()[0], (Reward{RewardKind::Formula, 5003013, 1}));
  EXPECT_EQ(missions.Get(650313).Rewards()[0], (Reward{RewardKind::TreasureBox, 650030, 1}));

  std::set<std::pair<float, float>> pins;
  int rewardCount = 0;
  for (const auto& [id, mission] : missions) {
    pins.emplace(mission.mapX, mission.mapY);
    for (const Reward& reward : mission.Rewards()) rewardCount += reward.kind != RewardKind::None;
  }
  EXPECT_EQ(pins.size(), 145u);
  EXPECT_EQ(rewardCount, 419);
}

TEST(WorldRows, WhatThePlayerCanInspectIsDescribedInEveryLanguage) {
  const auto expectDescribed = [](const auto& row) {
    EXPECT_FALSE(row.descHans.empty() || row.descHant.empty() || row.descEn.empty()) << row.id;
  };
  itemConfigMgr().ForEachRow(expectDescribed);
  materialConfigMgr().ForEachRow(expectDescribed);
  buildingConfigMgr().ForEachRow(expectDescribed);
  giftConfigMgr().ForEachRow(expectDescribed);
  monstermenuConfigMgr().ForEachRow(expectDescribed);
  missonConfigMgr().ForEachRow([&](const missonConfig& row) {
    expectDescribed(row);
    EXPECT_FALSE(row.talk1Hans.empty() || row.talk1Hant.empty() || row.talk1En.empty()) << row.id;
  });
}

}  // namespace
