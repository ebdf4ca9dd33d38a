/*
 * Gathers adventurers into teams of up to five, a leader and four members, and leads them off the
 * plaza. A newcomer without a team joins a leader that would take it or founds its own team, then
 * strolls while eventTime counts towards a plaza event and squareTime towards the end of the stay.
 * A full team or the end of the stay decides whether the team sets out or breaks up. The leader's
 * memberIds and each member's leaderId describe the same team, so they have to change together.
 */
#include "Classes/FSM/Game_State/State_Plaza.h"

#include "Classes/Config/Tuning.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/HeroPlaza.h"
#include "Classes/FSM/TeamRecall.h"
#include "Classes/Util/Calendar.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"

using namespace Visit;

namespace {

const Tuning::Constant kFountainStep{"World.FountainAddTime"_tuning};

constexpr TalkKeys kSeekingTeam{BuildingId::kPlaza, 1};
constexpr TalkKeys kWishing{BuildingId::kPlaza, 2};
constexpr TalkKeys kEntering{BuildingId::kPlaza, 3};
constexpr TalkKeys kLeaving{BuildingId::kPlaza, 4};
constexpr TalkKeys kStrolling{BuildingId::kPlaza, 5};

// Members besides the leader.
constexpr std::size_t kFullTeam = 4;
constexpr std::size_t kSmallestTeam = 3;
constexpr int kLevelGap = 3;
// With this little of its stay left, a leader stops holding the last place for a warrior.
constexpr float kLastCall = 120.f;
constexpr float kAges = 99999.f;
constexpr int kEventsPerLevel = 4;

engine::Vec2 RandomSpot() {
  return {Steps(80, 0, 16), Steps(30, 0, 10)};
}

void Stroll(Hero* hero, TalkKeys talk) {
  const engine::Vec2 spot = RandomSpot();
  WalkTo(hero, spot, talk, Seconds(1, 3));
}

std::string TargetToken(const Hero* leader) {
  return Hero::MapIndexStr(leader->MapIndex(true), true);
}

// With three members, no warrior among them and more than 120 of its stay left, a leader that has
// a class keeps its fourth place for a warrior. Once the stay runs down to 120, anyone within the
// level gap may have it.
bool HoldsPlaceForWarrior(const Hero& leader) {
  return leader.classId != HeroClass::kAdventurer && leader.memberIds.size() == kFullTeam - 1 &&
         leader.squareTime > kLastCall && !leader.HasWarriorMember();
}

bool WouldTake(const Hero& leader, const Hero& newcomer) {
  if (!leader.IsLeader() || leader.IsEmployed()) return false;
  // A leader that has just reached the gate still bears the plaza's location for a tick; joined
  // then, its newcomer would stay on the plaza waiting for it for ever.
  if (leader.TrueLocation() != location_type::Plaza) return false;
  const bool isWarrior = HeroClass::FamilyOf(newcomer.classId) == HeroClass::kWarrior;
  // The gap counts both ways: a leader of level 10 takes levels 7 to 13.
  return std::abs(leader.level - newcomer.level) <= kLevelGap &&
         leader.memberIds.size() < kFullTeam && (isWarrior || !HoldsPlaceForWarrior(leader));
}

void SetOut(Hero* leader) {
  const std::string target = TargetToken(leader);
  for (Hero* member : leader->Members()) {
    // Empties the member's own list, not the leader's, which LeadIntoStreet still needs.
    member->memberIds.clear();
    Become<OutPlaza>(member);
  }
  Become<OutPlaza>(leader);
  WriteTownLog(LogIndex::kTown, LogLine::kTeamSetOut, leader->LogToken(), target);
}

void Dissolve(Hero* leader) {
  // A separate list that includes the leader, so that resetting them one by one does not disturb
  // the loop.
  std::vector<Hero*> everybody = leader->Members();
  everybody.push_back(leader);
  for (Hero* hero : everybody) {
    hero->SetDefault();
    Become<OutPlaza>(hero);
  }
}

void Join(Hero* hero, Hero* leader) {
  hero->leaderId = leader->ID();
  leader->memberIds.push_back(hero->ID());
  // The fourth member sets the team out at once, and the log then tells of the departure instead
  // of the joining.
  if (leader->memberIds.size() == kFullTeam) {
    SetOut(leader);
  } else {
    WriteTownLog(LogIndex::kTown, LogLine::kJoinedTeam, hero->LogToken(), leader->LogToken(),
                 TargetToken(leader));
  }
}

void JoinOrFoundTeam(Hero* hero) {
  for (const auto& [id, leader] : EntityManager::Instance().Entities()) {
    // The first suitable leader in the map's order wins; there is no search for the closest level.
    if (WouldTake(*leader, *hero)) return Join(hero, leader.get());
  }
  // A leader is its own leaderId, while memberIds holds only the others.
  hero->leaderId = hero->ID();
  WriteTownLog(LogIndex::kTown, LogLine::kFoundedTeam, hero->LogToken(), TargetToken(hero));
}

// Once a visit, and only on a plaza that has been built.
void MeetEvent(Hero* hero) {
  const int plazaLevel = DataManager::Instance().GetBuildingLev(BuildingId::kPlaza);
  if (plazaLevel <= 0) return;
  DoPalzaEnvet(*hero, plazaLevel, engine::Random::rules().range(1, kEventsPerLevel));
  // Puts any further event beyond the length of a stay; OutPlaza sets the clock back to zero for
  // the next visit.
  hero->eventTime = kAges;
  Stroll(hero, kWishing);
}

bool LeadsGatheredTeam(Hero* hero) {
  return hero->IsLeader() && IsMembersArrived(*hero, location_type::Plaza);
}

void StartNewRound(Hero* hero) {
  hero->ResetVisitMap();
  hero->path.clear();
}

// A lone adventurer leaves, and a leader whose members have all arrived sets out if employed or
// with at least three members, and otherwise dissolves the team. A member, or a leader still
// missing someone, does nothing here and stays.
void EndStay(Hero* hero) {
  if (!hero->HasTeam()) {
    StartNewRound(hero);
    Become<OutPlaza>(hero);
  } else if (LeadsGatheredTeam(hero)) {
    if (hero->IsEmployed() || hero->memberIds.size() >= kSmallestTeam) {
      SetOut(hero);
    } else {
      Dissolve(hero);
    }
  }
}

void LeadIntoStreet(Hero* leader) {
  // The plaza's screen saves as it closes, and must not catch the team half gone: restored like
  // that, the leader and those ahead would wait for each other for ever.
  if (leader->IsMemberTracing()) TownView::Instance().CloseInterior(Stage::Plaza);

  int place = 0;
  for (int id : leader->memberIds) {
    ++place;
    Hero* member = EntityManager::Instance().GetEntityFromID(id);
    if (!member) continue;
    GoTo(member, location_type::Street);
    // The first member gets one stagger, the second two, and so on, so the team walks in file
    // behind its leader. Added after GoTo, because entering the street can start a new move.
    member->move.delay += place * Hero::kTeamStagger;
  }
  GoTo(leader, location_type::Street);
}

}  // namespace

void InPlaza::Enter(Hero* hero) {
  Begin(hero, location_type::Plaza, "进入广场");
  OpenIfFollowed(hero, Stage::Plaza);
  const engine::Vec2 door{kLeftDoorX + Steps(10, -5, 5), Steps(30, 0, 10)};
  const engine::Vec2 spot = RandomSpot();
  Walk(hero, door, spot, engine::Random::display().range(0, 1) == 0 ? kEntering : kSeekingTeam);

  // Every visitor brings the fountain's next reward a little closer.
  std::int64_t& start = DataManager::Instance().plazaRewardTime;
  // Moving the start into the past makes more time count as elapsed.
  start = Helper::AddSeconds(start, -kFountainStep.Int());
  // Only clocks that have run out are drawn anew, so a stay already under way keeps its remaining
  // time.
  if (hero->eventTime <= 0.f) hero->ResetEventTime();
  if (hero->squareTime <= 0.f) hero->ResetSquareTime();

  if (hero->IsEmployed()) {
    // Passing kAges as the elapsed time uses up the whole stay at once.
    hero->UpdateSquareTime(kAges);
    hero->ChangeValueOutHotel(false);
  } else if (!hero->HasTeam()) {
    JoinOrFoundTeam(hero);
  } else if (hero->IsLeader() && hero->memberIds.size() >= kFullTeam) {
    hero->squareTime = 0.f;
  }
}

void InPlaza::Execute(Hero* hero) {
  if (Walked(hero)) Stroll(hero, kStrolling);
  if (hero->UpdateEventTime(Hero::s_hero_update_dt)) MeetEvent(hero);
  // Checked last, because EndStay may move the adventurer out of this state.
  if (hero->UpdateSquareTime(Hero::s_hero_update_dt)) EndStay(hero);
}

void OutPlaza::Enter(Hero* hero) {
  Begin(hero, location_type::Plaza, "离开广场");
  WalkAcross(hero, kRightDoorX, kLeaving);
  hero->eventTime = hero->squareTime = 0.f;
}

void OutPlaza::Execute(Hero* hero) {
  if (!Walked(hero)) return;
  // A member that still has a team just waits at the edge, until its leader's LeadIntoStreet moves
  // it.
  if (!hero->HasTeam()) {
    StartNewRound(hero);
    GoTo(hero, location_type::Street);
  } else if (LeadsGatheredTeam(hero)) {
    LeadIntoStreet(hero);
  }
}

void OutPlaza::Exit(Hero* hero) {
  CloseIfFollowed(hero, Stage::Plaza);
}
