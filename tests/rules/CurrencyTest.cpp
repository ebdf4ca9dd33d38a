/*
 * Puts every currency through the same rows of a table. A spend of one more than the balance is
 * refused and leaves it alone, a spend of nothing or of the whole balance goes through, and a gain
 * above the row's limit is dropped. Both tests measure against the balance they find, so no
 * starting amount is assumed.
 */
#include "Classes/Config/TextCode.h"
#include "tests/rules/TownFixture.h"

namespace {

class CurrencyTest : public TownFixture {};

struct Case {
  Currency currency;
  int shortText;  // 0: refused quietly
  int largestGain;
};

constexpr Case kCases[] = {
    {Currency::kGold, TextCode::LackGold, 2'000'000'000},
    {Currency::kDiamonds, TextCode::LackDiamonds, 40000},
    {Currency::kHeroCards, 0, 100},
    {Currency::kRunes, 0, 9999},
    {Currency::kFishCoins, TextCode::LackFishCoins, 9999},
};

}  // namespace

TEST_F(CurrencyTest, ASpendTheBalanceCannotCoverIsRefusedAndTakesNothing) {
  DataManager& town = DataManager::Instance();
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    town.Earn(c.currency, 30);
    const int before = town.Balance(c.currency);

    const Refusal refused = town.TrySpend(c.currency, before + 1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused.Code(), c.shortText);
    EXPECT_EQ(town.Balance(c.currency), before);

    // A Refusal that reads as false means the spend went through; the second call takes exactly
    // everything.
    EXPECT_FALSE(town.TrySpend(c.currency, 0));
    EXPECT_FALSE(town.TrySpend(c.currency, before));
    EXPECT_EQ(town.Balance(c.currency), 0);
  }
}

TEST_F(CurrencyTest, AGainAboveItsLimitIsNotBelieved) {
  DataManager& town = DataManager::Instance();
  for (const Case& c : kCases) {
    if (c.currency == Currency::kGold) continue;  // gold is held by its vault, not a limit
    SCOPED_TRACE(static_cast<int>(c.currency));
    const int before = town.Balance(c.currency);
    // The refused gain comes first, so the sum on the next line also shows that it left nothing
    // behind.
    EXPECT_EQ(town.Earn(c.currency, c.largestGain + 1), before);
    EXPECT_EQ(town.Earn(c.currency, c.largestGain), before + c.largestGain);
  }
}
