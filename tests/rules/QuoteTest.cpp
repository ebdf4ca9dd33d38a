/*
 * Holds the priced actions of the game to one contract: an action charges what its quote showed,
 * or refuses and charges nothing. A table gives each action as a set of callbacks, and one test
 * runs every row twice on a freshly stocked town, first with a valid quote and then with one that
 * a change to the town has made stale. The callbacks share the fixture's data and the id of the
 * hero a case acts on, so a row's setup has to run before its quote. A last test covers the
 * payment step itself, with a price in several currencies.
 */
#include <array>
#include <functional>

#include "Classes/Actions/Construction.h"
#include "Classes/Actions/HeroesActions.h"
#include "Classes/Actions/MakeActions.h"
#include "Classes/Actions/RewardActions.h"
#include "Classes/Actions/StoreActions.h"
#include "Classes/Actions/TownActions.h"
#include "Classes/Actions/WorldActions.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/Data/SkillStudy.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/FSM/Recruitment.h"
#include "engine/base/Random.h"
#include "tests/rules/TownFixture.h"

namespace {

// The order matters only in that Balances() and the loops of the test index by it; a currency
// missing here would go unchecked.
constexpr std::array kCurrencies = {Currency::kGold, Currency::kDiamonds, Currency::kHeroCards,
                                    Currency::kRunes, Currency::kFishCoins};

// Members are public because the callbacks in kActions are free lambdas and reach the town through
// a QuoteTest reference.
class QuoteTest : public TownFixture {
 public:
  using TownFixture::data;
  std::array<int, kCurrencies.size()> Balances() const {
    std::array<int, kCurrencies.size()> held{};
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) held[i] = data.Balance(kCurrencies[i]);
    return held;
  }
  using TownFixture::Adventurer;
  using TownFixture::FixRandom;
  // Kept as an id rather than a reference, so that each callback looks the hero up again. It is 0
  // until a case sets it.
  int hero = 0;

  // No buildings, no studies, no jobs, and plenty of everything, so that only what a case takes
  // away stands in the way.
  void Afresh() {
    // A case that fixed the random source leaves the draws of the next one as they come.
    engine::Random::rules().setSource(nullptr);
    data.buildings.clear();
    data.learnedSkills.clear();
    data.manufactureQueue.clear();
    data.gold = 400'000;
    data.diamonds = 5'000;
    data.heroCards = 50;
    data.runes = 500;
    data.fishCoins = 500;
  }
  // The hall's level has to be set before NextLevel is asked, as the needs depend on it. Materials
  // are added to the bag, not set, so calling HallAt(2) and then HallAt(3) leaves enough for
  // either step, and a refusal then comes from the stale quote rather than from a lack of goods.
  void HallAt(int level) {
    data.buildings[BuildingId::kTownHall] = {.level = level};
    const buildingConfig& next = *Construction::NextLevel(BuildingId::kTownHall);
    data.worldLevel = next.needWorldLevel;
    for (const ItemCount& need : next.Materials()) data.worldBag[need.id] += need.count;
  }
  // An allowed action returns an empty Refusal, which converts to false; hence EXPECT_FALSE means
  // that the building work began.
  void HallGoingUp() {
    HallAt(2);
    EXPECT_FALSE(
        TownActions::Build(BuildingId::kTownHall, TownActions::QuoteBuild(BuildingId::kTownHall)));
  }
  void Pass(double seconds) { now += seconds; }
  // Dereferences the lookup without a check, so a case must have set the hero through Take() or by
  // hand first.
  Hero& Shown() const { return *EntityManager::Instance().GetEntityFromID(hero); }
  // An adventurer of the level, who is the one the case acts on.
  Hero& Take(int level) {
    Hero& taken = Adventurer(level);
    hero = taken.ID();
    return taken;
  }
  // One staying in the place until the timer runs out.
  void Waiting(location_type place, float Hero::*timer) {
    Hero& waiting = Take(1);
    waiting.ChangeLocation(place);
    // The state is loaded after the move so that it matches the new place, and the timer is
    // written last so that 600 is what the quote sees, whatever the two calls did to it.
    waiting.LoadFSMState();
    waiting.*timer = 600;
  }
};

// One priced action: a town where it can be done, its quote, the action on a quote, and a change
// of the town after which the quote it gave no longer stands.
struct PricedAction {
  const char* name;
  // Runs twice for each action, the second time after the action has been carried out once, so it
  // must set whatever Afresh() does not reset.
  std::function<void(QuoteTest&)> arrange;
  std::function<Quote(QuoteTest&)> quote;
  // Returns an empty Refusal when the action was done, and a refusal that converts to true when it
  // was not.
  std::function<Refusal(QuoteTest&, const Quote&)> act;
  std::function<void(QuoteTest&)> change;
};

constexpr int kSkill = 2100;
constexpr int kKnife = 999101;
constexpr int kCopper = 201;
// A special adventurer who answers invitations.
constexpr int kInvitable = 2;
constexpr int kMission = 1011;

const goldbuyConfig& Offer() {
  return goldbuyConfigMgr::Instance().Get(2);
}

// A pack of the store that sells gold for diamonds.
const tokenshopConfig& GoldPack() {
  static const tokenshopConfig pack = [] {
    tokenshopConfig made;
    made.id = 1;
    made.payKind = 2;
    made.price = 300;
    made.reward1Amount = 600;
    return made;
  }();
  return pack;
}

const workshopConfig& FirstWorkshopLevel() {
  return workshopConfigMgr::Instance().Get(1);
}

// The first kind of points alone reaches the lowest score of the first workshop level; the other
// two stay at zero.
Research::Points ResearchPoints() {
  return {FirstWorkshopLevel().scoreMin, 0, 0};
}

// Uses at(0), so an empty talent list throws here instead of handing a meaningless id to the
// cases.
int FirstTalent() {
  std::vector<int> talents;
  DataHelper::GiftSkillList(talents);
  return talents.at(0);
}

void ReadyToStudy(QuoteTest& t) {
  const skillConfig& row = skillConfigMgr::Instance().Get(kSkill, 2);
  // The returned record is not used; the call is made because Afresh() has emptied the learned
  // skills.
  SkillStudy::RecordOf(kSkill);
  t.data.buildings[row.researchBuildingId].level = row.researchBuildingLv;
  // Assigns the exact count needed, so a second arrangement does not build up a surplus.
  for (const auto& [id, count] : row.ResearchMaterials()) t.data.worldBag[id] = count;
}

// Goes one step beyond ReadyToStudy() by starting the study. QuoteStudy and Study are then called
// with the same arguments as for a start, but now they price and perform the finish.
void Studying(QuoteTest& t) {
  ReadyToStudy(t);
  EXPECT_FALSE(SkillStudy::Study(kSkill, 2, SkillStudy::QuoteStudy(kSkill, 2)));
}

// The changes spoil a quote in different ways. Some move the price, as when the hall reaches level
// 3, time passes or a hero rises to level 20; some empty the purse; and one fills the gold up to
// MaxCoin, so that the town can still pay but has no room for what it buys. A new row needs a
// change that makes its action refuse, or the second half of the test fails.
const PricedAction kActions[] = {
    {"a building's next level", [](QuoteTest& t) { t.HallAt(2); },
     [](QuoteTest&) { return TownActions::QuoteBuild(BuildingId::kTownHall); },
     [](QuoteTest&, const Quote& q) { return TownActions::Build(BuildingId::kTownHall, q); },
     [](QuoteTest& t) { t.HallAt(3); }},
    {"a construction's rush", [](QuoteTest& t) { t.HallGoingUp(); },
     [](QuoteTest&) { return TownActions::QuoteSpeedUp(BuildingId::kTownHall); },
     [](QuoteTest&, const Quote& q) { return TownActions::SpeedUp(BuildingId::kTownHall, q); },
     [](QuoteTest& t) { t.Pass(300); }},
    {"the coin shop's gold", [](QuoteTest&) {},
     [](QuoteTest&) { return TownActions::QuoteGold(Offer()); },
     [](QuoteTest&, const Quote& q) { return TownActions::BuyGold(Offer(), q); },
     [](QuoteTest& t) { t.data.diamonds = Offer().price - 1; }},
    {"a skill's study", ReadyToStudy, [](QuoteTest&) { return SkillStudy::QuoteStudy(kSkill, 2); },
     [](QuoteTest&, const Quote& q) { return SkillStudy::Study(kSkill, 2, q); },
     [](QuoteTest&) { SkillStudy::RecordOf(kSkill).level = 2; }},
    {"a study's finish", Studying, [](QuoteTest&) { return SkillStudy::QuoteStudy(kSkill, 2); },
     [](QuoteTest&, const Quote& q) { return SkillStudy::Study(kSkill, 2, q); },
     [](QuoteTest& t) { t.Pass(300); }},
    {"a revival at the church",
     [](QuoteTest& t) {
       Hero& hero = QuoteTest::Adventurer();
       // The change later cuts this wait from 600 to 100. A quote goes stale when the wait gets
       // shorter just as when it gets longer.
       hero.churchTime = 600;
       t.hero = hero.ID();
     },
     [](QuoteTest& t) { return TownActions::QuoteBuyOff(t.hero, &Hero::Revive); },
     [](QuoteTest& t, const Quote& q) { return TownActions::BuyOffWait(t.hero, &Hero::Revive, q); },
     [](QuoteTest& t) { EntityManager::Instance().GetEntityFromID(t.hero)->churchTime = 100; }},
    {"a craft's finish",
     [](QuoteTest& t) {
       t.data.buildings[BuildingId::kWeaponShop].level = 1;
       t.data.worldBag = {{kCopper, 10}, {kKnife, 2}};
       // The craft has to be under way before its finish can be quoted; starting it is paid for
       // here, ahead of the balances the test compares.
       EXPECT_FALSE(MakeActions::StartCraft(kKnife, 1, {}, MakeActions::QuoteCraft(kKnife, 1)));
     },
     [](QuoteTest&) { return MakeActions::QuoteFinishCraft(kKnife); },
     [](QuoteTest&, const Quote& q) { return MakeActions::FinishCraftNow(kKnife, q); },
     [](QuoteTest& t) { t.data.diamonds = 0; }},
    {"a research",
     [](QuoteTest& t) {
       // Pins the random draws so that both runs of the case go alike; Afresh() takes the fixed
       // source away again for the next case.
       t.FixRandom(0);
       // Three times the points that one research puts in, so the points do not run short in the
       // first run.
       t.data.researchPoints = {3 * FirstWorkshopLevel().scoreMin, 0, 0};
     },
     [](QuoteTest&) { return TownActions::QuoteResearch(ResearchPoints()); },
     [](QuoteTest&, const Quote& q) {
       // An output the call requires; what was researched is not checked here, only the price.
       TownActions::Researched result;
       return TownActions::Research(ResearchPoints(), 1, result, q);
     },
     [](QuoteTest& t) { t.data.researchPoints = {}; }},
    {"a craft's start",
     [](QuoteTest& t) {
       t.data.buildings[BuildingId::kWeaponShop].level = 1;
       // The bag is replaced whole, so materials left by an earlier case cannot help this one.
       t.data.worldBag = {{kCopper, 10}, {kKnife, 2}};
     },
     [](QuoteTest&) { return MakeActions::QuoteCraft(kKnife, 1); },
     [](QuoteTest&, const Quote& q) { return MakeActions::StartCraft(kKnife, 1, {}, q); },
     [](QuoteTest& t) { t.data.gold = 0; }},
    {"a material order", [](QuoteTest&) {},
     [](QuoteTest&) { return Orders::QuoteOrder(kCopper, 10); },
     [](QuoteTest&, const Quote& q) { return Orders::Publish(kCopper, 10, q); },
     [](QuoteTest& t) { t.data.gold = 0; }},
    {"an adventurer's hire", [](QuoteTest& t) { t.Take(5); },
     [](QuoteTest& t) { return HeroCare::QuoteHire(t.Shown()); },
     [](QuoteTest& t, const Quote& q) { return HeroCare::Hire(t.Shown(), q); },
     [](QuoteTest& t) { t.Shown().level = 20; }},
    {"a talent reset", [](QuoteTest& t) { t.Take(30).skills[FirstTalent()] = 2; },
     [](QuoteTest& t) { return HeroCare::QuoteReset(t.Shown()); },
     [](QuoteTest& t, const Quote& q) { return HeroCare::ResetTalents(t.Shown(), q); },
     [](QuoteTest& t) { t.Shown().skills.begin()->second = 1; }},
    {"a new talent offer", [](QuoteTest& t) { HeroCare::KeepOffer(t.Take(30)); },
     [](QuoteTest&) { return HeroCare::QuoteNewOffer(); },
     [](QuoteTest& t, const Quote& q) { return HeroCare::DrawNewOffer(t.Shown(), q); },
     [](QuoteTest& t) { t.data.diamonds = 0; }},
    {"a nickname", [](QuoteTest& t) { t.Take(1); },
     [](QuoteTest&) { return HeroCare::QuoteRename(); },
     [](QuoteTest& t, const Quote& q) { return HeroCare::Rename(t.Shown(), "Gil", q); },
     [](QuoteTest& t) { t.data.diamonds = 0; }},
    {"the missions drawn again", [](QuoteTest& t) { t.data.missionCountdown = 1800; },
     [](QuoteTest&) { return WorldActions::QuoteRefreshMissions(); },
     [](QuoteTest&, const Quote& q) { return WorldActions::RefreshMissions(q); },
     [](QuoteTest& t) { t.data.missionCountdown = 90; }},
    {"a wake at the hotel",
     [](QuoteTest& t) { t.Waiting(location_type::HotelResting, &Hero::waitTime); },
     [](QuoteTest& t) { return WorldActions::QuoteRelease(t.Shown()); },
     [](QuoteTest& t, const Quote& q) {
       return WorldActions::Release(t.hero, HeroStatus::Resting, q);
     },
     [](QuoteTest& t) { t.Shown().waitTime = 1200; }},
    {"a revival from the team editor",
     [](QuoteTest& t) { t.Waiting(location_type::Church, &Hero::churchTime); },
     [](QuoteTest& t) { return WorldActions::QuoteRelease(t.Shown()); },
     [](QuoteTest& t, const Quote& q) {
       return WorldActions::Release(t.hero, HeroStatus::InChurch, q);
     },
     [](QuoteTest& t) { t.Shown().churchTime = 1200; }},
    {"an invitation",
     [](QuoteTest& t) {
       // Afresh() leaves the candidates alone, so those from earlier cases and from this one's
       // first run are removed here.
       t.data.recruitCandidates.clear();
       t.data.buildings[BuildingId::kAssociation].level = 6;
       // Holds exactly the cost, so a correct payment brings the cards down to 0.
       t.data.heroCards = Invitation::CostOf(kInvitable);
     },
     [](QuoteTest&) { return Invitation::QuoteInvitation(kInvitable); },
     [](QuoteTest&, const Quote& q) { return Invitation::Invite(kInvitable, q); },
     [](QuoteTest& t) { t.data.heroCards = 0; }},
    {"a search for diamonds", [](QuoteTest&) {},
     [](QuoteTest&) { return Recruitment::QuotePaidSearch(); },
     [](QuoteTest&, const Quote& q) {
       // Needed only to receive the result; whether the one found is special has no bearing on the
       // price.
       bool special = false;
       return Recruitment::SearchForDiamonds(special, q);
     },
     [](QuoteTest& t) { t.data.diamonds = 0; }},
    {"a team sent on a mission",
     [](QuoteTest& t) {
       // Writes the mission straight into the story slot instead of refreshing the list, so the
       // offer does not depend on building levels or draws.
       t.data.missionList[0] = {kMission, MissionState::kOffered};
       Hero& member = t.Take(3);
       t.data.TeamSlots(0)[0] = member.ID();
       // Standing in a team slot is not enough by itself: the hire timer also marks the hero as a
       // member of a player's team.
       member.hireTimer = Hero::kInPlayerTeam;
     },
     [](QuoteTest&) { return WorldActions::QuoteDispatch(0, kMission); },
     [](QuoteTest&, const Quote& q) { return WorldActions::SendTeam(0, kMission, q); },
     [](QuoteTest& t) { t.Shown().level = 20; }},
    {"the store's gold", [](QuoteTest&) {},
     [](QuoteTest&) { return StoreActions::QuoteGoldPack(GoldPack()); },
     [](QuoteTest&, const Quote& q) { return StoreActions::BuyGoldWithDiamonds(GoldPack(), q); },
     [](QuoteTest& t) { t.data.gold = t.data.MaxCoin(); }},
    {"a summoning", [](QuoteTest&) {},
     [](QuoteTest&) { return RewardActions::QuoteSummon(RewardActions::Summoning::kTen); },
     [](QuoteTest&, const Quote& q) {
       return RewardActions::Summon(RewardActions::Summoning::kTen, q);
     },
     [](QuoteTest& t) { t.data.runes = 0; }},
};

}  // namespace

// The first half proves the charge and the second the refusal. SCOPED_TRACE puts the row's name on
// a failure, which would otherwise only point into the shared loop.
TEST_F(QuoteTest, EachPricedActionTakesExactlyItsQuoteAndRefusesOneTheTownHasOutgrown) {
  for (const PricedAction& action : kActions) {
    SCOPED_TRACE(action.name);
    Afresh();
    action.arrange(*this);
    const Quote quote = action.quote(*this);
    // A quote that is refused or free would let the checks below pass without proving anything, so
    // both end the test here.
    ASSERT_FALSE(quote.Why());
    ASSERT_FALSE(quote.IsFree());
    const auto before = Balances();

    // ASSERT rather than EXPECT, since comparing balances makes no sense if the action was not
    // carried out.
    ASSERT_EQ(action.act(*this, quote), Refusal());

    const auto after = Balances();
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
      const int taken = quote.Amount(kCurrencies[i]);
      if (taken > 0) {
        EXPECT_EQ(after[i], before[i] - taken) << "currency " << i;
      } else {
        // A currency outside the quote may grow but not shrink: buying gold for diamonds lowers
        // the diamonds by the quoted amount and may raise the gold.
        EXPECT_GE(after[i], before[i]) << "currency " << i << " is not in the quote";
      }
    }

    // The first run has spent money and used up the setup, so the stale quote needs a new town to
    // be taken from.
    Afresh();
    action.arrange(*this);
    const Quote shown = action.quote(*this);
    action.change(*this);
    // Read after the change and not before it, because many changes set a currency themselves;
    // only what the refused action does may count.
    const auto unchanged = Balances();
    EXPECT_TRUE(action.act(*this, shown)) << "the town changed since the quote";
    EXPECT_EQ(Balances(), unchanged);
  }
}

TEST_F(QuoteTest, AQuoteOfSeveralCurrenciesIsPaidWholeOrNotAtAll) {
  data.gold = 100;
  data.diamonds = 9;
  // Gold is named twice, 60 and 40, and adds up to the 100 held, while the 10 diamonds are one
  // more than the 9 held. Only the diamonds fall short.
  const Quote price =
      Quote::Of(Currency::kGold, 60).And(Currency::kDiamonds, 10).And(Currency::kGold, 40);
  EXPECT_EQ(price.Amount(Currency::kGold), 100) << "the same currency adds up";
  // The price as built knows nothing of the purse; Checked() compares it with the balances and
  // fills in the reason.
  const Quote checked = data.Checked(price);
  EXPECT_FALSE(checked.Covered());
  EXPECT_EQ(checked.Why(), Refusal::Because(TextCode::LackDiamonds));

  // Both ways of paying must give the same reason, and neither may take the gold before finding
  // that the diamonds are lacking.
  EXPECT_EQ(data.Pay(checked, price), Refusal::Because(TextCode::LackDiamonds));
  EXPECT_EQ(data.TrySpend(price), Refusal::Because(TextCode::LackDiamonds));
  EXPECT_EQ(data.gold, 100) << "the gold is not taken when the diamonds are short";

  data.diamonds = 10;
  // The quote checked afresh decides whether the town can pay. The older one, made when a diamond
  // was lacking, stands for what was shown; its amounts still agree, so its old refusal does not
  // block the payment.
  EXPECT_EQ(data.Pay(data.Checked(price), checked), Refusal());
  EXPECT_EQ(data.gold, 0);
  EXPECT_EQ(data.diamonds, 0);
}
