/*
 * Runs the actions a player takes on adventurers, candidates and invitations directly on a test
 * town and checks what each one pays, changes or leaves alone. An action returns a Refusal that
 * counts as false when it went through, so EXPECT_FALSE around a call marks success; otherwise it
 * carries a text code or is quiet. Several priced actions also take a quote, which the tests draw
 * right at the call from the current state of the town. Gold, diamonds, cards and the warehouse
 * belong to the town and not to the adventurer, so tests set them to amounts that make an exact
 * charge visible.
 */
#include <functional>

#include "Classes/Actions/HeroesActions.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/FSM/HeroCare.h"
#include "Classes/FSM/Recruitment.h"
#include "Classes/Util/UserData.h"
#include "tests/rules/TownFixture.h"

namespace {

using HeroesActions = TownFixture;

constexpr int kBronzeEmblem = 991;
// A knife of the first level, of plain quality.
constexpr int kKnife = 999101;

// What a refused action must leave as it was.
struct Snapshot {
  int gold;
  int diamonds;
  float hireTimer;
  std::string customName;
  std::map<int, int> skills;
  std::vector<int> skillOffer;
  int quality;
  std::int64_t reputation;

  // Gold and diamonds come from the town, the rest from the adventurer. The maps and lists are
  // copied, so later changes to the hero do not reach the snapshot. The values must follow the
  // order in which the fields are declared.
  static Snapshot Of(const Hero& hero) {
    const DataManager& town = DataManager::Instance();
    return {town.gold,   town.diamonds,   hero.hireTimer, hero.customName,
            hero.skills, hero.skillOffer, hero.quality,   hero.reputation};
  }
  // A new field joins this comparison by itself, but it stays at its default in both snapshots,
  // and so compares equal, until Of fills it too.
  bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this by the type's namespace and uses it in failure messages. The talents and
// the offer are printed as sizes, so two snapshots that differ only inside them can print alike.
void PrintTo(const Snapshot& s, std::ostream* out) {
  *out << "gold " << s.gold << ", diamonds " << s.diamonds << ", hire " << s.hireTimer << ", name '"
       << s.customName << "', " << s.skills.size() << " talents, offer of " << s.skillOffer.size()
       << ", quality " << s.quality << ", reputation " << s.reputation;
}

// Any talent the game can offer will do; at throws if there are none, which ends the test there.
int FirstTalent() {
  std::vector<int> talents;
  DataHelper::GiftSkillList(talents);
  return talents.at(0);
}

// The day's free searches are kept as the day times 1000 plus those left, which outgrows an int in
// the year 7783: there the day came out of an overflow.
TEST_F(HeroesActions, TheDaysFreeSearchesComeBackEachDayUntilTheYear8000AndOn) {
  constexpr int kDay = 24 * 60 * 60;
  // The second time is day 47,482, kept as about 47 million, which fits an int. The last is about
  // day 2,314,814, kept as about 2.3 billion, which does not.
  for (const double day : {double{kStartTime}, 4'102'444'800.0, 2e11}) {
    now = day;
    // Each pass starts without a stored count, so the one before cannot lend it its day or its
    // searches.
    UserData::deleteValueForKey("TimesLeft");
    EXPECT_EQ(Recruitment::UseAllowance(1).shown, Recruitment::kDailySearches - 1) << day;
    // Taking 0 only reads: the same number again shows that the search taken above was stored.
    EXPECT_EQ(Recruitment::UseAllowance(0).shown, Recruitment::kDailySearches - 1) << day;
    now += kDay;
    EXPECT_EQ(Recruitment::UseAllowance(0).shown, Recruitment::kDailySearches) << day;
  }
}

using Arrange = std::function<void(Hero&)>;
using Act = std::function<Refusal(Hero&)>;

// For cases that are refused for what the action is given or for the town's money, not for the
// hero's state.
void Nothing(Hero&) {}

// Each case sets up one obstacle, acts, and compares the refusal with its text code and number.
// The hero, the money, the emblems, the team slots and the town's log must then be as they were.
TEST_F(HeroesActions, EachRefusalSaysWhyAndChangesNothing) {
  struct Case {
    const char* what;
    Arrange arrange;
    Act act;
    Refusal expected;
  };
  // Every case acts on an adventurer of this level, whose wage the text of short gold takes.
  constexpr int kLevel = 5;
  // Taken from an adventurer of its own, because the table is built before the cases make theirs.
  // The number is part of the expected refusal, so both must have the same level.
  const int wage = HeroCare::HireCost(Adventurer(kLevel));
  // The quote is drawn when the case acts, after its arrangement, so it is the price of the hero
  // as arranged.
  const Act hire = [](Hero& hero) { return HeroCare::Hire(hero, HeroCare::QuoteHire(hero)); };
  const Act dismiss = HeroCare::Dismiss;
  const Act reset = [](Hero& hero) {
    return HeroCare::ResetTalents(hero, HeroCare::QuoteReset(hero));
  };
  const Act advance = HeroCare::Advance;
  const Act newOffer = [](Hero& hero) {
    return HeroCare::DrawNewOffer(hero, HeroCare::QuoteNewOffer());
  };
  // The card is captured by value, since the returned function runs long after study has returned;
  // rename does the same with its name.
  const auto study = [](int card) {
    return [card](Hero& hero) { return HeroCare::Study(hero, card); };
  };
  const auto rename = [](std::string name) {
    return [name](Hero& hero) { return HeroCare::Rename(hero, name, HeroCare::QuoteRename()); };
  };
  // A leader names itself, so this alone puts the hero in a team without any other member.
  const auto inTeam = [](Hero& hero) { hero.leaderId = hero.ID(); };
  // Exactly enough for one step up: hall level 2, one emblem and 200 reputation. The cases below
  // each spoil one of these, so the refusal can come only from that one.
  const auto readyToAdvance = [this](Hero& hero) {
    data.buildings[BuildingId::kAssociation].level = 2;
    data.worldBag[kBronzeEmblem] = 1;
    hero.reputation = 200;
  };
  const Case cases[] = {
      {"hire short of gold", [this](Hero& hero) { data.gold = HeroCare::HireCost(hero) - 1; }, hire,
       Refusal::Because(TextCode::HireLacksGold, wage)},
      {"hire one in a team", inTeam, hire, Refusal::Because(TextCode::HireInTeam)},
      {"hire one waiting in the church",
       [&](Hero& hero) {
         // Both obstacles hold here, and the church must be the reason given, not the team.
         inTeam(hero);
         hero.churchTime = 30.f;
       },
       hire, Refusal::Because(TextCode::HireInChurch)},
      {"hire one employed", [](Hero& hero) { hero.hireTimer = Hero::kHired; }, hire,
       Refusal::Because(TextCode::AlreadyHired)},
      {"dismiss one in a team", inTeam, dismiss, Refusal::Because(TextCode::DismissInTeam)},
      {"dismiss one already leaving", [](Hero& hero) { hero.hireTimer = Hero::kDismissed; },
       dismiss, Refusal::Quietly()},
      {"rename to nothing", Nothing, rename(""), Refusal::Quietly()},
      {"rename to blanks", Nothing, rename(" \u3000\u200B"), Refusal::Quietly()},
      {"rename short of diamonds", [this](Hero&) { data.diamonds = HeroCare::RenameCost() - 1; },
       rename("Gil"), Refusal::Quietly()},
      {"reset short of diamonds",
       [this](Hero& hero) {
         // Experience enough for the two points spent.
         hero.exp = 1'000'000;
         hero.skills[FirstTalent()] = 2;
         data.diamonds = HeroCare::ResetCost(hero) - 1;
       },
       reset, Refusal::Because(TextCode::ResetLacksDiamonds)},
      {"new offer short of diamonds",
       [this](Hero& hero) {
         HeroCare::KeepOffer(hero);
         data.diamonds = HeroCare::NewOffersCost() - 1;
       },
       newOffer, Refusal::Because(TextCode::LackDiamonds)},
      {"study no card", [](Hero& hero) { hero.skillOffer = {FirstTalent()}; }, study(-1),
       Refusal::Quietly()},
      {"study a card beyond the offer", [](Hero& hero) { hero.skillOffer = {FirstTalent()}; },
       study(1), Refusal::Quietly()},
      {"study a card studied already", [](Hero& hero) { hero.skillOffer = {-FirstTalent()}; },
       study(0), Refusal::Quietly()},
      {"advance without the hall",
       [&](Hero& hero) {
         readyToAdvance(hero);
         // Set after readyToAdvance, which would otherwise raise the hall to 2 again; the same
         // order holds in the cases that follow.
         data.buildings[BuildingId::kAssociation].level = 1;
       },
       advance, Refusal::Because(TextCode::LackAssociationLevel)},
      {"advance without the reputation",
       [&](Hero& hero) {
         readyToAdvance(hero);
         // One short of the 200 that the step takes.
         hero.reputation = 199;
       },
       advance, Refusal::Because(TextCode::LackReputation)},
      {"advance without the emblem",
       [&](Hero& hero) {
         readyToAdvance(hero);
         data.worldBag[kBronzeEmblem] = 0;
       },
       advance, Refusal::Because(TextCode::LackEmblem)},
      {"advance at the top",
       [&](Hero& hero) {
         readyToAdvance(hero);
         // Hall, reputation and emblem are all there, so the quiet refusal comes from the rank
         // alone.
         hero.quality = HeroCare::kTopQuality;
       },
       advance, Refusal::Quietly()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Enough of both for any of the actions, unless the case takes it away.
    data.gold = 50'000;
    data.diamonds = 500;
    Hero& hero = Adventurer(kLevel);
    c.arrange(hero);
    // Taken after the arrangement, so only what the action itself does can make a difference.
    const Snapshot before = Snapshot::Of(hero);
    const int emblems = data.GetWorldBagItemNum(kBronzeEmblem);
    // These belong to the town, which the cases share, and are not in the snapshot, so they are
    // noted separately.
    const std::vector<int> slots = data.teamSlots;
    const auto logged = data.logs[LogIndex::kTown].size();

    EXPECT_EQ(c.act(hero), c.expected);
    EXPECT_EQ(Snapshot::Of(hero), before);
    EXPECT_EQ(data.GetWorldBagItemNum(kBronzeEmblem), emblems);
    EXPECT_EQ(data.teamSlots, slots);
    EXPECT_EQ(data.logs[LogIndex::kTown].size(), logged);
  }
}

TEST_F(HeroesActions, HiringPaysTheWageAndDismissingFreesTheTeamSlot) {
  Hero& hero = Adventurer(5);
  const int wage = HeroCare::HireCost(hero);
  ASSERT_GT(wage, 0);
  // The 7 left over shows that exactly the wage was paid.
  data.gold = wage + 7;
  EXPECT_FALSE(HeroCare::Hire(hero, HeroCare::QuoteHire(hero)));
  EXPECT_TRUE(hero.IsEmployed());
  EXPECT_EQ(data.gold, 7);

  // The slot of the dismissed hero is emptied in place: the list keeps its length and the next id
  // its position.
  data.teamSlots = {hero.ID(), hero.ID() + 1};
  EXPECT_FALSE(HeroCare::Dismiss(hero));
  EXPECT_TRUE(hero.IsDismissed());
  EXPECT_EQ(data.teamSlots, (std::vector{kEmptySlot, hero.ID() + 1}));
  EXPECT_EQ(data.gold, 7) << "a dismissal is free";
}

TEST_F(HeroesActions, ARenameTakesItsDiamondsAndAFavouriteMarkComesAndGoes) {
  Hero& hero = Adventurer();
  data.diamonds = HeroCare::RenameCost() + 3;
  EXPECT_FALSE(HeroCare::Rename(hero, "Gil", HeroCare::QuoteRename()));
  EXPECT_EQ(hero.customName, "Gil");
  EXPECT_EQ(data.diamonds, 3);

  // The mark is a number, above 0 while set, and the same call takes it back to 0.
  HeroCare::ToggleFavourite(hero);
  EXPECT_GT(hero.favourite, 0);
  HeroCare::ToggleFavourite(hero);
  EXPECT_EQ(hero.favourite, 0);
}

TEST_F(HeroesActions, TalentsAreOfferedStudiedToTheirTopAndResetForDiamonds) {
  Hero& hero = Adventurer(30);
  HeroCare::KeepOffer(hero);
  ASSERT_FALSE(hero.skillOffer.empty());
  const std::vector<int> first = hero.skillOffer;
  // An offer is drawn only when there is none to keep, so looking again cannot bring other
  // talents.
  HeroCare::KeepOffer(hero);
  EXPECT_EQ(hero.skillOffer, first) << "an untouched offer stays";

  const int talent = hero.skillOffer[0];
  EXPECT_FALSE(HeroCare::Study(hero, 0));
  EXPECT_EQ(HeroCare::TalentLevel(hero, talent), 1);
  // A studied card stays in the offer with its sign turned, which is how a second study of the
  // same card is recognised and refused.
  EXPECT_EQ(hero.skillOffer[0], -talent);

  // A talent at its top level stays there.
  hero.skills[talent] = Hero::kTopSkillLevel;
  // A fresh card for the same talent: the studied one is negative and would be refused before its
  // top level mattered.
  hero.skillOffer = {talent};
  // The study goes through and uses the card, though the level cannot rise.
  EXPECT_FALSE(HeroCare::Study(hero, 0));
  EXPECT_EQ(hero.skills[talent], Hero::kTopSkillLevel);

  data.diamonds = HeroCare::NewOffersCost() + 1;
  EXPECT_FALSE(HeroCare::DrawNewOffer(hero, HeroCare::QuoteNewOffer()));
  EXPECT_EQ(data.diamonds, 1);
  EXPECT_FALSE(hero.skillOffer.empty());
  // A new offer holds positive numbers only, so every card in it can still be studied.
  EXPECT_TRUE(std::ranges::all_of(hero.skillOffer, [](int offer) { return offer > 0; }));

  // Read before the reset, which empties the talents the cost is for; a cost of 0 would leave the
  // payment untested.
  const int cost = HeroCare::ResetCost(hero);
  ASSERT_GT(cost, 0);
  data.diamonds = cost;
  EXPECT_FALSE(HeroCare::ResetTalents(hero, HeroCare::QuoteReset(hero)));
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_TRUE(hero.skills.empty());
  EXPECT_TRUE(hero.skillOffer.empty());
}

TEST_F(HeroesActions, AdvancingTakesTheReputationAndTheEmblem) {
  Hero& hero = Adventurer(5);
  data.buildings[BuildingId::kAssociation].level = 2;
  data.worldBag[kBronzeEmblem] = 2;
  // Of 250 the step takes 200 and leaves 50, and one of the two emblems goes.
  hero.reputation = 250;
  EXPECT_FALSE(HeroCare::Advance(hero));
  EXPECT_EQ(hero.quality, 2);
  EXPECT_EQ(hero.reputation, 50);
  EXPECT_EQ(data.GetWorldBagItemNum(kBronzeEmblem), 1);
}

TEST_F(HeroesActions, AGiftLeavesTheWarehouseAndOnlyOneThatIsWornIsRepaid) {
  Hero& hero = Adventurer(5, 1000);
  // With nothing worn, the first knife is sure to be an improvement.
  hero.equipment.clear();
  HeroCare::GiftAnswer answer;
  EXPECT_EQ(HeroCare::Give(hero, kKnife, answer), Refusal::Quietly());
  // Asked with contains, because indexing the map would itself add an entry for the slot.
  EXPECT_FALSE(hero.equipment.contains(0));
  EXPECT_TRUE(hero.bag.empty());

  // Two knives: the first is worn, the second can only go into the bag.
  data.worldBag[kKnife] = 2;
  const int gold = data.gold;
  EXPECT_FALSE(HeroCare::Give(hero, kKnife, answer));
  EXPECT_TRUE(answer.worn);
  EXPECT_EQ(hero.equipment[0], kKnife);
  EXPECT_GT(answer.thanks.gold, 0);
  // The thanks are paid from the hero's own purse of 1000, and the town gains the same amount.
  EXPECT_EQ(hero.coin, 1000 - answer.thanks.gold);
  EXPECT_EQ(data.gold, gold + answer.thanks.gold);

  // The same again is no better: it goes into the bag, for nothing.
  EXPECT_FALSE(HeroCare::Give(hero, kKnife, answer));
  EXPECT_FALSE(answer.worn);
  EXPECT_EQ(hero.bag[kKnife], 1);
  EXPECT_EQ(data.GetWorldBagItemNum(kKnife), 0);
  // Over both gifts the town has gained just what the purse has lost.
  EXPECT_EQ(data.gold, gold + (1000 - hero.coin));
}

TEST_F(HeroesActions, ARefusedSearchKeepsTheCandidatesAndTheDiamonds) {
  data.recruitCandidates = {{.name = "Robin", .talents = {}}};
  // A minute ahead, so the free search is not yet due and must not move this time either.
  data.nextRecruitTime = static_cast<int>(now) + 60;
  data.diamonds = DataHelper::GiftNeedMoney() - 1;
  // Starts as true, so the false below shows that the refused search itself cleared it.
  bool special = true;
  EXPECT_EQ(Recruitment::SearchForFree(), Refusal::Because(TextCode::RefreshNotDue));
  EXPECT_EQ(Recruitment::SearchForDiamonds(special, Recruitment::QuotePaidSearch()),
            Refusal::Because(TextCode::LackDiamonds));
  EXPECT_FALSE(special);
  ASSERT_EQ(data.recruitCandidates.size(), 1u);
  EXPECT_EQ(data.recruitCandidates[0].name, "Robin");
  EXPECT_EQ(data.diamonds, DataHelper::GiftNeedMoney() - 1);
  EXPECT_EQ(data.nextRecruitTime, static_cast<int>(now) + 60);
}

TEST_F(HeroesActions, ASearchReplacesTheCandidatesAndAPaidOneBringsCards) {
  data.recruitCandidates.clear();
  // Due at this very moment, which is already enough for a free search.
  data.nextRecruitTime = static_cast<int>(now);
  EXPECT_FALSE(Recruitment::SearchForFree());
  EXPECT_FALSE(data.recruitCandidates.empty());
  EXPECT_GT(data.CalRecruitTime(), 0) << "the timer starts again";

  data.recruitCandidates.clear();
  data.diamonds = DataHelper::GiftNeedMoney() + 2;
  bool special = true;
  EXPECT_FALSE(Recruitment::SearchForDiamonds(special, Recruitment::QuotePaidSearch()));
  EXPECT_EQ(data.diamonds, 2);
  EXPECT_FALSE(data.recruitCandidates.empty());
  // A special candidate has a negative nameId; the flag must agree with the first candidate
  // whichever kind was drawn.
  EXPECT_EQ(special, data.recruitCandidates[0].nameId < 0);

  // Chance is pinned, so that the grant of cards below does not vary from run to run.
  FixRandom(0.999);
  const int cards = data.heroCards;
  const int granted = Recruitment::GrantSearchCards();
  EXPECT_GT(granted, 0);
  EXPECT_EQ(data.heroCards, cards + granted);
}

TEST_F(HeroesActions, ACandidateJoinsOnceAndNotIntoAFullTown) {
  peopleInfo candidate{.name = "Robin", .talents = {}};
  while (registry.GetCount() < DataHelper::MaxPeople()) AddHero();
  const int full = registry.GetCount();
  EXPECT_EQ(Recruitment::Hire(candidate), Refusal::Because(TextCode::HeroLimit));
  EXPECT_EQ(registry.GetCount(), full);
  EXPECT_FALSE(candidate.IsRecruited());

  // One adventurer leaves, which makes room for exactly one.
  registry.RemoveEntity(registry.Entities().begin()->second.get(), false);
  EXPECT_FALSE(Recruitment::Hire(candidate));
  EXPECT_EQ(registry.GetCount(), full);
  EXPECT_TRUE(candidate.IsRecruited());
  // The town is full again, yet the refusal is quiet and not HeroLimit: that the candidate has
  // already joined is looked at before the room.
  EXPECT_EQ(Recruitment::Hire(candidate), Refusal::Quietly());
  EXPECT_EQ(registry.GetCount(), full);
}

TEST_F(HeroesActions, AnInvitationIsRefusedWithoutItsCardsOrARoomAndForAComingCandidate) {
  constexpr int kInvitable = 2;
  // If this adventurer could not be invited at all, the refusals below would prove nothing about
  // their cases.
  ASSERT_EQ(spheroConfigMgr::Instance().Get(kInvitable).exchangeable, 1);
  const int cost = Invitation::CostOf(kInvitable);
  data.recruitCandidates.clear();
  // Raised as in the successful invitation below, so the hall is not what refuses.
  data.buildings[BuildingId::kAssociation].level += 5;

  struct Case {
    const char* what;
    std::function<void()> arrange;
    Refusal expected;
  };
  // A candidate who is a special adventurer carries its number negated in nameId, so -2 is the one
  // invited here.
  const Case cases[] = {
      {"one card short", [&] { data.heroCards = cost - 1; }, Refusal::Quietly()},
      {"a full town",
       [&] {
         while (registry.GetCount() < DataHelper::MaxPeople()) AddHero();
       },
       Refusal::Because(TextCode::HeroLimit)},
      {"among the candidates",
       [&] { data.recruitCandidates = {{.name = "x", .nameId = -kInvitable, .talents = {}}}; },
       Refusal::Because(TextCode::AlreadyCandidate)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Exactly the price, set before the arrangement so that the first case can take one card away.
    data.heroCards = cost;
    c.arrange();
    const int count = registry.GetCount();
    const int cards = data.heroCards;
    EXPECT_EQ(Invitation::Invite(kInvitable, Invitation::QuoteInvitation(kInvitable)), c.expected);
    EXPECT_EQ(data.heroCards, cards);
    EXPECT_EQ(registry.GetCount(), count);
    EXPECT_FALSE(registry.IsSpHeroExist(kInvitable));
    // The cases share one town: a candidate or a full town left behind would decide the next
    // refusal.
    data.recruitCandidates.clear();
    // The first entry is asked for anew each time, since a removal ends the iterator to it.
    while (registry.GetCount() > 0)
      registry.RemoveEntity(registry.Entities().begin()->second.get(), false);
  }
}

TEST_F(HeroesActions, AnInvitationSpendsItsCardsAndBringsTheAdventurerOnce) {
  constexpr int kInvitable = 2;
  const int cost = Invitation::CostOf(kInvitable);
  data.recruitCandidates.clear();
  data.buildings[BuildingId::kAssociation].level += 5;
  // Cards for two invitations, so the second cannot be refused for want of them.
  data.heroCards = 2 * cost;
  EXPECT_FALSE(Invitation::Invite(kInvitable, Invitation::QuoteInvitation(kInvitable)));
  EXPECT_TRUE(registry.IsSpHeroExist(kInvitable));
  EXPECT_EQ(data.heroCards, cost);

  EXPECT_EQ(Invitation::Invite(kInvitable, Invitation::QuoteInvitation(kInvitable)),
            Refusal::Quietly())
      << "it is in town already";
  // The refused second invitation leaves the cards for it unspent.
  EXPECT_EQ(data.heroCards, cost);
}

TEST_F(HeroesActions, AReadStoryStaysReadAfterAReload) {
  ResidentStories::MarkRead(Npc::kHotel, 3);
  SaveAndReload();
  EXPECT_EQ(data.npcStoryFlags[Npc::kHotel][3], 1);
  // Only the story that was marked has an entry; contains checks this without adding one.
  EXPECT_FALSE(data.npcStoryFlags[Npc::kHotel].contains(4));
}

}  // namespace
