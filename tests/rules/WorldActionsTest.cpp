/*
 * Tests the actions behind the world screens: drawing new missions, sending teams out, ending a
 * stay early for a price, and drafting and saving teams. A paid action takes two steps, a quote
 * and then the action with that quote, which is checked against the present price and state. A
 * Refusal that tests as false means success, Because names the text to show, and Quietly refuses
 * without one. A draft holds the ids of adventurers, three places to a line; it reaches the stored
 * team only through SaveTeam, although joining or leaving changes the adventurer's hireTimer at
 * once.
 */
#include "Classes/Actions/WorldActions.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/TeamWages.h"
#include "tests/rules/TownFixture.h"

namespace {

using WorldActions::Draft;
using WorldActions::TeamMove;

constexpr int kFirstMission = 1011;
// The forest patrol's shortest choice: level 5, 810 gold.
constexpr int kForestPatrol = -11;

class WorldActionsTest : public TownFixture {
 protected:
  // Membership is written in two places, the team's slot and the adventurer's hireTimer, and the
  // actions read both. A test that set only one would describe a team that cannot arise from
  // joining and saving.
  Hero& Member(int team, int slot, int level = 1) {
    Hero& hero = Adventurer(level);
    data.TeamSlots(team)[slot] = hero.ID();
    hero.hireTimer = Hero::kInPlayerTeam;
    return hero;
  }

  // What any action on the teams may touch.
  struct Snapshot {
    int gold, diamonds;
    std::vector<std::int64_t> coins;
    std::vector<int> leaders;
    std::vector<float> hireTimers;
    int missionState;
    std::size_t expeditions;
    // The defaulted comparison takes in every field, so a value added to the snapshot is compared
    // without further work.
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take(const std::vector<Hero*>& heroes) const {
    // The values follow the order of the fields. The three empty lists are filled below, one entry
    // for each adventurer in the order given.
    Snapshot s{data.gold,
               data.diamonds,
               {},
               {},
               {},
               data.GetMissonState(kFirstMission),
               data.expeditions.size()};
    for (const Hero* hero : heroes) {
      s.coins.push_back(hero->coin);
      s.leaders.push_back(hero->leaderId);
      s.hireTimers.push_back(hero->hireTimer);
    }
    return s;
  }

  // A new Draft is not empty by itself: each place has to hold kEmptyPlace.
  static Draft Empty() {
    Draft draft;
    draft.fill(WorldActions::kEmptyPlace);
    return draft;
  }

  void OfferFirstMission() { data.missionList[0] = {kFirstMission, MissionState::kOffered}; }
};

TEST_F(WorldActionsTest, ARefreshIsPaidInDiamondsOrRefusedWithNothingDrawn) {
  // A countdown of 600 serves both halves: a refusal must leave it alone, and a paid refresh must
  // start it again at more than that.
  data.missionCountdown = 600;
  const int price = MissonRefreshPrice();
  ASSERT_GT(price, 0);
  const MissionList before = data.missionList;

  data.diamonds = price - 1;
  // One diamond short, the quote carries the reason, and the action hands it on without drawing.
  EXPECT_EQ(WorldActions::RefreshMissions(WorldActions::QuoteRefreshMissions()),
            Refusal::Because(TextCode::LackDiamonds));
  EXPECT_EQ(data.diamonds, price - 1);
  EXPECT_EQ(data.missionList, before);
  EXPECT_EQ(data.missionCountdown, 600);

  // The exact price is enough and leaves 0.
  data.diamonds = price;
  EXPECT_FALSE(WorldActions::RefreshMissions(WorldActions::QuoteRefreshMissions()));
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_NE(data.missionList, before);
  EXPECT_GT(data.missionCountdown, 600);
}

TEST_F(WorldActionsTest, TheMissionClockDrawsAfreshForNothingOnlyWhenItRunsOut) {
  // The first tick only counts from 2 to 1. The second reaches the end, draws new missions and
  // restarts the clock, and having no diamonds does not matter.
  data.missionCountdown = 2;
  data.diamonds = 0;
  const MissionList before = data.missionList;
  EXPECT_FALSE(WorldActions::TickMissionClock());
  EXPECT_EQ(data.missionCountdown, 1);
  EXPECT_EQ(data.missionList, before);

  EXPECT_TRUE(WorldActions::TickMissionClock());
  EXPECT_NE(data.missionList, before);
  EXPECT_GT(data.missionCountdown, 600);
  EXPECT_EQ(data.diamonds, 0);
}

// Every refusal leaves the gold, the purses, the links and the mission as they were.
TEST_F(WorldActionsTest, ATeamThatCannotGoIsRefusedAndStaysAsItWas) {
  OfferFirstMission();
  // Team 0 is one level short of the patrol's 5 and team 2 just meets it; team 1 is left empty on
  // purpose.
  Hero& novice = Member(0, 0, 4);
  Hero& veteran = Member(2, 0, 5);
  struct Case {
    const char* why;
    int team;
    int destination;
    int gold;
    Refusal expected;
  };
  // 809 is one less than the patrol's fee, so the last case fails on gold alone. The empty team
  // gets a different answer for a mission than for an expedition, because the two ask their
  // questions in a different order.
  const Case cases[] = {
      {"empty team", 1, kFirstMission, 50'000, Refusal::Because(TextCode::TeamEmpty)},
      {"short of the fee", 0, kFirstMission, 10, Refusal::Because(TextCode::DispatchLacksGold)},
      // The level is asked first, and nobody has the level of a beginner.
      {"empty on expedition", 1, kForestPatrol, 50'000,
       Refusal::Because(TextCode::ExpeditionLevelTooLow, 5)},
      {"below the level", 0, kForestPatrol, 50'000,
       Refusal::Because(TextCode::ExpeditionLevelTooLow, 5)},
      {"short of the expedition", 2, kForestPatrol, 809,
       Refusal::Because(TextCode::DispatchLacksGold)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    data.gold = c.gold;
    // Taken after the case has set its gold, so the comparison covers only what SendTeam does.
    const Snapshot before = Take({&novice, &veteran});
    EXPECT_EQ(WorldActions::SendTeam(c.team, c.destination,
                                     WorldActions::QuoteDispatch(c.team, c.destination)),
              c.expected);
    EXPECT_EQ(Take({&novice, &veteran}), before);
    // An errand of 0 means that the team is at home.
    EXPECT_EQ(Dispatch::Errand(c.team), 0);
  }
}

TEST_F(WorldActionsTest, AMissionIsPaidForAndItsWagesGoToTheMembers) {
  OfferFirstMission();
  // Different levels give different shares, so a mix-up between the two purses would show. The
  // second member sits in slot 4, with empty places between.
  Hero& leader = Member(0, 0, 3);
  Hero& second = Member(0, 4, 1);
  int fee = 0;
  std::map<int, int> shares;
  // Fills in the whole fee and each member's share of it, keyed by the adventurer's id.
  Helper::CalTeamNeedCoin(0, fee, shares);
  ASSERT_GT(shares[leader.ID()], shares[second.ID()]);
  EXPECT_EQ(WorldActions::DispatchFee(0, kFirstMission), fee);

  // Gold equal to the fee is enough; the town may spend down to 0.
  data.gold = fee;
  EXPECT_FALSE(
      WorldActions::SendTeam(0, kFirstMission, WorldActions::QuoteDispatch(0, kFirstMission)));
  EXPECT_EQ(data.gold, 0);
  // The fee is not lost but moves into the members' purses, each getting the share worked out
  // before.
  EXPECT_EQ(leader.coin, shares[leader.ID()]);
  EXPECT_EQ(second.coin, shares[second.ID()]);
  // The mission is no longer on offer once a team has left for it, and the members are tied to the
  // leader by leaderId.
  EXPECT_EQ(data.GetMissonState(kFirstMission), 0);
  EXPECT_EQ(second.leaderId, leader.ID());
  EXPECT_EQ(Dispatch::Errand(0), kFirstMission);
}

TEST_F(WorldActionsTest, AnExpeditionCostsItsChoiceAndEndsWhenItSays) {
  Hero& leader = Member(0, 0, 5);
  // The code -11 leads to this row, the first choice of expedition 1. Cost and duration are read
  // from the table, so the test follows a change there.
  const expeditionConfig::Tier tier = expeditionConfigMgr::Instance().Get(1).Tiers()[0];
  EXPECT_TRUE(WorldActions::IsExpedition(kForestPatrol));
  EXPECT_FALSE(WorldActions::IsExpedition(kFirstMission));
  EXPECT_EQ(WorldActions::DispatchFee(0, kForestPatrol), tier.cost);

  const int gold = data.gold;
  EXPECT_FALSE(
      WorldActions::SendTeam(0, kForestPatrol, WorldActions::QuoteDispatch(0, kForestPatrol)));
  EXPECT_EQ(gold - data.gold, tier.cost);
  // Unlike a mission's fee, the cost of an expedition does not reach the leader's purse.
  EXPECT_EQ(leader.coin, 0);
  // Expeditions are kept under the leader's id, and the end is a point in time: now plus the
  // seconds of the choice.
  EXPECT_EQ(data.expeditions.at(leader.ID()).code, kForestPatrol);
  EXPECT_EQ(data.expeditions.at(leader.ID()).endTime, static_cast<int>(now) + tier.seconds);

  // Its team comes home for nothing once it is over.
  ASSERT_TRUE(leader.IsOnExpedition());
  const int left = data.gold;
  WorldActions::BringHomeFromExpedition(leader.ID());
  EXPECT_FALSE(leader.IsOnExpedition());
  EXPECT_FALSE(data.expeditions.contains(leader.ID()));
  EXPECT_EQ(data.gold, left);
}

// A rest and a church stay are ended early for diamonds; what was asked must still hold at Yes.
TEST_F(WorldActionsTest, WakingAndRevivingArePaidOnlyForWhatWasAsked) {
  // The pointer to a member lets one loop wind either timer, waitTime for the hotel and churchTime
  // for the church.
  struct Case {
    location_type place;
    float Hero::*timer;
    HeroStatus status;
    int lackText;
  };
  const Case cases[] = {
      {location_type::HotelResting, &Hero::waitTime, HeroStatus::Resting,
       TextCode::WakeLacksDiamonds},
      {location_type::Church, &Hero::churchTime, HeroStatus::InChurch,
       TextCode::ReviveLacksDiamonds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    Hero& hero = Adventurer();
    // The place comes first, because LoadFSMState picks the state that belongs to it. The timer is
    // set last so that the price rests on these 50 seconds and not on a value given on entering
    // the state.
    hero.ChangeLocation(c.place);
    hero.LoadFSMState();
    hero.*c.timer = 50;
    ASSERT_EQ(hero.HeroState(), c.status);
    const WorldActions::ReleaseTerms terms = WorldActions::TermsOf(hero);
    EXPECT_EQ(terms.currency, Currency::kDiamonds);
    ASSERT_GT(terms.price, 0);

    data.diamonds = terms.price - 1;
    // The reason for the shortage is in the quote, where the question can show it; releasing with
    // such a quote then refuses without a text.
    const Quote shortOf = WorldActions::QuoteRelease(hero);
    EXPECT_EQ(shortOf.Why(), Refusal::Because(c.lackText));
    EXPECT_EQ(WorldActions::Release(hero.ID(), c.status, shortOf), Refusal::Quietly());
    // The status passed in is what the player was asked about. If the adventurer is in another
    // one, the answer no longer fits, and nothing is paid even with enough diamonds.
    const HeroStatus other =
        c.status == HeroStatus::Resting ? HeroStatus::InChurch : HeroStatus::Resting;
    data.diamonds = terms.price;
    const Quote price = WorldActions::QuoteRelease(hero);
    EXPECT_EQ(WorldActions::Release(hero.ID(), other, price), Refusal::Quietly());
    EXPECT_EQ(WorldActions::Release(hero.ID(), HeroStatus::Free, price), Refusal::Quietly());
    EXPECT_EQ(hero.HeroState(), c.status);
    EXPECT_EQ(data.diamonds, terms.price);

    EXPECT_FALSE(WorldActions::Release(hero.ID(), c.status, price));
    EXPECT_EQ(data.diamonds, 0);
    EXPECT_EQ(hero.HeroState(), HeroStatus::Free);
    // The same quote cannot be used twice: the adventurer is free by now and has nothing left to
    // end.
    EXPECT_EQ(WorldActions::Release(hero.ID(), c.status, price), Refusal::Quietly());

    // The question stays open while the wait goes on and its price falls: the Yes pays what the
    // price has fallen to, never more than was asked.
    Hero& later = Adventurer();
    later.ChangeLocation(c.place);
    later.LoadFSMState();
    later.*c.timer = 600;
    const Quote asked = WorldActions::QuoteRelease(later);
    later.*c.timer = 500;
    const int fallen = 17;  // 500 s, two diamonds a begun minute as a fraction: 16.7, charged 17
    ASSERT_LT(fallen, asked.Amount());
    // The balance is what was asked for, so the difference between that and the 17 charged has to
    // remain.
    data.diamonds = asked.Amount();
    EXPECT_FALSE(WorldActions::Release(later.ID(), c.status, asked));
    EXPECT_EQ(data.diamonds, asked.Amount() - fallen);
    EXPECT_EQ(later.HeroState(), HeroStatus::Free);
  }
}

TEST_F(WorldActionsTest, ARecallIsPaidInGoldForTheWholeTeam) {
  OfferFirstMission();
  Hero& leader = Member(0, 0, 3);
  Member(0, 1, 2);
  ASSERT_FALSE(
      WorldActions::SendTeam(0, kFirstMission, WorldActions::QuoteDispatch(0, kFirstMission)));
  // A recall needs a team that has arrived, so the town runs until the leader is fighting.
  RunUntil([&] { return leader.HeroState() == HeroStatus::Fighting; });
  const WorldActions::ReleaseTerms terms = WorldActions::TermsOf(leader);
  EXPECT_EQ(terms.currency, Currency::kGold);
  // The price covers the whole team, although only the leader is asked about.
  EXPECT_EQ(terms.price, Helper::CalTeamNeedCoin(leader.leaderId));
  ASSERT_GT(terms.price, 0);

  data.gold = terms.price - 1;
  const Quote shortOf = WorldActions::QuoteRelease(leader);
  EXPECT_EQ(shortOf.Why(), Refusal::Because(TextCode::RecallLacksGold));
  // A refused recall leaves the gold and the errand as they were.
  EXPECT_EQ(WorldActions::Release(leader.ID(), HeroStatus::Fighting, shortOf), Refusal::Quietly());
  EXPECT_EQ(data.gold, terms.price - 1);
  EXPECT_EQ(Dispatch::Errand(0), kFirstMission);

  data.gold = terms.price;
  // This quote is one below the present price. A price that has fallen since the question is
  // accepted in the test above, but here the town asks for more than was agreed, so nothing
  // happens.
  const Quote other = Quote::Of(Currency::kGold, terms.price - 1);
  EXPECT_EQ(WorldActions::Release(leader.ID(), HeroStatus::Fighting, other), Refusal::Quietly())
      << "a price other than the one the town asks now";
  EXPECT_EQ(data.gold, terms.price);
  EXPECT_FALSE(
      WorldActions::Release(leader.ID(), HeroStatus::Fighting, WorldActions::QuoteRelease(leader)));
  EXPECT_EQ(data.gold, 0);
  // Paying once brings the whole team back, which frees its errand.
  EXPECT_EQ(Dispatch::Errand(0), 0);
}

TEST_F(WorldActionsTest, ADraftTakesAdventurersIntoLinesAndOutAgain) {
  Hero& a = Adventurer();
  Hero& b = Adventurer();
  Draft draft = Empty();

  EXPECT_FALSE(WorldActions::JoinLine(draft, 1, a.ID()));
  EXPECT_EQ(draft[3], a.ID());
  EXPECT_EQ(a.hireTimer, Hero::kInPlayerTeam);
  EXPECT_EQ(WorldActions::LineOf(draft, a.ID()), 1);

  // A move takes it out of its place and into the first free one of the other line.
  EXPECT_FALSE(WorldActions::MakeMove(draft, 2, a.ID(), TeamMove::Move));
  EXPECT_EQ(WorldActions::LineOf(draft, a.ID()), 2);
  EXPECT_EQ(WorldActions::MemberCount(draft), 1);
  EXPECT_EQ(a.hireTimer, Hero::kInPlayerTeam);

  EXPECT_FALSE(WorldActions::MakeMove(draft, 2, a.ID(), TeamMove::Leave));
  EXPECT_EQ(draft, Empty());
  // Leaving sets the timer back to 0, so the adventurer is free again.
  EXPECT_EQ(a.hireTimer, 0.f);

  // A full line, a line that does not exist, nobody and the moves that need a dialog change
  // nothing.
  draft = Empty();
  draft[0] = draft[1] = draft[2] = a.ID() + 1000;
  const Draft full = draft;
  const float hired = b.hireTimer;
  for (const auto& [line, id, move] : {std::tuple{0, b.ID(), TeamMove::Join},
                                       {3, b.ID(), TeamMove::Join},
                                       {-1, b.ID(), TeamMove::Join},
                                       {1, -5, TeamMove::Join},
                                       {1, b.ID(), TeamMove::Leave},
                                       {0, a.ID(), TeamMove::Move},
                                       {1, b.ID(), TeamMove::Recall},
                                       {1, b.ID(), TeamMove::Revive}}) {
    EXPECT_EQ(WorldActions::MakeMove(draft, line, id, move), Refusal::Quietly()) << line;
    EXPECT_EQ(draft, full);
  }
  // None of the refused moves may mark b as a team member on the way.
  EXPECT_EQ(b.hireTimer, hired);
}

TEST_F(WorldActionsTest, TheButtonsChoiceFollowsTheDraftAndTheStoredTeams) {
  Hero& free = Adventurer();
  // This one is stored in team 1, while the choices below are asked for team 0.
  Hero& elsewhere = Member(1, 0);
  Hero& sleeper = Adventurer();
  sleeper.ChangeLocation(location_type::HotelResting);
  sleeper.LoadFSMState();
  sleeper.waitTime = 50;
  Draft draft = Empty();
  draft[4] = free.ID();

  struct Case {
    const char* what;
    const Hero* hero;
    int line;
    TeamMove move;
    bool refused;
  };
  // The button offers Leave for a member of the chosen line, Move for one in another line and Wake
  // for one at rest. Someone stored in another team still gets Join as the move, but refused.
  const Case cases[] = {
      {"nobody", nullptr, 0, TeamMove::Join, false},
      {"in the chosen line", &free, 1, TeamMove::Leave, false},
      {"in another line", &free, 0, TeamMove::Move, false},
      {"stored in another team", &elsewhere, 0, TeamMove::Join, true},
      {"resting", &sleeper, 0, TeamMove::Wake, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WorldActions::TeamChoice choice = WorldActions::ChoiceFor(0, draft, c.line, c.hero);
    EXPECT_EQ(choice.move, c.move);
    EXPECT_EQ(choice.refused, c.refused);
  }

  // Five members are the most, even with room in the line; a full line takes nobody.
  const Hero& another = Adventurer();
  for (const int place : {0, 1, 2, 3}) draft[place] = 9000 + place;
  EXPECT_TRUE(WorldActions::ChoiceFor(0, draft, 2, &another).refused);
  draft[3] = WorldActions::kEmptyPlace;
  EXPECT_FALSE(WorldActions::ChoiceFor(0, draft, 2, &another).refused);
  EXPECT_TRUE(WorldActions::ChoiceFor(0, draft, 0, &another).refused);
}

TEST_F(WorldActionsTest, AMemberOfATeamOnTheRoadCannotLeaveIt) {
  OfferFirstMission();
  Hero& leader = Member(0, 0);
  ASSERT_FALSE(
      WorldActions::SendTeam(0, kFirstMission, WorldActions::QuoteDispatch(0, kFirstMission)));
  Draft draft;
  std::ranges::copy(data.TeamSlots(0), draft.begin());
  EXPECT_TRUE(WorldActions::ChoiceFor(0, draft, 0, &leader).refused);
  EXPECT_TRUE(WorldActions::ChoiceFor(0, draft, 1, &leader).refused);
}

TEST_F(WorldActionsTest, SavingWritesTheDraftOverTheTeamAndFavouritesToggle) {
  Draft draft = Empty();
  // SaveTeam writes the places as they stand, and the rest of the stored team is overwritten with
  // empty ones.
  draft[7] = 42;
  EXPECT_FALSE(WorldActions::SaveTeam(2, draft));
  EXPECT_TRUE(std::ranges::equal(data.TeamSlots(2), draft));
  // Teams count from 0, so teamCount is the first number past the last team.
  EXPECT_EQ(WorldActions::SaveTeam(DataManager::teamCount, draft), Refusal::Quietly());

  Hero& hero = Adventurer();
  EXPECT_FALSE(WorldActions::ToggleFavourite(hero.ID()));
  EXPECT_EQ(hero.favourite, 1);
  EXPECT_FALSE(WorldActions::ToggleFavourite(hero.ID()));
  EXPECT_EQ(hero.favourite, 0);
  // No adventurer has this id, so there is nothing to toggle.
  EXPECT_EQ(WorldActions::ToggleFavourite(-5), Refusal::Quietly());
}

}  // namespace
