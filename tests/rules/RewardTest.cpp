/*
 * Covers the ways a reward reaches the town: drop boxes, direct grants, equipment, the gashapon
 * and store purchases. Boxes turn chances into a list of rewards without granting them, newDropFun
 * grants one reward to the town or to a hero, and BuySuccess grants a store item by its
 * identifier. Tests that depend on luck fix the random source first, and tests of cards move the
 * fixture's clock. The later ones also write the town out and read it back, to show that purchases
 * last.
 */
#include <cstdint>
#include <string>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/ArchivedKeys.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Drops.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/ItemScore.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Services/GashaponHelper.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Services/PackGrant.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Random.h"
#include "tests/support/RulesTest.h"

namespace {

using Helper::newDropFun;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class RewardTest : public RulesTest {
 protected:
  // The highest id is taken as the latest arrival. The town must hold at least one hero, since
  // rbegin() of an empty container may not be dereferenced.
  Hero& Newest() { return *town.Entities().rbegin()->second; }

  // Searches the whole table by English name and folds the quality into the id. An unknown name
  // marks the test as failed and yields 0, so the test goes on to its end.
  static int EquipIdNamed(std::string_view name, int quality) {
    for (const auto& [id, item] : itemConfigMgr::Instance()) {
      if (item.nameEn == name) return MakeItemId(id, quality);
    }
    ADD_FAILURE() << "no item is called " << name;
    return 0;
  }

  EntityManager& town = EntityManager::Instance();
};

// The bonus is added in percentage points to each chance. With luck 0.445 and bonus 30 the chances
// are 45 % and 33 %, so only the first box opens. A bonus of -20 puts both below zero, and even a
// draw of 0 gives nothing.
TEST_F(RewardTest, ADropBoxRollsEachChanceWithTheBonus) {
  // Box 1001 opens treasure box 101 at 15 % and 102 at 3 %.
  const struct {
    double luck;
    int bonus;
    std::size_t drops;
  } cases[] = {{0.025, 0, 2}, {0.145, 0, 1}, {0.155, 0, 0}, {0.445, 30, 1}, {0.0, -20, 0}};
  for (const auto& [luck, bonus, count] : cases) {
    FixRandom(luck);
    DropList drops;
    boxDrop(1001, drops, bonus);
    EXPECT_THAT(drops, SizeIs(count)) << luck;
  }
}

TEST_F(RewardTest, ATreasureBoxIsOpenedOnceAndAnEmptyOneGivesNothing) {
  FixRandom(0.999);
  DropList drops;
  // The amount of 5 does not open the box five times. The next three calls try an unknown box, a
  // formula whose 4 becomes 1, and gold of amount 0, which adds nothing.
  trueBoxDrop({RewardKind::TreasureBox, 101, 5}, drops);
  trueBoxDrop({RewardKind::TreasureBox, 987654, 1}, drops);
  trueBoxDrop({RewardKind::Formula, 111101, 4}, drops);
  trueBoxDrop({RewardKind::Gold, 998, 0}, drops);
  EXPECT_THAT(drops, ElementsAre(Reward{RewardKind::Material, 501, 2},
                                 Reward{RewardKind::Formula, 111101, 1}));
}

// Guards against a special adventurer whose id is also a material's announcing that material.
TEST_F(RewardTest, OnlyAMaterialsFirstDropMakesItOrderable) {
  data.materialOrders.clear();
  DropList drops;
  for (int id : {103, 110}) trueBoxDrop({RewardKind::SpecialHero, id, 1}, drops);
  // Runes come as a material but are a currency, so they must not become orderable either.
  trueBoxDrop({RewardKind::Material, CurrencyId::Runes, 1}, drops);
  EXPECT_THAT(data.materialOrders, IsEmpty());

  trueBoxDrop({RewardKind::Material, 103, 1}, drops);
  EXPECT_THAT(data.tipNotices, ElementsAre(103));
  // Emptied so that a repeated announcement would show; the second drop must add none.
  data.tipNotices.clear();
  trueBoxDrop({RewardKind::Material, 103, 1}, drops);
  EXPECT_TRUE(data.materialOrders.contains(103));
  EXPECT_THAT(data.tipNotices, IsEmpty());
}

TEST_F(RewardTest, AFormulaStillDrawsItsCountOfOne) {
  int draws = 0;
  // Counts how many random numbers are drawn, while giving the same middle value each time.
  engine::Random::rules().setSource([&draws] {
    ++draws;
    return 0.5;
  });
  DropList drops;
  trueBoxDrop(111101, RewardKind::Formula, 2, 4, 100, drops);
  // The source holds a reference to the local counter, so it has to be removed before the test
  // returns.
  engine::Random::rules().setSource(nullptr);
  EXPECT_THAT(drops, ElementsAre(Reward{RewardKind::Formula, 111101, 1}));
  // Two draws are expected although the formula comes out as one. Skipping a draw would shift the
  // numbers that later drops take from the same source.
  EXPECT_EQ(draws, 2);
}

TEST_F(RewardTest, AnEmployedAdventurerFindsThingsForTheTown) {
  Hero& free = AddHero();
  Hero& employed = AddHero();
  employed.hireTimer = Hero::kHired;
  const int runes = data.runes;
  for (Hero* hero : {&free, &employed}) {
    newDropFun({RewardKind::Gold, CurrencyId::Gold, 50}, hero);
    newDropFun({RewardKind::Material, 101, 3}, hero);
    newDropFun({RewardKind::Material, CurrencyId::Runes, 1}, hero);
  }
  // The free hero keeps the 50 gold as its own coin, while the employed one's goes to the town.
  // Materials divide the same way between bag and townBag, but runes go to the town from both,
  // hence the 2 below.
  EXPECT_EQ(std::tuple(free.coin, employed.coin, data.gold), std::tuple(50, 0, 50));
  EXPECT_EQ(free.bag, (Hero::IntMap{{101, 3}}));
  EXPECT_EQ(employed.townBag, free.bag);
  EXPECT_EQ(data.runes - runes, 2);
}

TEST_F(RewardTest, ARandomFormulaIsLearnedAndReported) {
  // For a random formula the id is the level wanted, 20, and not a formula. The returned reward
  // names the formula that was drawn.
  const Reward given = newDropFun({RewardKind::RandomFormula, 20, 3});
  EXPECT_EQ(given.kind, RewardKind::Formula);
  EXPECT_EQ(formulaConfigMgr::Instance().Get(given.id).lv, 20);
  // Grants the same formula again; it must still be listed once.
  newDropFun(given);
  EXPECT_THAT(data.formulas, Contains(given.id).Times(1));
}

// Guards against a newcomer given a level fighting with the strength of level 1 until a reload,
// and against an unknown special adventurer coming in without a class.
TEST_F(RewardTest, ASpecialAdventurerComesOnceAndAsStrongAsItsLevel) {
  newDropFun({RewardKind::SpecialHero, 117, 1});  // no such adventurer
  // For a special adventurer the amount is the level. The second grant of the same one adds
  // nobody, so the count stays at 1.
  for (int twice = 0; twice < 2; ++twice) newDropFun({RewardKind::SpecialHero, 2, 30});
  ASSERT_EQ(town.GetCount(), 1);
  // A copy, because the hero is built again by the reload and only a saved value can be compared
  // with it.
  const HeroAttr attr = Newest().attr;
  SaveAndReload();
  EXPECT_EQ(Newest().level, 30);
  EXPECT_EQ(Newest().attr, attr);

  for (int twice = 0; twice < 2; ++twice) newDropFun({RewardKind::SpecialHero, 1001, 1});
  // Unlike adventurer 2, number 1001 joins both times, which makes three.
  EXPECT_EQ(town.GetCount(), 3);
  EXPECT_EQ(Newest().GetName(), "希望");
  EXPECT_EQ(Newest().equipment[0], 980651);
}

TEST_F(RewardTest, OnlyExistingSkinsCanBeOwned) {
  for (int skin : {-1, 3, 8, 40}) newDropFun({RewardKind::TownSkin, 1, skin});
  // Skins are bits by number: skin 3 sets bit 3, and bit 0 is there without having been granted.
  // The numbers -1, 8 and 40 must leave no trace.
  EXPECT_EQ(data.GetSkinData(), 0b1001);
}

TEST_F(RewardTest, EquipmentIsJudgedByTheWearersClass) {
  Hero& warrior = AddHero(HeroClass::kWarrior);
  const int helmet = EquipIdNamed("Light helmet", 1);
  const int knife = EquipIdNamed("Adventure knife", 1);
  EXPECT_FLOAT_EQ(Helper::BetterItem(warrior.classId, helmet), 7080);
  EXPECT_FLOAT_EQ(Helper::BetterItem(warrior.classId, helmet + 4), 18408);
  // A score of 0 means that the class has no use for the item.
  EXPECT_EQ(Helper::BetterItem(AddHero(HeroClass::kMage).classId, knife), 0);

  // With the slot empty even a score of 0 counts as better.
  EXPECT_TRUE(Helper::BetterItem(0.f, warrior.classId, warrior.equipment, ItemSlot::kWeapon));
  newDropFun({RewardKind::Equipment, knife, 1}, &warrior, true);
  // The knife now worn scores 1920 for a warrior. An equal score is not better, so equipment of
  // the same worth is not swapped; 1921 is.
  EXPECT_FALSE(Helper::BetterItem(1920.f, warrior.classId, warrior.equipment, ItemSlot::kWeapon));
  EXPECT_TRUE(Helper::BetterItem(1921.f, warrior.classId, warrior.equipment, ItemSlot::kWeapon));
}

TEST_F(RewardTest, APackIsGrantedByTheStoreAndFishCoinsAreAddedOnTheServer) {
  // Pack 10001 holds 240 diamonds, twice over when it is bought the first time.
  newDropFun({RewardKind::StorePack, 10001, 1});
  EXPECT_EQ(data.diamonds, 480);
  EXPECT_EQ(UserData::GetIntValue(SlotKey::PackCounter(10001), SlotKey::kAbsent), 1);
  // The diamonds were granted on the spot with no message to the server, whereas the fish coins
  // below leave a change waiting to be sent.
  EXPECT_FALSE(HttpHelper::Instance().IsCoinChangeWaiting(HttpHelper::kNoEvent));
  newDropFun({RewardKind::FishCoins, CurrencyId::FishCoins, 12});
  EXPECT_TRUE(HttpHelper::Instance().IsCoinChangeWaiting(HttpHelper::kNoEvent));
  EXPECT_THAT(errors, IsEmpty());

  // Without the services nothing is granted, and the loss is logged.
  RewardServices::Install(nullptr);
  newDropFun({RewardKind::StorePack, 10001, 1});
  EXPECT_EQ(data.diamonds, 480);
  EXPECT_THAT(errors, SizeIs(1));
}

TEST_F(RewardTest, TheGashaponGrantsExactlyWhatItShows) {
  GashaponHelper& gashapon = GashaponHelper::Instance();
  gashapon.DoGashaponing(200);
  int gold = 0;
  int heroes = 0;
  for (int i = 0; i < 200; ++i) {
    const Reward prize = gashapon.GetItem(i);
    if (prize.kind == RewardKind::Gold) gold += prize.amount;
    if (prize.kind == RewardKind::SpecialHero) ++heroes;
    if (prize.kind != RewardKind::Hero) continue;
    // Heroes join in the order of the prizes, so the id follows from the count: the first gets id
    // 2. Special adventurers take ids too and must be counted above, or the later lookups would
    // hit the wrong hero.
    const Hero& hero = *town.GetEntityFromID(++heroes + 1);
    // For a common hero the prize's id is the class and its amount is the index of the record with
    // the other traits.
    const peopleInfo& record = *gashapon.GetPeopleInfo(prize.amount);
    EXPECT_EQ(std::tuple(hero.classId, hero.quality, hero.gender, hero.exp),
              std::tuple(prize.id, record.quality, record.gender, record.exp));
  }
  EXPECT_EQ(data.gold, gold);
  EXPECT_EQ(town.GetCount(), heroes);
  EXPECT_THAT(errors, IsEmpty());

  // Index 200 is one past the last prize. Each bad index gives an empty result and logs one error,
  // which makes two.
  EXPECT_EQ(gashapon.GetItem(200), Reward{});
  EXPECT_EQ(gashapon.GetPeopleInfo(-2), nullptr);
  EXPECT_THAT(errors, SizeIs(2));
}

TEST_F(RewardTest, TheFiftiethDrawIsASpecialAdventurerAndARepeatIsVoid) {
  GashaponHelper& gashapon = GashaponHelper::Instance();
  // So high a draw does not win a special adventurer by chance, so the one at index 49 comes from
  // the guarantee, which then sets the counter back to 0.
  FixRandom(0.999);
  gashapon.DoGashaponing(50);
  EXPECT_EQ(gashapon.GetItem(48), (Reward{RewardKind::Material, 973, 10}));
  EXPECT_EQ(gashapon.GetItem(49).kind, RewardKind::SpecialHero);
  EXPECT_EQ(data.gashaponGuaranteeCounter, 0);

  FixRandom(0);
  std::vector<Reward> results;
  EXPECT_TRUE(gashapon.DoAlgo(results));
  // The same draw gives the same adventurer again, and the false result marks the repeat as void.
  EXPECT_FALSE(gashapon.DoAlgo(results));
  EXPECT_EQ(data.gashaponGuaranteeCounter, 1);
}

TEST_F(RewardTest, OnlyTheFirstDiamondPackIsDoubled) {
  const int runes = data.runes;
  testing::internal::CaptureStdout();
  // The first purchase of 10001 brings 480 diamonds and the second 240. An identifier that is not
  // a number is reported on standard output, which is why that is captured, and grants nothing.
  for (const char* pack : {"10001", "10001", "92003", "abc"}) Helper::BuySuccess(pack, false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "error identifier = abc\n");
  Reload();
  EXPECT_EQ(data.diamonds, 480 + 240);
  EXPECT_EQ(data.runes - runes, 45);
  EXPECT_EQ(UserData::GetIntValue("SJ10001", 0), 2);
}

TEST_F(RewardTest, TimedCardsAddUpAndTheLastingCardKeepsItsDate) {
  for (int twice = 0; twice < 2; ++twice, now += 100) {
    Helper::BuySuccess("30002", false);
    Helper::BuySuccess("32002", false);
  }
  // Thirty days are 2,592,000 seconds, and the second card is added to the end of the first. The
  // 100 seconds between the purchases make no difference. The lasting card keeps the time of its
  // first purchase.
  EXPECT_EQ(UserData::GetIntValue("VIP1", 0), kStartTime + 2 * 2592000);
  EXPECT_EQ(UserData::GetIntValue("VIP2", 0), kStartTime);
}

// An int stops at 2147483647, on 19 January 2038: a card's end held there lapsed within seconds of
// a purchase after it, and cut short one that ran across it. The 7-day card pays half as much
// again.
TEST_F(RewardTest, ASevenDayCardRunsSevenDaysBeforeAndAfterJanuary2038) {
  constexpr std::int64_t kWeek = 604800;
  // The times lie well before the limit, within a week of it so that the card runs across it, one
  // second past it, and at the start of 2100.
  for (const std::int64_t bought :
       {std::int64_t{kStartTime}, std::int64_t{2'147'000'000}, std::int64_t{2'147'480'000},
        std::int64_t{2'147'483'648}, std::int64_t{4'102'444'800}}) {
    // A new card is added to one still held, so the previous round's card has to go first.
    UserData::deleteValueForKey(SlotKey::kTimedCard);
    now = static_cast<double>(bought);
    Helper::BuySuccess("30001", false);
    EXPECT_EQ(UserData::GetStringValue(SlotKey::kTimedCard), std::to_string(bought + kWeek));
    // One second before the end the card still counts, and the check returns 61, which is 60 more
    // than the card has left.
    now += kWeek - 1;
    EXPECT_FLOAT_EQ(DataManager::CardFactor(), 1.5f) << bought;
    EXPECT_EQ(TownActions::CheckTimedCard(), 61.0) << bought;
    // Now 61 seconds past the end. The first check reports 0 and the next finds no card at all, so
    // the end is reported once.
    now += 62;
    EXPECT_FLOAT_EQ(DataManager::CardFactor(), 1.f) << bought;
    EXPECT_EQ(TownActions::CheckTimedCard(), 0.0) << bought;
    EXPECT_EQ(TownActions::CheckTimedCard(), std::nullopt) << bought;
  }
  // At the clock's far end the card ends at the last second that 64 bits hold.
  UserData::deleteValueForKey(SlotKey::kTimedCard);
  // This is 2^63, one more than a signed 64-bit integer can hold, so both the clock's value and
  // the week added to it must be capped and not wrapped round.
  now = 0x1p63;
  Helper::BuySuccess("30001", false);
  EXPECT_EQ(UserData::GetStringValue(SlotKey::kTimedCard), "9223372036854775807");
  EXPECT_FLOAT_EQ(DataManager::CardFactor(), 1.5f);
}

// Its archive after 2038 was taken for a damaged one, and read as ints it lost its cards and its
// time with the server.
TEST_F(RewardTest, ATownBackedUpAfterJanuary2038KeepsItsCardsAndItsTimeWithTheServer) {
  now = 4'102'444'800;
  Helper::BuySuccess("30002", false);
  Helper::BuySuccess("32002", false);
  Helper::SetTimeData("lastServerTime", 0, 4'102'444'000);
  data.Save();
  const std::string archive = SlotArchive::Make();
  ASSERT_TRUE(SlotArchive::IsValid(archive));
  ASSERT_TRUE(SlotSummary::OfArchive(archive).has_value());
  EXPECT_TRUE(SlotSummary::OfArchive(archive)->hasLastingCard);
  // With the town's keys gone, the values read below can only have come from the archive.
  SlotKey::DeleteTownKeys();
  ASSERT_TRUE(SlotArchive::Restore(archive));
  EXPECT_EQ(UserData::GetStringValue("VIP1"), "4105036800");
  EXPECT_EQ(UserData::GetStringValue("VIP2"), "4102444800");
  EXPECT_EQ(UserData::GetStringValue("lastServerTime"), "4102444000");
  EXPECT_EQ(UserData::GetIntValue("SJ32002", 0), 1);
  EXPECT_TRUE(SlotSummary::OfSlot(0).hasLastingCard);
  // The factors of the two cards multiply, giving 1.8.
  EXPECT_FLOAT_EQ(DataManager::CardFactor(), 1.5f * 1.2f);
}

TEST_F(RewardTest, CardsBoughtInARestoredTownTakeEffect) {
  data.Save();
  // Archives the town and loads it straight back, so the cards are bought on data that has been
  // through a restore.
  ASSERT_TRUE(SlotKey::LoadArchive(SlotKey::MakeArchive()));
  Helper::BuySuccess("30002", false);
  Helper::BuySuccess("32002", false);
  EXPECT_FLOAT_EQ(DataManager::CardFactor(), 1.5f * 1.2f);
}

}  // namespace
