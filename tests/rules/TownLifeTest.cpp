/*
 * Checks the rules of town life: trade, lodging, death, training, teams, missions, recalls,
 * following and departures. A typical test puts adventurers straight into a state, ticks the loop
 * until a later state is reached, and compares purses, shelves, logs and the recorded screen with
 * worked-out numbers. Heroes, shelves, battles and logs live in shared objects, so one
 * adventurer's deed can change what the next one finds, and the order of the steps within a test
 * matters.
 */
#include <fmt/format.h>

#include "Classes/Battle/BattleManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/Shelves.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/HeroRoster.h"
#include "Classes/FSM/TeamRecall.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Random.h"
#include "tests/rules/TownFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Visit::Become;

namespace {

// Must equal the gold that founding the town gives, since the tests write the expected treasury as
// this sum plus the income.
constexpr int kStartingGold = 50'000;
constexpr int kKnife = 999101;
constexpr int kFineKnife = 999103;

class TownLife : public TownFixture {
 protected:
  // Reduces each record to the number it begins with: "29|c1&h30|p1" becomes 29.
  std::vector<int> Lines(int log) {
    std::vector<int> lines;
    for (const std::string& record : data.logs[log]) lines.push_back(Helper::ToInt(record));
    return lines;
  }

  // The plaza is entered within the call, so whether the hero joined a team or leads a new one can
  // be read from the result at once.
  Hero& OnThePlaza(int level, int classId = HeroClass::kAdventurer) {
    Hero& hero = Adventurer(level, 0, classId);
    Become<InPlaza>(&hero);
    return hero;
  }

  // Fills the slots of team 0 in the given order and marks each hero as the player's. Both are set
  // together, as the slot alone leaves hireTimer unchanged; slots past the list keep what they
  // held.
  void ManFirstTeam(const std::vector<Hero*>& heroes) {
    for (std::size_t slot = 0; slot < heroes.size(); ++slot) {
      data.TeamSlots(0)[slot] = heroes[slot]->ID();
      heroes[slot]->hireTimer = Hero::kInPlayerTeam;
    }
  }
};

TEST_F(TownLife, AnOrderIsFilledAndTheTownsLootHandedIn) {
  data.materialOrders[101] = {10, 10};
  Hero& hero = Adventurer();
  hero.bag[101] = 25;
  hero.townBag = {{201, 3}, {999, 4}};
  RunUntilIn<OutAssociation>(hero);

  // The order for 10 pays 200, which is 20 apiece. All 25 leave the bag, yet the other 15 add
  // nothing to the purse.
  EXPECT_EQ(hero.coin, 200);
  EXPECT_EQ(hero.bag[101], 0);
  EXPECT_EQ(data.materialOrders[101], MaterialOrder{});
  // The four pieces of 999 become diamonds, 500 + 4 = 504, and so leave no stock in the warehouse.
  EXPECT_EQ(std::tuple(data.worldBag[101], data.worldBag[201], data.worldBag[999], data.diamonds),
            std::tuple(60, 53, 0, 504));
  EXPECT_THAT(data.logs[BuildingId::kAssociation], ElementsAre("04|c1&h30|10|m101|200"));
}

TEST_F(TownLife, ABetterWeaponIsBoughtAndTheOldOneConsigned) {
  const ShelfItem listed = Shelf::AddShelfItem(kTownSeller, kFineKnife, 350);
  Hero& hero = Adventurer(1, 1000);
  hero.UpdateEquipment(0, kKnife);
  Become<InWeaponsShop>(&hero);
  RunUntilIn<PersonWalk>(hero);

  // The town's own goods bring it the full price: 1000 - 350 = 650 stays with the buyer and 350
  // goes to the treasury.
  EXPECT_FALSE(listed->IsOnSale());
  EXPECT_EQ(hero.equipment[0], kFineKnife);
  EXPECT_EQ(hero.coin, 650);
  EXPECT_EQ(data.gold, kStartingGold + 350);
  EXPECT_THAT(view.coins, ElementsAre(BuildingId::kWeaponShop));
  EXPECT_THAT(data.logs[BuildingId::kWeaponShop],
              ElementsAre("12|i99910|c1&h30|350", "11|c1&h30|350|i99910", "14|c1&h30|i99910"));
  // The size has to be asserted first, because the next lines read element 0.
  ASSERT_EQ(data.shelves[hero.ID()].size(), 1u);
  EXPECT_EQ(data.shelves[hero.ID()][0]->itemId, kKnife);
  // The asking price of a consigned piece is drawn, so the check allows half of 435 either way,
  // from 217 to 653.
  EXPECT_NEAR(data.shelves[hero.ID()][0]->price, 435, 218);
}

TEST_F(TownLife, ABuyerTakesTheBestValueAmongWhatSuitsIt) {
  Hero& hero = Adventurer(1, 1000);
  hero.UpdateEquipment(0, kKnife);
  Shelf::AddShelfItem(kTownSeller, kKnife, 1);     // No better than its own.
  Shelf::AddShelfItem(kTownSeller, 111105, 1);     // For warriors of level 10.
  Shelf::AddShelfItem(kTownSeller, 999205, 1);     // Another shop's.
  Shelf::AddShelfItem(hero.ID(), 999105, 1);       // Its own consignment.
  Shelf::AddShelfItem(kTownSeller, 999105, 1001);  // Too dear.
  Shelf::AddShelfItem(kTownSeller, 999104, 900);   // Stronger, but poor value.
  Shelf::AddShelfItem(kTownSeller, 999102, 100);
  // Of the seven offers only 999104 and 999102 pass every condition. Both fit the purse, so the
  // gain for the money decides and the piece at 100 wins.
  ShopTrade::Buy(kWeaponsShop, &hero);
  EXPECT_THAT(hero.equipment, ElementsAre(testing::Pair(0, 999102)));
  EXPECT_EQ(hero.coin, 900);
}

TEST_F(TownLife, OfEqualOffersTheBuyerTakesTheOneThatTheShelvesListFirst) {
  // The order of creation matters: the first adventurer gets the lower ID, and its shelf comes
  // before the second's.
  Hero &first = Adventurer(), &second = Adventurer(), &buyer = Adventurer(1, 1000);
  buyer.UpdateEquipment(0, kKnife);
  // Listed by the later adventurer first, and then twice by the earlier one, while others look.
  const ShelfItem later = Shelf::AddShelfItem(second.ID(), 999102, 100);
  // This shopper has no coin and buys nothing, but its look at the shelves comes between two
  // listings, so goods added after a search must be found too.
  ShopTrade::Buy(kWeaponsShop, &first);
  const ShelfItem earlier = Shelf::AddShelfItem(first.ID(), 999102, 100);
  const ShelfItem again = Shelf::AddShelfItem(first.ID(), 999102, 100);
  ShopTrade::Buy(kWeaponsShop, &buyer);
  // Time of listing does not break the tie. The seller's shelf comes first and then the place on
  // it, so the piece listed second in time is the one sold.
  EXPECT_FALSE(earlier->IsOnSale());
  EXPECT_TRUE(again->IsOnSale());
  EXPECT_TRUE(later->IsOnSale());
}

TEST_F(TownLife, WhatHasLeftTheShelvesIsNotBought) {
  Hero &poor = Adventurer(1, 0), &buyer = Adventurer(1, 1000);
  for (Hero* hero : {&poor, &buyer}) hero->UpdateEquipment(0, kKnife);
  const ShelfItem withdrawn = Shelf::AddShelfItem(kTownSeller, 999102, 100);
  // The penniless shopper searches while the piece is still on sale; a result kept from that
  // search must not outlive the withdrawal.
  ShopTrade::Buy(kWeaponsShop, &poor);
  Shelf::DelSalingItem(withdrawn);
  ShopTrade::Buy(kWeaponsShop, &buyer);
  EXPECT_EQ(buyer.coin, 1000);

  // As when a save is loaded: the shelves are made anew.
  data.shelves[kTownSeller] = {std::make_shared<shopItemInfo>(
      shopItemInfo{kTownSeller, 999103, engine::Clock::seconds(), 100})};
  // The shelf was replaced by plain assignment, without a call to Shelf, and the purchase must
  // still see the new record.
  ShopTrade::Buy(kWeaponsShop, &buyer);
  EXPECT_EQ(buyer.equipment[0], 999103);
}

// A sold record stays on its shelf until the player collects it, but no shopper buys it again;
// of equal offers the one that the shelves list first still wins after sales, new listings and
// the shelves' index made anew.
TEST_F(TownLife, SoldGoodsAreNotBoughtAgainAndTheFirstListedStillWins) {
  Hero &early = Adventurer(), &late = Adventurer();
  const auto list = [](const Hero& seller) {
    // A raw pointer is enough here, because the shelf shares ownership and keeps the record even
    // after its sale.
    return Shelf::AddShelfItem(seller.ID(), 999102, 100).get();
  };
  // Returns what a new shopper in want of a better weapon pays.
  const auto buy = [this] {
    // Each purchase needs a fresh shopper: one who already wears 999102 would gain nothing from
    // another.
    Hero& buyer = Adventurer(1, 1000);
    buyer.UpdateEquipment(0, kKnife);
    ShopTrade::Buy(kWeaponsShop, &buyer);
    return 1000 - buyer.coin;
  };
  shopItemInfo* const late1 = list(late);
  shopItemInfo* const early1 = list(early);
  shopItemInfo* const early2 = list(early);
  EXPECT_EQ(buy(), 100);
  EXPECT_FALSE(early1->IsOnSale());

  shopItemInfo* const late2 = list(late);
  shopItemInfo* const early3 = list(early);
  // The third piece of the early seller was listed after the late seller's first, but still goes
  // before it.
  for (shopItemInfo* next : {early2, early3, late1}) {
    EXPECT_EQ(buy(), 100);
    EXPECT_FALSE(next->IsOnSale());
  }
  EXPECT_TRUE(late2->IsOnSale());

  // Withdrawn goods make the index anew, from shelves that still hold what was sold.
  Shelf::DelSalingItem(Shelf::AddShelfItem(late.ID(), 999101, 1));
  EXPECT_EQ(buy(), 100);
  EXPECT_FALSE(late2->IsOnSale());
  // By now every 999102 is sold, and what is left on sale is no better than the knife the shopper
  // holds.
  EXPECT_EQ(buy(), 0);
  EXPECT_EQ(data.shelves[early.ID()].size(), 3u);
  EXPECT_EQ(data.shelves[late.ID()].size(), 2u);
}

TEST_F(TownLife, ConsignedGoodsGetCheaperAndEarnTheTownAFee) {
  Hero &seller = Adventurer(), &buyer = Adventurer(1, 1000);
  Shelf::AddShelfItem(seller.ID(), 999201, 1000);
  Shelf::AddShelfItem(seller.ID(), 999301, 1000);
  // After 4200 seconds the price of 1000 has dropped to 900.
  now += 4200;
  ShopTrade::Buy(kArmorShop, &buyer);

  EXPECT_EQ(buyer.coin, 100) << "the second piece no longer fits the purse";
  // The seller receives the whole 900 that the buyer pays. The town's 90, a tenth of the price,
  // comes on top and is not taken from the seller.
  EXPECT_EQ(seller.coin, 900);
  EXPECT_EQ(data.gold, kStartingGold + 90);
  EXPECT_THAT(Lines(BuildingId::kArmourShop), ElementsAre(10, 11, 13));
}

TEST_F(TownLife, TheSixteenthGuestSleepsInTheStables) {
  std::vector<Hero*> guests;
  for (int i = 0; i < 16; ++i) {
    guests.push_back(&Adventurer(1, 100));
    Become<InHotel_AddFatigue>(guests.back());
  }
  // Index 14 is the fifteenth guest and gets the last room: 50 coins and 300 seconds. The next one
  // keeps its 100 coins but needs 600 seconds.
  EXPECT_EQ(std::pair(guests[14]->coin, guests[14]->waitTime), std::pair(50L, 300.f));
  EXPECT_EQ(std::pair(guests[15]->coin, guests[15]->waitTime), std::pair(100L, 600.f));
  EXPECT_EQ(data.gold, kStartingGold + 15 * 50);
  EXPECT_EQ(data.logs[BuildingId::kHotel].back(), "09|c1&h30");

  // Resting at once gives the room back straight away, so 15 guests become 14.
  EXPECT_TRUE(guests[0]->Rest());
  EXPECT_EQ(data.hotelGuests.size(), 14u);
  // The others in rooms came earlier for the same 300 seconds, so none is left once this guest is
  // out.
  RunUntilIn<OutHotel>(*guests[14]);
  EXPECT_THAT(data.hotelGuests, IsEmpty());
}

TEST_F(TownLife, AGuestCalledAwayFromItsRoomLeavesTheRoomFree) {
  Hero& guest = Adventurer(1, 100);
  Become<InHotel_AddFatigue>(&guest);
  ASSERT_THAT(data.hotelGuests, ElementsAre(guest.ID()));
  // The guest is pulled out without finishing its stay, so the room has to be released on this
  // path as well.
  Dispatch::RecallAll();
  EXPECT_THAT(data.hotelGuests, IsEmpty()) << "else the room stays taken for good";
}

// The draws on the way in come in a fixed order: the shift from the door, the lane, then the
// counter or table; another order spreads the walkers the same way but changes the town's course.
TEST_F(TownLife, TheWayInDrawsTheDoorShiftAndLaneBeforeTheGoal) {
  struct Case {
    const char* place;
    void (*enter)(Hero*);
    move_ walk;
  };
  const Case cases[] = {
      {"association", Become<InAssociationl>, {.start = {1808, 80}, .displacement = {-978, 0}}},
      {"hotel", Become<InHotel>, {.start = {2084, 60}, .displacement = {-684, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    // The walker is made before the source is set, so that making it cannot use up one of the
    // three draws.
    Hero& walker = Adventurer();
    // Shift at the low end, lane at the high end, goal in the middle.
    std::vector<double> draws{0.0, 0.999, 0.5};
    // The source holds its own copy and position, so each case begins at the first draw. Draws
    // beyond the third give 0.
    engine::Random::rules().setSource([draws, next = std::size_t{0}]() mutable {
      return next < draws.size() ? draws[next++] : 0.0;
    });
    c.enter(&walker);
    EXPECT_EQ(std::pair(walker.move.start, walker.move.displacement),
              std::pair(c.walk.start, c.walk.displacement));
  }
}

TEST_F(TownLife, DeathCostsGoldAndTimeOrDiamonds) {
  // Pins the draws near their upper end, so that the loss and the waiting time come out as fixed
  // numbers.
  FixRandom(0.999);
  Hero& hero = Adventurer(5, 1000);
  Become<InChurch>(&hero);
  // Death first takes 60 of the 1000 coins, and then a tenth of the remaining 940 is paid. Only
  // those 94 reach the treasury.
  EXPECT_EQ(hero.coin, 940 - 94);
  EXPECT_EQ(data.gold, kStartingGold + 94);
  EXPECT_NEAR(RunUntilIn<OutChurch>(hero), 52, 0.3);
  EXPECT_THAT(data.logs[LogIndex::kChurch], ElementsAre("03|c1&h30|60|52", "24|c1&h30|94"));

  Become<InChurch>(&hero);
  // Reviving costs two diamonds: with one it is refused, and with two both are spent and the wait
  // ends almost at once.
  data.diamonds = 1;
  EXPECT_FALSE(hero.Revive());
  data.diamonds = 2;
  EXPECT_TRUE(hero.Revive());
  EXPECT_LT(RunUntilIn<OutChurch>(hero), 0.2);
  EXPECT_EQ(data.diamonds, 0);
}

TEST_F(TownLife, TheHonourHallMakesAWarriorAndSellsItSkills) {
  data.buildings[BuildingId::kHallOfHonour].level = 1;
  data.learnedSkills[200] = std::make_shared<skillInfo>(skillInfo{.level = 4});
  // Adds 100 to the price of 203: it costs 1900 here, against 1800 in the test of a finished
  // study, where no such price is set.
  data.skillPrices[203] = 100;
  // The purse is the class fee of 500, the two lessons, and 5000 to spare. As the 5000 stay
  // unspent, it is not want of money that ends the lessons.
  Hero& hero = Adventurer(15, 500 + 1320 + 1900 + 5000);
  Become<InBuild09>(&hero);
  RunUntilIn<OutBuild09>(hero);

  EXPECT_EQ(hero.classId, HeroClass::kWarrior);
  EXPECT_EQ(hero.coin, 5000);
  EXPECT_EQ(data.gold, kStartingGold + 1320 + 1900) << "the town gets none of the class fee";
  EXPECT_THAT(hero.battleSkills, ElementsAre(testing::Key(203), testing::Key(211)));
  EXPECT_THAT(data.logs[BuildingId::kHallOfHonour],
              ElementsAre("16|c2&h30|c2", "41|c2&h30|2|s200|1320", "41|c2&h30|3|s200|1900"));
}

// A skill has six levels; one stored beyond them teaches what the sixth does.
TEST_F(TownLife, AHallTeachesNoLevelBeyondASkillsRows) {
  data.buildings[BuildingId::kHallOfHonour].level = 1;
  const auto taught = [this](int level) {
    data.learnedSkills[200] = std::make_shared<skillInfo>(skillInfo{.level = level});
    // A high level and a large purse leave the hall's skill level as the one thing that differs
    // between calls.
    Hero& hero = Adventurer(70, 1'000'000, HeroClass::kWarrior);
    Become<InBuild09>(&hero);
    RunUntilIn<OutBuild09>(hero);
    return std::pair(hero.battleSkills, hero.coin);
  };
  // The result at level six is the yardstick. Comparing the coins as well shows that higher stored
  // levels charge nothing extra.
  const auto atTheTop = taught(6);
  for (const int level : {7, 12, 1000}) EXPECT_EQ(taught(level), atTheTop) << level;
}

// A study is over when its time is, whether or not the player has looked at the skills since.
TEST_F(TownLife, AHallTeachesWhatItsStudyHasFinished) {
  data.buildings[BuildingId::kHallOfHonour].level = 1;
  // One second either side of the 600 that the study takes.
  for (const int secondsAgo : {599, 601}) {
    SCOPED_TRACE(secondsAgo);
    const bool done = secondsAgo > 600;
    data.learnedSkills[200] = std::make_shared<skillInfo>(skillInfo{
        .level = 3, .studyDuration = 600, .studyStart = static_cast<int>(now) - secondsAgo});
    Hero& hero = Adventurer(15, 1320 + 1800, HeroClass::kWarrior);
    Become<InBuild09>(&hero);
    RunUntilIn<OutBuild09>(hero);
    EXPECT_EQ(hero.battleSkills.contains(203), done);
    // While the study runs nothing is sold, not even the cheaper lesson at 1320, so the purse
    // stays whole.
    EXPECT_EQ(hero.coin, done ? 0 : 1320 + 1800);
  }
}

TEST_F(TownLife, FiveOfALevelSetOutAtOnceAndComeHome) {
  Hero& leader = OnThePlaza(10);
  EXPECT_TRUE(OnThePlaza(6).IsLeader()) << "four levels apart";
  for (int i = 0; i < 4; ++i) {
    // Level 13 is three above the leader's 10 and may still join, whereas the level 6 hero, four
    // below, had to lead a team of its own.
    Hero& member = OnThePlaza(13);
    for (int key = 0; key < 6; ++key) member.UpdateEquipment(key, 111405);
  }
  // The leader and four members make five, and a full team leaves without any ticks of waiting.
  EXPECT_TRUE(Is<OutPlaza>(leader));
  RunUntilIn<BackOutCityGate>(leader);
  EXPECT_THAT(Lines(LogIndex::kTown), testing::IsSupersetOf({31, 30, 29, 26, 15}));
  EXPECT_EQ(data.logs[LogIndex::kTown][5], "29|c1&h30|p1");
}

TEST_F(TownLife, AfterTheStayFourSetOutAndThreePart) {
  // Four of level 1 and three of level 20 gather. Nineteen levels apart, they cannot make up one
  // team.
  Hero& four = OnThePlaza(1);
  Hero& three = OnThePlaza(20);
  for (int level : {1, 1, 1, 20, 20}) OnThePlaza(level);
  EXPECT_NEAR(RunUntilIn<OutPlaza>(three), 600, 1);
  EXPECT_FALSE(three.HasTeam());
  EXPECT_EQ(registry.GetTeamMembers(four.ID()).size(), 4u);
  RunUntilIn<InBattle>(four);
}

TEST_F(TownLife, ATeamAtTheGateIsNeitherJoinedNorLookedForOnThePlaza) {
  Hero& leader = OnThePlaza(1);
  for (int i = 0; i < 3; ++i) OnThePlaza(1);
  RunUntilIn<ReturnWalk>(leader);
  // The waiting team has four members and the level fits, so only its having left the plaza keeps
  // the newcomer out.
  EXPECT_TRUE(OnThePlaza(1).IsLeader());

  registry.SetTracedId(leader.ID());
  leader.DoTracing();
  // The street stays on show while the team waits at the gate, till its fight begins.
  RunUntilIn<InBattle>(leader);
  EXPECT_THAT(view.open, ElementsAre(Stage::TownMap, Stage::Road));
  // The team pointer is set when the fight begins, later than entering InBattle, and only then
  // does the street close.
  RunUntil([&] { return leader.team != nullptr; });
  EXPECT_THAT(view.open, ElementsAre(Stage::TownMap));
}

// The follow panel names the place whether or not the HUD is up to open the place beside it.
TEST_F(TownLife, FollowingNamesThePlaceWithOrWithoutTheHud) {
  Hero& hero = Adventurer();
  hero.ChangeLocation(location_type::Plaza);
  registry.SetTracedId(hero.ID());
  const std::string plaza = GetNameOfLocation(location_type::Plaza);
  ASSERT_FALSE(plaza.empty());
  // False must come first: the list of opened stages is not cleared between rounds, so a stage
  // opened with the HUD up would spoil the check without it.
  for (const bool hud : {false, true}) {
    view.hudUp = hud;
    view.tracedPlace.clear();
    hero.DoTracing();
    EXPECT_EQ(view.tracedPlace, plaza) << hud;
    EXPECT_EQ(view.opened, hud ? std::vector{Stage::Plaza} : std::vector<Stage>{}) << hud;
  }
}

TEST_F(TownLife, TheLastPlaceIsHeldForAWarriorUntilTheLastCall) {
  Hero& leader = OnThePlaza(10, HeroClass::kMage);
  for (int i = 0; i < 3; ++i) OnThePlaza(10, HeroClass::kMage);
  // Four mages leave one place, which a fifth mage is refused, so it leads a team of its own.
  EXPECT_TRUE(OnThePlaza(10, HeroClass::kMage).IsLeader());
  // With squareTime set to 120 the held place is given up, and the next mage gets it.
  leader.squareTime = 120;
  EXPECT_EQ(OnThePlaza(10, HeroClass::kMage).leaderId, leader.ID());
}

TEST_F(TownLife, ARecallTakesNoGoldForATeamThatIsNotOut) {
  Hero &leader = Adventurer(10), &member = Adventurer(5);
  ManFirstTeam({&leader, &member});
  Dispatch::OnMission(0, 1, 1);
  EXPECT_FALSE(Recall(leader, false, false)) << "still in town";
  // Recall needs a team that is really out, so wait until the fight has begun.
  RunUntil([&] { return leader.team != nullptr; });

  // The recall costs 87: with 86 it is refused, and from 100 it leaves 13. The repeated call must
  // not charge again.
  data.gold = 86;
  EXPECT_FALSE(Recall(member, false, false));
  data.gold = 100;
  EXPECT_TRUE(Recall(member, false, false));
  EXPECT_FALSE(Recall(member, false, false)) << "home already";
  EXPECT_EQ(data.gold, 13);
  EXPECT_EQ(data.GetMissonState(1), MissionState::kOffered);
  RunUntilIn<InAssociationl>(member);
  EXPECT_EQ(leader.Location(), location_type::Association);
  EXPECT_EQ(BattleManager::Instance().GetCount(), 0);
}

TEST_F(TownLife, EverybodyCalledHomeLeavesTheFightsBehindForGood) {
  Hero &leader = Adventurer(10), &member = Adventurer(5);
  ManFirstTeam({&leader, &member});
  Dispatch::OnMission(0, 1, 1);
  RunUntil([&] { return leader.team != nullptr; });

  Dispatch::RecallAll();
  const auto foughtOn = [&] {
    return leader.team || member.team || leader.battleResult != BattleResult::Pending ||
           member.battleResult != BattleResult::Pending;
  };
  // A fixed stretch of ticks is used because nothing should happen; RunUntil would report a
  // failure when its condition never comes true.
  for (int tick = 0; tick < 6000 && !foughtOn(); ++tick) loop.Tick(TownLoop::kInterval);
  EXPECT_FALSE(foughtOn()) << "the fight went on with them";
  EXPECT_EQ(BattleManager::Instance().GetCount(), 0) << "the fight is over without them";
}

TEST_F(TownLife, AnExpeditionStandsStillAndIsRecalledOnlyAfterAsking) {
  Hero &leader = Adventurer(), &member = Adventurer();
  ManFirstTeam({&leader, &member});
  Dispatch::OnExpedition(0, -11, kStartTime + 600);
  for (int i = 0; i < 10; ++i) loop.Tick(1);
  EXPECT_EQ(BattleManager::Instance().GetCount(), 0);

  // The first call only asks the player, and returns false with the expedition still under way.
  // The call with both flags set carries the recall out.
  EXPECT_FALSE(Recall(member, false, false));
  EXPECT_EQ(view.askedAbout, member.ID());
  EXPECT_TRUE(Recall(member, true, true));
  EXPECT_THAT(data.expeditions, IsEmpty());
  RunUntilIn<PersonWalk>(member);
}

TEST_F(TownLife, NobodyWaitsInTheWildsForEver) {
  Hero &leader = Adventurer(), &straggler = Adventurer(1, 50), &abandoned = Adventurer();
  // The straggler is linked but sits in the hotel, so the leader has someone to wait for; the
  // abandoned hero has nobody and turns back within a second.
  Link(leader, {&straggler});
  Become<InBattle>(&leader);
  Become<InBattle>(&abandoned);
  Become<InHotel_AddFatigue>(&straggler);
  EXPECT_LT(RunUntilIn<BackInCityGate>(abandoned), 1);
  EXPECT_NEAR(RunUntilIn<BackInCityGate>(leader), 90, 0.2);
  // Giving up the wait also takes the straggler out of its room.
  EXPECT_THAT(data.hotelGuests, IsEmpty());
}

TEST_F(TownLife, TheFollowedAdventurerTakesTheViewAlong) {
  Hero& hero = Adventurer();
  Adventurer();
  ManFirstTeam({&hero});
  // Hunger sends the hero to the hotel before the plaza, which puts the second stop in the list of
  // openings.
  hero.food = 0;
  registry.SetTracedId(hero.ID());
  RunUntilIn<InPlaza>(hero);
  using enum Stage;
  EXPECT_THAT(view.opened, ElementsAre(Road, Association, Road, Hotel, Road, Plaza));
  EXPECT_THAT(view.open, ElementsAre(TownMap, Plaza));

  RunUntilIn<PersonWalk>(hero);
  Dispatch::OnMission(0, 7, 7);
  RunUntil([&] { return hero.team != nullptr; });
  EXPECT_EQ(view.battleFloor, 799);
  EXPECT_THAT(view.open, ElementsAre(TownMap));
  // Closes the view as a player might while the fight goes on; following the hero again must bring
  // it back.
  view.CloseBattleView();
  hero.DoTracing();
  EXPECT_EQ(view.battleFloor, 799);

  RunUntilIn<InChurch>(hero);
  EXPECT_EQ(view.battleFloor, 0);
  EXPECT_THAT(view.open, ElementsAre(TownMap, Church));
}

TEST_F(TownLife, ADismissedAdventurerSignsOutAndStaysGone) {
  Adventurer();
  Hero& leaver = Adventurer(1, 750);
  Become<InHotel>(&leaver);
  data.Save();
  registry.SetTracedId(leaver.ID());
  leaver.hireTimer = Hero::kDismissed;
  // A dismissed hero stops counting at once, though the registry still finds it until it has
  // signed out.
  EXPECT_EQ(registry.GetCount(), 1);
  RunUntil([&] { return registry.GetEntityFromID(3) == nullptr; });

  EXPECT_EQ(leaver.Location(), location_type::Association) << "and a screen may still read it";
  Hero& newcomer = AddHero();
  // The freed ID is used again, so the newcomer must not take over the 750 coins saved under it,
  // nor the tracing.
  EXPECT_EQ(newcomer.ID(), 3);
  EXPECT_EQ(newcomer.coin, 0);
  EXPECT_FALSE(newcomer.IsTracing());
  // Reloads without saving first, so the single entry left is the adventurer from the earlier
  // save.
  Reload();
  EXPECT_EQ(registry.Entities().size(), 1u);
}

// A leaver's record and its place in the list of adventurers go into the same flush: one made
// before the town's next save, as an action's or a server's answer is, held a list that named an
// adventurer with no record.
TEST_F(TownLife, ALeaversRecordAndItsPlaceInTheListGoTogether) {
  const int stayer = Adventurer().ID();
  Hero& leaver = Adventurer();
  const int left = leaver.ID();
  data.Save();
  // Shows that the list did name the leaver, without which its absence below would prove nothing.
  // The quotes around the ID keep 2 from matching within 12.
  ASSERT_NE(UserData::GetStringValue("ids").find(fmt::format(R"("{}")", left)), std::string::npos);

  // No save follows, so both the record and the list must be right as soon as this call returns.
  registry.RemoveEntity(&leaver, false);
  const std::string list = UserData::GetStringValue("ids");
  EXPECT_TRUE(UserData::GetStringValue(Hero::RecordKey(left)).empty());
  EXPECT_EQ(list.find(fmt::format(R"("{}")", left)), std::string::npos) << list;
  EXPECT_NE(list.find(fmt::format(R"("{}")", stayer)), std::string::npos) << list;
}

TEST_F(TownLife, TeamMatesFindEachOtherOnlyWhileTheRegistryHoldsThem) {
  Hero& leader = Adventurer();
  Hero& member = Adventurer();
  Hero& leaver = Adventurer();
  Link(leader, {&member, &leaver});
  EXPECT_EQ(member.findLeader(), &leader);
  registry.RemoveEntity(&leaver, false);
  // The leader was linked to both, but a member the registry no longer holds drops out of the
  // result.
  EXPECT_THAT(leader.Members(), ElementsAre(&member));

  // Kept as a number, since the reference to the leader need not be valid after the reload.
  const int leaderId = leader.ID();
  data.Save();
  Reload();
  // A reference to the live roster, not a copy, so the last check sees what clearing the registry
  // does to it.
  const auto& roster = HeroRoster::Instance().heroes;
  ASSERT_EQ(roster.size(), registry.Entities().size());
  for (const auto& [id, hero] : registry.Entities()) EXPECT_EQ(roster.at(id), hero.get());
  registry.Clear(false);
  EXPECT_EQ(registry.GetEntityFromID(leaderId), nullptr);
  EXPECT_THAT(roster, IsEmpty());
}

}  // namespace

TEST_F(TownLife, TheFirstPopulationFillsUpToFifteenWithVeteransAtFullStrength) {
  for (int i = 0; i < 12; ++i) Adventurer();
  // New IDs run on from the highest, which lets the loop below find the three newcomers: 12 + 3 =
  // 15.
  const int firstNew = EntityManager::Instance().GetMaxId() + 1;

  ASSERT_TRUE(NewTown::InitHero(NewTown::kFillUp, 2, 5, false));
  EXPECT_EQ(EntityManager::Instance().GetCount(), 15);
  std::vector<int> levels;
  std::vector<float> delays;
  for (int id = firstNew; id < firstNew + 3; ++id) {
    Hero& hero = *EntityManager::Instance().GetEntityFromID(id);
    levels.push_back(hero.level);
    delays.push_back(hero.tmpWaitingTime);
    // A copy, because RefreshAttr recalculates the hero's attributes in place.
    const HeroAttr made = hero.attr;
    hero.RefreshAttr();
    EXPECT_EQ(std::tie(made.attack, made.maxHp), std::tie(hero.attr.attack, hero.attr.maxHp))
        << "a veteran is as strong as a reload will make it";
    EXPECT_EQ(hero.nextLevelExp, DataHelper::HeroTotalExpByLev(hero.level + 1));
  }
  // Two veterans of level 5 come first, then the one place left goes to a beginner. Their delays
  // grow by half a second each.
  EXPECT_THAT(levels, ElementsAre(5, 5, 1));
  EXPECT_THAT(delays, ElementsAre(0.f, 0.5f, 1.f));
  EXPECT_FALSE(NewTown::InitHero(NewTown::kFillUp, 2, 5, false)) << "the town is full";
}
