#include <limits>

#include "Classes/Actions/MakeActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/PriceMarkup.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/Trade.h"
#include "Classes/FSM/Hero.h"
#include "tests/support/RulesTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Shelves = RulesTest;

constexpr int kKnife = 999101;
constexpr int kHelmet = 999201;
constexpr int kRing = 999601;

TEST_F(Shelves, OnlyConsignedGoodsGetCheaper) {
  const ShelfItem consigned = Shelf::AddShelfItem(7, kKnife, 1000);
  const ShelfItem own = Shelf::AddShelfItem(kTownSeller, kKnife, 1000);
  for (auto [age, price] :
       {std::pair{-50.0, 1000}, {4199.5, 1000}, {4200, 900}, {25800, 300}, {9e6, 300}}) {
    now = kStartTime + age;
    EXPECT_EQ(Shelf::CurrentPrice(*consigned), price) << age;
    EXPECT_EQ(Shelf::CurrentPrice(*own), 1000);
  }
  EXPECT_EQ(DataHelper::StandardPrice(kKnife + 1), 652);
}

TEST_F(Shelves, BuyingPaysTheSellerAndIsLogged) {
  Hero& seller = AddHero();
  const auto purse = seller.coin;
  const ShelfItem item = Shelf::AddShelfItem(seller.ID(), kKnife, 435);
  now += 4200;

  data.gold = 390;
  EXPECT_EQ(MakeActions::Buy(item), Refusal::Because(TextCode::LackGold));
  data.gold = 391;
  EXPECT_EQ(MakeActions::Buy(item), Refusal());
  EXPECT_EQ(MakeActions::Buy(item), Refusal::Quietly());

  EXPECT_EQ(data.gold, 0);
  EXPECT_EQ(seller.coin, purse + 391);
  EXPECT_THAT(data.worldBag, ElementsAre(Pair(kKnife, 1)));
  EXPECT_THAT(data.logs[BuildingId::kWeaponShop],
              ElementsAre("01|" + seller.LogToken() + "|i99910|391"));
}

TEST_F(Shelves, WhatAnAdventurerHasBoughtIsNotHandedOutAgain) {
  const ShelfItem item = Shelf::AddShelfItem(7, kKnife, 100);
  item->listTime = shopItemInfo::kSold;
  EXPECT_EQ(Shelf::BuySalingItem(item), -1);
  EXPECT_EQ(Shelf::DelSalingItem(item), 1);
  EXPECT_THAT(data.worldBag, IsEmpty());
}

TEST_F(Shelves, TheTownsGoodsComeBackAfterADay) {
  const ShelfItem shown = Shelf::AddShelfItem(kTownSeller, kKnife, 100);
  Shelf::AddShelfItem(kTownSeller, kRing, 100);
  Shelf::AddShelfItem(kTownSeller, kHelmet, 100)->listTime = shopItemInfo::kSold;
  Shelf::AddShelfItem(7, kHelmet, 100);

  now += 86400;
  EXPECT_EQ(Trade::UpdateShopSJ(), 0);
  now += 1;
  EXPECT_EQ(Trade::UpdateShopSJ(ShopCategory::kArmour), 0);
  EXPECT_EQ(Trade::UpdateShopSJ(), 2);
  EXPECT_EQ(Trade::UpdateShopSJ(), 2);
  EXPECT_THAT(data.worldBag, ElementsAre(Pair(kKnife, 1), Pair(kRing, 1)));
  EXPECT_EQ(Shelf::DelSalingItem(shown), -1);
}

// The clock's 0 is a time like any other: what is listed or repriced in its first second is on
// sale, and the town's own goods come back a day after.
TEST_F(Shelves, WhatIsListedAtTheClocksZeroIsOnSale) {
  now = 0.5;
  const ShelfItem own = Shelf::AddShelfItem(kTownSeller, kKnife, 100);
  const ShelfItem consigned = Shelf::AddShelfItem(7, kRing, 100);
  ASSERT_EQ(MakeActions::Reprice(consigned, 300), Refusal());
  now = 2;
  EXPECT_TRUE(own->IsOnSale());
  EXPECT_TRUE(consigned->IsOnSale());
  EXPECT_EQ(Shelf::CurrentPrice(*consigned), 300);
  now += 86400;
  EXPECT_EQ(Trade::UpdateShopSJ(), 1);
}

// Settling the shelves saves the whole game, whether or not any goods came back: goods taken back
// must not be on the shelf again after a crash, and the screens that settle them save as they open.
TEST_F(Shelves, SettlingTheShelvesSavesTheGame) {
  Shelf::AddShelfItem(kTownSeller, kKnife, 100);
  SaveAndReload();
  data.gold = 5;
  EXPECT_EQ(Trade::UpdateShopSJ(), 0);
  Reload();
  EXPECT_EQ(data.gold, 5);
  EXPECT_THAT(data.worldBag, IsEmpty());

  now += 86401;
  data.gold = 7;
  EXPECT_EQ(Trade::UpdateShopSJ(), 1);
  Reload();
  EXPECT_EQ(data.gold, 7);
  EXPECT_THAT(data.worldBag, ElementsAre(Pair(kKnife, 1)));
  EXPECT_THAT(data.shelves[kTownSeller], IsEmpty());
}

TEST_F(Shelves, FiltersLeaveOutWhatIsSoldEmptyOrUnknown) {
  const ShelfItem helmet = Shelf::AddShelfItem(7, kHelmet, 1);
  const ShelfItem ring = Shelf::AddShelfItem(7, kRing, 1);
  Shelf::AddShelfItem(7, kKnife, 1)->listTime = shopItemInfo::kSold;
  ShelfList weapons{ring}, armour, jewellery;
  DataHelper::FilterItems(data.shelves[7], weapons, armour, jewellery, true);
  EXPECT_THAT(weapons, IsEmpty());
  EXPECT_THAT(armour, ElementsAre(helmet));
  EXPECT_THAT(jewellery, ElementsAre(ring));

  DataHelper::Bag other, heads, materials{{101, 2}};
  DataHelper::FilterItems2({{100, 1}, {101, 5}, {201, 3}, {kKnife, 0}, {kHelmet, 4}, {12345, 1}},
                           other, heads, other, other, other, other, materials, false);
  EXPECT_THAT(other, IsEmpty());
  EXPECT_THAT(heads, ElementsAre(Pair(kHelmet, 4)));
  EXPECT_THAT(materials, ElementsAre(Pair(101, 2), Pair(201, 3)));
}

// The price slider's figures: the reference is two thirds of the standard price, and a price is
// the reference times the slider's markup, both truncated in floats.
TEST(PriceSlider, APriceIsAMarkupOfTwoThirdsOfTheStandardPrice) {
  struct Case {
    int standard;
    int current;
    int reference;
    int opensAt;  // the price at the slider's place for the current price, within its range
    bool reached;
  };
  const Case cases[] = {
      {300, 300, 200, 300, true},  // 150%
      {100, 100, 66, 100, true},   // 151%
      {116, 116, 77, 115, true},   // a gold piece less, truncated
      {100, 500, 66, 198, false},  // above the top: the slider stops at 300%
      {1, 5, 0, 0, false},         // no reference: every price reads 0
      {0, 0, 0, 0, false},
      // A damaged price below 0: the slider stops at 0%, and OK takes the price it shows there.
      {99, -100, 66, 0, false},
      {98, std::numeric_limits<int>::min(), 65, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    const int reference = PriceMarkup::ReferencePrice(c.standard);
    EXPECT_EQ(reference, c.reference);
    const float markup =
        std::clamp(PriceMarkup::MarkupOf(reference, c.current), 0.f, PriceMarkup::kHighest);
    EXPECT_EQ(PriceMarkup::PriceAt(reference, markup), c.opensAt);
    EXPECT_EQ(PriceMarkup::Reaches(reference, c.current), c.reached);
  }
  EXPECT_EQ(PriceMarkup::MarkupOf(0, 5), PriceMarkup::kHighest)
      << "a price above 0 opens at the top";
  EXPECT_EQ(PriceMarkup::MarkupOf(0, 0), 0.f);
}

}  // namespace
