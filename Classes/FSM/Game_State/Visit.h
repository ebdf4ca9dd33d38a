#pragma once

#include <span>
#include <string_view>

#include "Classes/FSM/Hero.h"

// A state of an adventurer's life in and around the town.
template <class Self>
using VisitState = SingleState<Self, Hero>;

// The steps that the visit states share.
namespace Visit {

inline constexpr int kIndoorSpeed = 80;
// Most interiors are one screen wide, with a way in and out just beyond each edge.
inline constexpr int kLeftDoorX = -150;
inline constexpr int kRightDoorX = 1430;

// How every state begins: its line in the debug log, and its location.
void Begin(Hero* hero, location_type location, std::string_view trace);

// The interior opens and closes only for the adventurer whom the player follows.
bool NeedsInterior(const Hero* hero, Stage stage);
void OpenIfFollowed(const Hero* hero, Stage stage);
void CloseIfFollowed(const Hero* hero, Stage stage);

// A leg at indoor speed, between two points or from where the adventurer stands.
void Walk(Hero* hero, engine::Vec2 from, engine::Vec2 to, TalkKeys talk = {});
void WalkTo(Hero* hero, engine::Vec2 to, TalkKeys talk = {}, float delay = 0.f);
// Straight across to x.
void WalkAcross(Hero* hero, int x, TalkKeys talk);
// In by the door and straight on to the goal, in one of `rows` + 1 lanes so that a crowd spreads.
void WalkIn(Hero* hero, int doorX, int goalX, int rows, TalkKeys talk = {});
// The same, to one of several goals: the lane is chosen first, then the goal.
void WalkIn(Hero* hero, int doorX, std::span<const int> goalXs, int rows, TalkKeys talk = {});

// Each spends the tick on the leg or on the wait, and tells whether that is over.
inline bool Walked(Hero* hero) {
  return hero->UpdateMovingTime(Hero::s_hero_update_dt);
}
inline bool Waited(Hero* hero) {
  return hero->UpdateWaitTime(Hero::s_hero_update_dt);
}

// `step` times a whole number from low to high.
int Steps(int step, int low, int high);
// From low up to high.
float Seconds(float low, float high);

// Within a place, a state names the next one.
template <class Next>
void Become(Hero* hero) {
  hero->GetFSM()->ChangeState(Next::Instance());
}

// A state names only those of its own place, and hands an adventurer on to another place by
// asking where the stay there begins: FirstStateAt of VisitStates.h, which knows every state,
// answers through PlaceStates.

// Begins the stay at the place, which must have a first state.
void GoTo(Hero* hero, location_type place);

}  // namespace Visit

// The walk out of an interior, which Self's Enter starts. Once it is over the adventurer is back
// on the street, and the interior closes behind the one whom the player follows.
template <class Self, Stage interior>
class WayOut : public VisitState<Self> {
 public:
  void Execute(Hero* hero) final {
    if (Visit::Walked(hero)) Visit::GoTo(hero, location_type::Street);
  }
  void Exit(Hero* hero) final { Visit::CloseIfFollowed(hero, interior); }
};
