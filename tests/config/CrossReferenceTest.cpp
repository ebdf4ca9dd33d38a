// Every id that one table holds of another must lead to a row.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Config/Tables.h"

namespace {

using Ids = std::set<int>;

// Splits a list at its tildes, so "12~34" gives 12 and 34. An empty list gives no ids, because the
// first getline already fails, and a loop over it then checks nothing. A piece that does not start
// with a number makes std::stoi throw, which fails the calling test.
std::vector<int> ListedIds(const std::string& list) {
  std::vector<int> ids;
  std::istringstream stream(list);
  for (std::string id; std::getline(stream, id, '~');) ids.push_back(std::stoi(id));
  return ids;
}

// Runs `check` on every row of a table, so that a failure names the row.
template <class Manager, class Check>
void CheckRows(Check check) {
  for (const auto& [key, entry] : Manager::Instance()) {
    SCOPED_TRACE(key);
    // A table with one key yields its records here, while a table with two yields groups that need
    // a second loop. The choice must be made at compile time, since a check that takes a record
    // would not compile for a group.
    if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, typename Manager::Record>) {
      check(entry);
    } else {
      for (const auto& [innerKey, row] : entry) {
        SCOPED_TRACE(innerKey);
        check(row);
      }
    }
  }
}

// For a table with two keys this looks up the outer key alone, so a region passes whichever floors
// it has.
template <class Manager>
bool Has(int key) {
  return Manager::Instance().Find(key) != nullptr;
}

// The keys come in the order in which the table is walked. The callers compare them with a sorted
// list, so they count on ascending order.
template <class Manager>
std::vector<int> Keys() {
  std::vector<int> keys;
  for (const auto& [key, row] : Manager::Instance()) keys.push_back(key);
  return keys;
}

// For columns in which 0 stands for none.
template <class Manager>
bool HasOrNone(int key) {
  return key == 0 || Has<Manager>(key);
}

// For references that give the inner key without its group. The groups are tried in turn until one
// holds the key.
template <class Manager>
bool HasInAnyGroup(int innerKey) {
  for (const auto& group : Manager::Instance()) {
    if (group.second.Find(innerKey)) return true;
  }
  return false;
}

bool HasMaterial(int id) {
  return HasInAnyGroup<materialConfigMgr>(id);
}

// The level is part of the key, so a building that exists still fails at a level it has no row
// for.
bool HasBuilding(int id, int level) {
  return buildingConfigMgr::Instance().Find(id, level);
}

template <class Costs>
void ExpectMaterials(const Costs& costs) {
  for (const ItemCount& cost : costs) EXPECT_TRUE(cost.id == 0 || HasMaterial(cost.id)) << cost.id;
}

// An empty list is refused first, since the loop below would pass it without checking anything.
void ExpectSkills(const std::string& codes) {
  EXPECT_FALSE(codes.empty());
  for (int code : ListedIds(codes)) {
    // The last digit of a code is the level and the rest is the skill's key: 1013 looks up skill
    // 1010 at level 3.
    EXPECT_TRUE(skillConfigMgr::Instance().Find(code - code % 10, code % 10)) << code;
  }
}

// A random formula is named by level and quality, not by id, so one match is enough. Formulas of a
// type other than 1 do not count, even when both numbers fit.
bool CanDrawFormula(int level, int quality) {
  for (const auto& [id, formula] : formulaConfigMgr::Instance()) {
    if (formula.type == 1 && formula.lv == level && formula.quality == quality) return true;
  }
  return false;
}

// Finds the table that a reward's id points into from its kind. An id of 0 is an empty slot and
// passes for every kind.
bool Resolves(const Reward& reward) {
  if (reward.id == 0) return true;
  switch (reward.kind) {
    // An equipment id carries its quality as a last digit that the item table's key lacks: 1013 is
    // row 101 at quality 3.
    case RewardKind::Equipment: return Has<itemConfigMgr>(reward.id / 10);
    case RewardKind::Material: return HasMaterial(reward.id);
    case RewardKind::Formula: return Has<formulaConfigMgr>(reward.id);
    // Here the id holds a level and the amount holds a quality, so callers must pass a real amount
    // even where they only care about the id.
    case RewardKind::RandomFormula: return CanDrawFormula(reward.id, reward.amount);
    case RewardKind::TreasureBox: return Has<truesureboxConfigMgr>(reward.id);
    case RewardKind::SpecialHero: return Has<spheroConfigMgr>(reward.id);
    case RewardKind::StorePack: return Has<tokenshopConfigMgr>(reward.id);
    case RewardKind::Hero: return Has<heroConfigMgr>(reward.id);
    // Ids of the remaining kinds are not looked up. A new kind that names a row passes unchecked
    // until it gets a case above.
    default: return true;
  }
}

template <class Rewards>
void ExpectRewards(const Rewards& rewards) {
  for (const Reward& reward : rewards) EXPECT_TRUE(Resolves(reward)) << reward.id;
}

TEST(CrossReference, TownAndCrafting) {
  CheckRows<buildingConfigMgr>([](const buildingConfig& row) {
    ExpectMaterials(row.Materials());
    EXPECT_TRUE(row.needBuildingId == 0 || HasBuilding(row.needBuildingId, row.needBuildingLevel));
    // Each level needs the one below it, down to 1, so a building's levels have no gap: a row for
    // level 4 needs one for level 3, and so on.
    EXPECT_TRUE(row.level == 1 || HasBuilding(row.id, row.level - 1));
  });
  CheckRows<townclassConfigMgr>([](const townclassConfig& row) {
    constexpr int kOpensBuilding = 1;
    for (int quest : row.Quests()) EXPECT_TRUE(HasOrNone<questtypeConfigMgr>(quest)) << quest;
    for (const auto& effect : row.Effects()) {
      // The value is a building's id for this one kind of effect; for the others it is not looked
      // up.
      EXPECT_TRUE(effect.kind != kOpensBuilding || HasBuilding(effect.value, 1));
    }
    EXPECT_TRUE(Has<signConfigMgr>(row.id));
  });
  CheckRows<materialConfigMgr>([](const materialConfig& row) {
    for (int region : ListedIds(row.dropAreas)) EXPECT_TRUE(Has<timefoundConfigMgr>(region));
  });
  CheckRows<workshopConfigMgr>(
      [](const workshopConfig& row) { EXPECT_TRUE(CanDrawFormula(row.formulaLevel, 3)); });

  Ids products;
  CheckRows<formulaConfigMgr>([&](const formulaConfig& row) {
    ExpectMaterials(row.Materials());
    // A formula's list may mix items and materials. The ids are kept in products for the item
    // check below, which has to run after this pass.
    for (int id : ListedIds(row.items)) {
      EXPECT_TRUE(Has<itemConfigMgr>(id) || HasMaterial(id)) << id;
      products.insert(id);
    }
  });
  Ids neverMade;
  CheckRows<itemConfigMgr>([&](const itemConfig& row) {
    if (!products.contains(row.id)) neverMade.insert(row.id);
  });
  // The exact set fails both ways: when another item is left without a formula, and when one of
  // these two gains one.
  EXPECT_EQ(neverMade, (Ids{98065, 98066})) << "only the orphan's wooden toys have no formula";
}

TEST(CrossReference, Adventurers) {
  CheckRows<heroConfigMgr>([](const heroConfig& row) {
    ExpectSkills(row.skills);
    for (const auto& transfer : row.Transfers()) {
      // An unused transfer slot has class 0, and its building columns must not be looked up.
      if (transfer.classId == 0) continue;
      EXPECT_TRUE(Has<heroConfigMgr>(transfer.classId));
      EXPECT_TRUE(HasBuilding(transfer.buildingId, transfer.buildingLevel));
    }
  });
  CheckRows<spheroConfigMgr>([](const spheroConfig& row) {
    for (int talent : row.Gifts()) EXPECT_TRUE(Has<giftConfigMgr>(talent)) << talent;
    EXPECT_TRUE(Has<heroConfigMgr>(row.advancedClass));
    // An advanced class is its base class with one more digit: 21 and 22 both belong to 2.
    EXPECT_EQ(row.advancedClass / 10, row.baseClass);
  });
  CheckRows<giftConfigMgr>([](const giftConfig& row) {
    constexpr int kStartingBox = 19;
    for (const auto& effect : row.Effects()) {
      EXPECT_TRUE(effect.kind != kStartingBox || Has<boxConfigMgr>(static_cast<int>(effect.value)));
    }
  });
  CheckRows<qualityConfigMgr>([](const qualityConfig& row) { ExpectMaterials(row.Costs()); });
  CheckRows<skillConfigMgr>([](const skillConfig& row) {
    ExpectMaterials(row.ResearchMaterials());
    EXPECT_TRUE(HasOrNone<heroConfigMgr>(row.classId));
    EXPECT_TRUE(row.buildingId == 0 || HasBuilding(row.buildingId, row.researchBuildingLv));
    for (const auto& effect : row.Effects()) EXPECT_TRUE(HasOrNone<buffConfigMgr>(effect.buffId));
  });
}

// Each pass collects the ids it names, and the next pass strikes them off as it meets their rows,
// so the order of regions, armies, monsters and book entries matters. A failed erase is a row that
// nothing names; an id left at the end is a name without a row.
TEST(CrossReference, EveryMonsterCanBeMetAndEveryBookEntryOpened) {
  Ids armies, monsters, bookEntries;
  CheckRows<forceConfigMgr>([&](const forceConfig& row) {
    for (int army : row.Armies()) armies.insert(army);
    armies.insert(row.bossArmy);
    EXPECT_TRUE(HasOrNone<boxConfigMgr>(row.dropBox));
    for (int material : ListedIds(row.materials)) EXPECT_TRUE(HasMaterial(material)) << material;
  });
  CheckRows<armyConfigMgr>([&](const armyConfig& row) {
    // The set holds an army once however many floors name it, so its single row finds it exactly
    // once.
    EXPECT_TRUE(armies.erase(row.id)) << "fights on no floor";
    EXPECT_TRUE(Has<boxConfigMgr>(row.dropBoxId));
    for (int monster : row.Slots()) monsters.insert(monster);
  });
  CheckRows<monsterConfigMgr>([&](const monsterConfig& row) {
    EXPECT_TRUE(monsters.erase(row.id)) << "stands in no army";
    EXPECT_TRUE(Has<monsterConfigMgr>(row.modelId));
    ExpectSkills(row.skills);
    bookEntries.insert(row.bookId);
  });
  CheckRows<monstermenuConfigMgr>([&](const monstermenuConfig& row) {
    EXPECT_TRUE(bookEntries.erase(row.id)) << "opened by no monster";
    EXPECT_TRUE(Has<monsterConfigMgr>(row.id));
  });
  // Whatever is left was named but has no row; 0 is an empty column.
  EXPECT_EQ(armies, Ids{0});
  EXPECT_EQ(monsters, Ids{0});
  EXPECT_EQ(bookEntries, Ids{0});
}

TEST(CrossReference, MissionsAndExpeditions) {
  Ids rewardsWithoutRow;
  CheckRows<missonConfigMgr>([&](const missonConfig& row) {
    // Floor 1 is asked for by name, because a region could be present with no floor to fight on.
    EXPECT_TRUE(forceConfigMgr::Instance().Find(row.targetRegion, 1));
    EXPECT_TRUE(HasOrNone<forceConfigMgr>(row.unlockMap));
    EXPECT_TRUE(HasBuilding(row.buildingId, row.buildingLevel));
    EXPECT_TRUE(HasOrNone<missonConfigMgr>(row.prerequisiteId));
    EXPECT_LT(row.prerequisiteId, row.id) << "so that no chain can be a loop";
    for (const Reward& reward : row.Rewards()) {
      // Collected instead of failed at once, so that the known exceptions can be compared as a
      // whole below.
      if (!Resolves(reward)) rewardsWithoutRow.insert(reward.id);
    }
  });
  // Box 973 pays nothing, and the reward rules make adventurer 1001 by hand.
  EXPECT_EQ(rewardsWithoutRow, (Ids{973, 1001}));

  CheckRows<expeditionConfigMgr>([](const expeditionConfig& row) {
    // Two tables hold the same level, so a change to a mission's level must be made in the
    // expedition it unlocks as well.
    EXPECT_EQ(missonConfigMgr::Instance().Get(row.unlockMissionId).level, row.minLevel);
    for (const auto& tier : row.Tiers()) {
      EXPECT_TRUE(Has<boxConfigMgr>(tier.boxId) && Has<boxConfigMgr>(tier.bonusBoxId));
    }
  });
}

TEST(CrossReference, Boxes) {
  // The treasure boxes reserved for the formulas have no row, and only the box under the formula
  // of that book position names one.
  CheckRows<boxConfigMgr>([](const boxConfig& row) {
    for (const auto& entry : row.Entries()) {
      // The range stands for book positions 77 to 660, counted from 18080000. Box entry 18080077
      // must therefore sit under the formula whose index is 77.
      const bool reserved = entry.boxId >= 18080077 && entry.boxId <= 18080660;
      EXPECT_TRUE(reserved || HasOrNone<truesureboxConfigMgr>(entry.boxId)) << entry.boxId;
      if (!reserved) continue;
      // Giving a reserved id a treasure box row fails here, so new boxes need ids outside the
      // range.
      EXPECT_FALSE(Has<truesureboxConfigMgr>(entry.boxId)) << entry.boxId;
      EXPECT_EQ(formulaConfigMgr::Instance().Get(row.id).index, entry.boxId - 18080000);
    }
  });
  Ids prizesWithoutRow;
  CheckRows<truesureboxConfigMgr>([&](const truesureboxConfig& row) {
    for (const auto& entry : row.Entries()) {
      // The smallest amount stands in for the reward's amount, which Resolves reads as the quality
      // of a random formula.
      if (!Resolves({entry.kind, entry.id, entry.min})) prizesWithoutRow.insert(entry.id);
    }
  });
  // One material, three boxes and ten packs are named but not offered; they pay nothing.
  EXPECT_EQ(prizesWithoutRow, (Ids{970, 991, 992, 993, 20003, 20004, 20005, 20006, 20007, 20008,
                                   20009, 20010, 20011, 20012}));
  CheckRows<awardinfo_cmConfigMgr>(
      [](const awardinfo_cmConfig& row) { EXPECT_TRUE(Has<boxConfigMgr>(row.boxId)); });
}

TEST(CrossReference, RewardsAndStore) {
  CheckRows<signConfigMgr>([](const signConfig& row) { ExpectRewards(row.Rewards()); });
  CheckRows<tokenshopConfigMgr>([](const tokenshopConfig& row) { ExpectRewards(row.Rewards()); });
  CheckRows<cachaboxConfigMgr>([](const cachaboxConfig& row) {
    for (int id : ListedIds(row.candidateIds))
      EXPECT_TRUE(Resolves({row.rewardKind, id, row.amountMin})) << id;
  });
  CheckRows<achievementConfigMgr>([](const achievementConfig& row) {
    constexpr int kRecruitSpecial = 23;
    EXPECT_TRUE(Resolves({row.rewardKind, row.rewardId, row.rewardAmount}));
    // Achievements are grouped, and the prerequisite is an inner key, so any group may hold it
    // here.
    EXPECT_TRUE(row.prerequisite == 0 || HasInAnyGroup<achievementConfigMgr>(row.prerequisite));
    // For this quest type the target is a special adventurer and may not be 0. For the others it
    // is a material, or 0 for none.
    EXPECT_TRUE(row.questType == kRecruitSpecial ? Has<spheroConfigMgr>(row.target)
                                                 : row.target == 0 || HasMaterial(row.target));
  });
  CheckRows<npclvConfigMgr>([](const npclvConfig& row) {
    EXPECT_TRUE(Has<npcinfoConfigMgr>(row.npcId));
    for (const auto& buff : row.Buffs()) EXPECT_TRUE(HasOrNone<npcbufferConfigMgr>(buff.type));
  });
}

TEST(CrossReference, EveryStoryOpensAtALevelOfOneKeeper) {
  std::vector<int> opened;
  CheckRows<storyConfigMgr>([&](const storyConfig& row) {
    opened.push_back(row.storyId);
    EXPECT_TRUE(Has<npcinfoConfigMgr>(row.npcId));
    EXPECT_TRUE(npclvConfigMgr::Instance().Find(row.npcId, row.needLevel));
  });
  // A vector keeps duplicates where a set would hide them: a story opened by two rows appears
  // twice and no longer equals the table's keys.
  std::ranges::sort(opened);
  EXPECT_EQ(opened, Keys<npcstoryConfigMgr>());
}

TEST(CrossReference, EveryAdvisorLineBelongsToOneRule) {
  std::vector<int> listed;
  CheckRows<assistantConfigMgr>([&](const assistantConfig& row) {
    for (int line : ListedIds(row.words)) listed.push_back(line);
  });
  // Rules may list their lines in any order, so they are sorted before the comparison. A line
  // claimed by two rules stays in twice and fails.
  std::ranges::sort(listed);
  EXPECT_EQ(listed, Keys<assistantwordConfigMgr>());
}

TEST(CrossReference, EverySpeechLineButTheWinterOnesCanBeSaid) {
  Ids listed;
  CheckRows<wordConfigMgr>([&](const wordConfig& row) {
    // Compares two truths: a row has emojis exactly when its place is 0.
    EXPECT_EQ(row.emojis.empty(), row.place != 0);
    for (int line : ListedIds(row.lines)) listed.insert(line);
  });

  std::vector<int> spoken = Keys<wordtextConfigMgr>();
  std::erase_if(spoken, [](int id) {
    const bool tooltip = id <= 111;
    const bool winter = (id >= 12027 && id <= 12034) || id >= 99015;
    return tooltip || winter;
  });
  // Sets are compared, so several rows may share a line. A listed id without a text fails, as does
  // a text that no row lists.
  EXPECT_EQ(listed, Ids(spoken.begin(), spoken.end()));
}

}  // namespace
