#include <array>
#include <functional>

#include "Classes/Actions/Construction.h"
#include "Classes/Actions/TownActions.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "tests/rules/TownFixture.h"

namespace {

constexpr std::array kCurrencies = {Currency::kGold, Currency::kDiamonds, Currency::kHeroCards,
                                    Currency::kRunes, Currency::kFishCoins};

class QuoteTest : public TownFixture {
 public:
  using TownFixture::data;
  std::array<int, kCurrencies.size()> Balances() const {
    std::array<int, kCurrencies.size()> held{};
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) held[i] = data.Balance(kCurrencies[i]);
    return held;
  }
  // Plenty of everything, so that only what a case takes away stands in the way.
  void Rich() {
    data.gold = 400'000;
    data.diamonds = 5'000;
    data.heroCards = 50;
    data.runes = 500;
    data.fishCoins = 500;
  }
  void HallAt(int level) {
    data.buildings[BuildingId::kTownHall] = {.level = level};
    const buildingConfig& next = *Construction::NextLevel(BuildingId::kTownHall);
    data.worldLevel = next.needWorldLevel;
    for (const ItemCount& need : next.Materials()) data.worldBag[need.id] += need.count;
  }
  void HallGoingUp() {
    HallAt(2);
    EXPECT_FALSE(TownActions::Build(BuildingId::kTownHall,
                                    TownActions::QuoteBuild(BuildingId::kTownHall)));
  }
  void Pass(double seconds) { now += seconds; }
};

// One priced action: a town where it can be done, its quote, the action on a quote, and a change
// of the town after which the quote it gave no longer stands.
struct PricedAction {
  const char* name;
  std::function<void(QuoteTest&)> arrange;
  std::function<Quote()> quote;
  std::function<Refusal(const Quote&)> act;
  std::function<void(QuoteTest&)> change;
};

const goldbuyConfig& Offer() {
  return goldbuyConfigMgr::Instance().Get(2);
}

const PricedAction kActions[] = {
    {"a building's next level", [](QuoteTest& t) { t.HallAt(2); },
     [] { return TownActions::QuoteBuild(BuildingId::kTownHall); },
     [](const Quote& q) { return TownActions::Build(BuildingId::kTownHall, q); },
     [](QuoteTest& t) { t.HallAt(3); }},
    {"a construction's rush", [](QuoteTest& t) { t.HallGoingUp(); },
     [] { return TownActions::QuoteSpeedUp(BuildingId::kTownHall); },
     [](const Quote& q) { return TownActions::SpeedUp(BuildingId::kTownHall, q); },
     [](QuoteTest& t) { t.Pass(300); }},
    {"the coin shop's gold", [](QuoteTest&) {}, [] { return TownActions::QuoteGold(Offer()); },
     [](const Quote& q) { return TownActions::BuyGold(Offer(), q); },
     [](QuoteTest& t) { t.data.diamonds = Offer().price - 1; }},
};

}  // namespace

TEST_F(QuoteTest, EachPricedActionTakesExactlyItsQuoteAndRefusesOneTheTownHasOutgrown) {
  for (const PricedAction& action : kActions) {
    SCOPED_TRACE(action.name);
    data.buildings.clear();
    Rich();
    action.arrange(*this);
    const Quote quote = action.quote();
    ASSERT_FALSE(quote.Why());
    ASSERT_FALSE(quote.IsFree());
    const auto before = Balances();

    ASSERT_EQ(action.act(quote), Refusal());

    const auto after = Balances();
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
      const int taken = quote.Amount(kCurrencies[i]);
      if (taken > 0) {
        EXPECT_EQ(after[i], before[i] - taken) << "currency " << i;
      } else {
        EXPECT_GE(after[i], before[i]) << "currency " << i << " is not in the quote";
      }
    }

    data.buildings.clear();
    Rich();
    action.arrange(*this);
    const Quote shown = action.quote();
    action.change(*this);
    const auto unchanged = Balances();
    EXPECT_TRUE(action.act(shown)) << "the town changed since the quote";
    EXPECT_EQ(Balances(), unchanged);
  }
}

TEST_F(QuoteTest, AQuoteOfSeveralCurrenciesIsPaidWholeOrNotAtAll) {
  data.gold = 100;
  data.diamonds = 9;
  const Quote price =
      Quote::Of(Currency::kGold, 60).And(Currency::kDiamonds, 10).And(Currency::kGold, 40);
  EXPECT_EQ(price.Amount(Currency::kGold), 100) << "the same currency adds up";
  const Quote checked = data.Checked(price);
  EXPECT_FALSE(checked.Covered());
  EXPECT_EQ(checked.Why(), Refusal::Because(TextCode::LackDiamonds));

  EXPECT_EQ(data.Pay(checked, price), Refusal::Because(TextCode::LackDiamonds));
  EXPECT_EQ(data.TrySpend(price), Refusal::Because(TextCode::LackDiamonds));
  EXPECT_EQ(data.gold, 100) << "the gold is not taken when the diamonds are short";

  data.diamonds = 10;
  EXPECT_EQ(data.Pay(data.Checked(price), checked), Refusal());
  EXPECT_EQ(data.gold, 0);
  EXPECT_EQ(data.diamonds, 0);
}
