/*
 * Checks the player's actions on crafting, melting, shelves and market stalls, at the exact
 * amounts where each turns from refused to allowed. Every action answers with a Refusal, which is
 * empty when the action went through, carries a text code when the player is told why, or is
 * quiet. Refused actions go through ExpectRefused, which compares a Snapshot of the town before
 * and after, so a half-done action fails the test. Prices are quoted first and handed back to the
 * action that charges them.
 */
#include "Classes/Actions/MakeActions.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/Trade.h"
#include "Classes/FSM/Hero.h"
#include "tests/support/RulesTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

constexpr int kKnife = 999101;
constexpr int kHelmet = 999201;
constexpr int kCopper = 201;
// One knife takes two pieces of copper and 200 gold.
constexpr int kKnifeGold = 200;

// What an action may change: the purse, the warehouse, the jobs and the shelves.
struct Snapshot {
  explicit Snapshot(const DataManager& town)
      : gold(town.gold),
        diamonds(town.diamonds),
        bag(town.worldBag),
        jobs(town.manufactureQueue),
        ledgers(town.manufactureMaterials) {
    for (const auto& [seller, shelf] : town.shelves) {
      // The record is copied, not the handle to it, so a later change of price or listTime shows
      // up as a difference.
      for (const ShelfItem& item : shelf) shelves.emplace_back(seller, *item);
    }
  }
  bool operator==(const Snapshot&) const = default;

  int gold;
  int diamonds;
  std::map<int, int> bag;
  std::map<int, ManufactureJob> jobs;
  std::map<int, std::vector<JobEntry>> ledgers;
  std::vector<std::pair<int, shopItemInfo>> shelves;
};

class MakeActionsTest : public RulesTest {
 protected:
  MakeActionsTest() {
    data.gold = 10'000;
    data.diamonds = 50;
    // Ten pieces of copper are enough for five knives; the two finished knives serve as extras, as
    // melting stock or as goods for sale.
    data.worldBag = {{kCopper, 10}, {kKnife, 2}};
    data.buildings[BuildingId::kWeaponShop].level = 1;
  }

  // At the price the rules quote for it now.
  static Refusal StartCraft(int formulaId, int count, const ExtraPieces& extras) {
    // The quote is taken right before the start, so these tests never meet an outdated price.
    return MakeActions::StartCraft(formulaId, count, extras,
                                   MakeActions::QuoteCraft(formulaId, count));
  }

  // Runs the action, which must refuse for that reason and change nothing.
  template <class Action>
  void ExpectRefused(Action action, const Refusal& reason) {
    const Snapshot before(data);
    EXPECT_EQ(action(), reason);
    EXPECT_TRUE(Snapshot(data) == before);
  }
};

TEST_F(MakeActionsTest, AShopsGoodsAreMadeAndShownOnlyOnceItStands) {
  EXPECT_EQ(MakeActions::CheckShopOpen(ShopCategory::kWeapon), Refusal());
  for (int category : {ShopCategory::kArmour, ShopCategory::kJewellery}) {
    EXPECT_EQ(MakeActions::CheckShopOpen(category),
              Refusal::Because(TextCode::NoWeaponShop + category));
  }
}

TEST_F(MakeActionsTest, ACraftIsCheckedForMaterialsThenGoldThenTheShopsLevel) {
  // The knife's formula is of level 1 or more, which a shop of level 1 covers.
  using MakeActions::CraftStock;
  const Refusal needLevel1 =
      Refusal::Because(TextCode::NeedWeaponShopLevel + int{ShopCategory::kArmour}, 1);
  // The stock is passed in rather than read from the town, so each row sets its own. Level 9 in
  // the first three rows rules out the level as the reason, and the first row, lacking both, shows
  // that materials are named before gold.
  for (const auto& [shown, level, reason] : {
           std::tuple{CraftStock{false, false}, 9, Refusal::Because(TextCode::LackMaterial)},
           {CraftStock{false, true}, 9, Refusal::Because(TextCode::LackMaterial)},
           {CraftStock{true, false}, 9, Refusal::Because(TextCode::LackGold)},
           {CraftStock{true, true}, 0, needLevel1},
           {CraftStock{true, true}, 1, Refusal()},
       }) {
    EXPECT_EQ(MakeActions::CheckCraft(kKnife, shown, ShopCategory::kArmour, level), reason)
        << shown.materials << shown.gold << level;
  }

  EXPECT_TRUE(MakeActions::CraftStock::Now(kKnife).materials);
  // One piece of copper where two are needed, and 199 gold where 200 are: each is one short.
  data.worldBag[kCopper] = 1;
  data.gold = kKnifeGold - 1;
  const auto stock = MakeActions::CraftStock::Now(kKnife);
  EXPECT_FALSE(stock.materials || stock.gold);
}

TEST_F(MakeActionsTest, AJobIsRefusedWithNothingTakenWhenTheTownCannotAffordIt) {
  const ExtraPieces twoKnives = ExtraPieces::Forecast(kKnife, {kKnife, kKnife});
  // Two knives cost 400 gold and 4 copper, so 399 gold or 3 copper refuses the job. A count of
  // zero is refused as well, with the same reason as missing material.
  for (const auto& [gold, copper, count, extras, reason] : {
           std::tuple{kKnifeGold * 2 - 1, 4, 2, ExtraPieces{}, TextCode::LackGold},
           {kKnifeGold * 2, 3, 2, ExtraPieces{}, TextCode::LackMaterial},
           // One knife in the warehouse cannot go into each of two pieces.
           {kKnifeGold * 2, 4, 2, ExtraPieces::Forecast(kKnife, {kKnife}), TextCode::LackMaterial},
           {kKnifeGold, 4, 0, ExtraPieces{}, TextCode::LackMaterial},
       }) {
    data.gold = gold;
    data.worldBag = {{kCopper, copper}, {kKnife, 1}};
    ExpectRefused(
        [&, count = count, &extras = extras] { return StartCraft(kKnife, count, extras); },
        Refusal::Because(reason));
  }

  data.gold = 5000;
  data.worldBag = {{kCopper, 10}, {kKnife, 4}};
  // Extras are taken per piece: two knives for each of two pieces use up all four, and 2 x 2
  // copper leaves 6 of 10. The used-up knife keeps an entry of zero in the bag.
  ASSERT_EQ(StartCraft(kKnife, 2, twoKnives), Refusal());
  EXPECT_EQ(data.gold, 5000 - 2 * kKnifeGold);
  EXPECT_THAT(data.worldBag, ElementsAre(Pair(kCopper, 6), Pair(kKnife, 0)));
  EXPECT_EQ(data.manufactureQueue.at(kKnife).SecondsLeft(), 2 * PieceSeconds(kKnife));

  // A second job of a running formula would overwrite the first and lose what it took.
  ExpectRefused([&] { return StartCraft(kKnife, 1, {}); },
                Refusal::Because(TextCode::LackMaterial));
}

TEST_F(MakeActionsTest, FinishingPaysTheDiamondsOnShowOnlyWhileTheJobRuns) {
  // A Refusal tests true when there is a reason, so ASSERT_FALSE means that the job did start.
  ASSERT_FALSE(StartCraft(kKnife, 1, {}));
  const Quote price = MakeActions::QuoteFinishCraft(kKnife);
  const int diamonds = price.Amount(Currency::kDiamonds);
  ASSERT_GT(diamonds, 0);
  // One diamond short: the quote itself already carries the reason, and the action gives the same
  // one.
  data.diamonds = diamonds - 1;
  EXPECT_EQ(MakeActions::QuoteFinishCraft(kKnife).Why(), Refusal::Because(TextCode::LackDiamonds));
  ExpectRefused([&] { return MakeActions::FinishCraftNow(kKnife, price); },
                Refusal::Because(TextCode::LackDiamonds));
  data.diamonds = diamonds + 50;
  // There are diamonds enough here, but the quote handed in is not the current price, so the
  // action refuses without a message instead of charging an amount the player wasn't shown.
  ExpectRefused(
      [&] { return MakeActions::FinishCraftNow(kKnife, Quote::Of(Currency::kDiamonds, 1)); },
      Refusal::Quietly());

  EXPECT_EQ(MakeActions::FinishCraftNow(kKnife, price), Refusal());
  EXPECT_EQ(data.diamonds, 50);
  EXPECT_LT(data.manufactureQueue.at(kKnife).SecondsLeft(), 1);

  // Due now: there is nothing left to pay for.
  EXPECT_TRUE(MakeActions::QuoteFinishCraft(kKnife).IsFree());
  // The old price is handed in again, and the action succeeds without charging it because the job
  // is already due.
  EXPECT_EQ(MakeActions::FinishCraftNow(kKnife, price), Refusal());
  EXPECT_EQ(data.diamonds, 50);
}

TEST_F(MakeActionsTest, CancellingGivesBackWhatTheJobTookAndNothingForAJobThatHasGone) {
  ExpectRefused([] { return MakeActions::CancelCraft(kKnife); }, Refusal::Quietly());

  const Snapshot before(data);
  // The job takes 400 gold, 4 copper and both knives. Cancelling has to return all of it and also
  // remove the job and its ledger, or the snapshots would differ.
  ASSERT_FALSE(StartCraft(kKnife, 2, ExtraPieces::Forecast(kKnife, {kKnife})));
  ASSERT_FALSE(Snapshot(data) == before);
  EXPECT_EQ(MakeActions::CancelCraft(kKnife), Refusal());
  EXPECT_TRUE(Snapshot(data) == before);
}

TEST_F(MakeActionsTest, MeltingPaysForThePiecesStillInStockUnlessTheVaultIsFull) {
  // Three knives are chosen, of which the warehouse holds two.
  const std::vector<int> chosen{kKnife, kKnife, kKnife};
  const int offer = MakeActions::MeltOffer(chosen);
  ASSERT_GT(offer, 0);
  // The third knife isn't in stock, so it adds nothing to the offer.
  EXPECT_EQ(offer, Trade::MeltValue({kKnife, kKnife}));

  // Gold plus offer comes to one more than the vault holds, which refuses the melt; below, the sum
  // fills it exactly and is allowed.
  data.gold = data.MaxCoin() - offer + 1;
  EXPECT_EQ(MakeActions::CheckMelt(chosen), Refusal::Because(TextCode::VaultFull));
  ExpectRefused([&] { return MakeActions::Melt(chosen); }, Refusal::Because(TextCode::VaultFull));

  data.gold = data.MaxCoin() - offer;
  EXPECT_EQ(MakeActions::CheckMelt(chosen), Refusal());
  EXPECT_EQ(MakeActions::Melt(chosen), Refusal());
  EXPECT_EQ(data.gold, data.MaxCoin());
  EXPECT_EQ(data.GetBagItemNum(kKnife), 0);
  EXPECT_EQ(data.GetBagItemNum(kCopper), 10);
}

TEST_F(MakeActionsTest, GoodsGoOnTheShelvesAtTheMarkupChosenForTheFirst) {
  const int standard = DataHelper::StandardPrice(kHelmet);
  // A piece sold alone takes the chosen price as it is. Otherwise chosen / base is the markup,
  // here 1500 / 1000 = 1.5, applied to the piece's own standard price and cut to a whole number. A
  // base of 0 gives no markup, which avoids a division by zero.
  for (const auto& [soldAlone, base, chosen, price] : {
           std::tuple{true, 1000, 700, 700},
           {false, 1000, 1500, static_cast<int>(static_cast<float>(standard) * 1.5f)},
           {false, 0, 700, standard},
       }) {
    EXPECT_EQ(MakeActions::ShelfPrice(kHelmet, soldAlone, base, chosen), price)
        << soldAlone << " " << base;
  }

  data.worldBag[kHelmet] = 1;
  ExpectRefused([] { return MakeActions::PutOnShelves(ShopCategory::kArmour, {kHelmet}, 10, 10); },
                Refusal::Because(TextCode::BuildWeaponShop + int{ShopCategory::kArmour}));

  // Three knives are chosen, and two go on sale; the base is the first one's standard price.
  const int base = DataHelper::StandardPrice(kKnife);
  // Asking base * 2 is a markup of 2, so both knives are listed at twice their standard price.
  ASSERT_EQ(
      MakeActions::PutOnShelves(ShopCategory::kWeapon, {kKnife, kKnife, kKnife}, base, base * 2),
      Refusal());
  EXPECT_EQ(data.GetBagItemNum(kKnife), 0);
  const ShelfList listed = Trade::OwnGoods();
  ASSERT_EQ(listed.size(), 2u);
  for (const ShelfItem& item : listed) {
    EXPECT_EQ(item->itemId, kKnife);
    EXPECT_EQ(item->price, base * 2);
    EXPECT_EQ(item->listTime, kStartTime);
  }
}

TEST_F(MakeActionsTest, ASoldPieceCannotBeWithdrawnNorRepriced) {
  // A sold piece stays on its shelf with kSold in place of its listing time, so the handle is
  // still valid and the mark alone has to stop the action.
  const ShelfItem sold = Shelf::AddShelfItem(kTownSeller, kKnife, 100);
  sold->listTime = shopItemInfo::kSold;
  ExpectRefused([&] { return MakeActions::Withdraw(sold); }, Refusal::Quietly());
  ExpectRefused([&] { return MakeActions::Reprice(sold, 300); }, Refusal::Quietly());

  const ShelfItem item = Shelf::AddShelfItem(kTownSeller, kHelmet, 100);
  now += 600;
  // Reprice lists the piece anew from the current time, while SetAskingPrice below changes the
  // price and leaves the listing time alone.
  ASSERT_EQ(MakeActions::Reprice(item, 300), Refusal());
  EXPECT_EQ(item->price, 300);
  EXPECT_EQ(item->listTime, kStartTime + 600);

  ASSERT_EQ(MakeActions::SetAskingPrice(item, 400), Refusal());
  EXPECT_EQ(item->price, 400);
  EXPECT_EQ(item->listTime, kStartTime + 600);

  ASSERT_EQ(MakeActions::Withdraw(item), Refusal());
  EXPECT_EQ(data.GetBagItemNum(kHelmet), 1);
  EXPECT_THAT(Trade::OwnGoods(), IsEmpty());
  // Gone from its shelf, so not handed back twice.
  ExpectRefused([&] { return MakeActions::Withdraw(item); }, Refusal::Quietly());
}

TEST_F(MakeActionsTest, TheMarketSellsForThePriceNowAndTheKeeperLearnsFromAStall) {
  Hero& seller = AddHero();
  const ShelfItem knife = Shelf::AddShelfItem(seller.ID(), kKnife, 1000);
  const ShelfItem helmet = Shelf::AddShelfItem(seller.ID(), kHelmet, 500);
  // Past its protection the knife is at 90%.
  now += 4200;
  // Both pieces were listed at the same moment, so the helmet is at 90% too: 450 of 500.
  EXPECT_EQ(MakeActions::TotalPrice({knife, helmet}), 900 + 450);

  data.gold = 899;
  ExpectRefused([&] { return MakeActions::BuyFromStall(knife); },
                Refusal::Because(TextCode::LackGold));
  // One short of the total of 1350. It would pay for the knife alone, but the purchase is all or
  // nothing, so neither piece is bought.
  data.gold = 1349;
  EXPECT_EQ(MakeActions::CheckBuyAll({knife, helmet}), Refusal::Because(TextCode::LackGold));
  ExpectRefused(
      [&] {
        return MakeActions::BuyAll({knife, helmet});
      },
      Refusal::Because(TextCode::LackGold));

  data.gold = 2000;
  // The keeper's experience is set to zero first, so that the gain from this one purchase can be
  // seen.
  const int keeperExp = data.npcExp[BuildingId::kWeaponShop] = 0;
  ASSERT_EQ(MakeActions::BuyFromStall(knife), Refusal());
  EXPECT_EQ(data.gold, 1100);
  EXPECT_GT(data.npcExp[BuildingId::kWeaponShop], keeperExp);
  EXPECT_EQ(data.GetBagItemNum(kKnife), 3);
  // Bought once: the record has left its shelf.
  ExpectRefused([&] { return MakeActions::Buy(knife); }, Refusal::Quietly());

  // What an adventurer bought meanwhile costs nothing and is not handed out.
  const ShelfItem sold = Shelf::AddShelfItem(seller.ID(), kKnife, 100);
  sold->listTime = shopItemInfo::kSold;
  // Only the helmet is paid for, at 450; the sold knife doesn't make the whole purchase fail.
  ASSERT_EQ(MakeActions::BuyAll({sold, helmet}), Refusal());
  EXPECT_EQ(data.gold, 1100 - 450);
  EXPECT_EQ(data.GetBagItemNum(kHelmet), 1);
  EXPECT_THAT(Trade::ConsignedGoods(), IsEmpty());
}

}  // namespace
