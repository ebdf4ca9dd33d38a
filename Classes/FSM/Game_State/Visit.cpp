/*
 * Carries out the steps that visit states share: entering a location, showing its interior and
 * walking. The walking helpers all end in Hero::MovingTo, which only starts a leg; Walked spends
 * the ticks and reports its end. GoTo then passes control to another place through PlaceStates.
 */
#include "Classes/FSM/Game_State/Visit.h"

#include "Classes/FSM/PlaceStates.h"
#include "Classes/View/TownView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Visit {

void GoTo(Hero* hero, location_type place) {
  hero->GetFSM()->ChangeState(*PlaceStates::FirstAt(place));
}

// Leaves the previous location alone, unlike Hero::SaveLocation, so a later RestoreLocation still
// goes back to that one.
void Begin(Hero* hero, location_type location, std::string_view trace) {
  engine::Log::debug("{}", trace);
  hero->ChangeLocation(location);
}

bool NeedsInterior(const Hero* hero, Stage stage) {
  const TownView& view = TownView::Instance();
  return hero->IsTracing() && !view.IsOpen(stage) && view.IsHudOpen();
}

void OpenIfFollowed(const Hero* hero, Stage stage) {
  if (NeedsInterior(hero, stage)) TownView::Instance().OpenInterior(stage, hero->ID());
}

void CloseIfFollowed(const Hero* hero, Stage stage) {
  if (hero->IsTracing()) TownView::Instance().CloseInterior(stage);
}

void Walk(Hero* hero, engine::Vec2 from, engine::Vec2 to, TalkKeys talk) {
  hero->MovingTo(from, to, talk, kIndoorSpeed, 0.f);
}

void WalkTo(Hero* hero, engine::Vec2 to, TalkKeys talk, float delay) {
  hero->MovingTo(hero->GetPostion(), to, talk, kIndoorSpeed, delay);
}

void WalkAcross(Hero* hero, int x, TalkKeys talk) {
  WalkTo(hero, {x, hero->GetPostion().y}, talk);
}

void WalkIn(Hero* hero, int doorX, int goalX, int rows, TalkKeys talk) {
  // One shift serves both ends, so the leg stays level and keeps its length: door -150, goal 600
  // and shift 40 give a walk from -110 to 640.
  const int shift = Steps(20, -5, 5);
  const int lane = Steps(10, 0, rows);
  Walk(hero, {doorX + shift, lane}, {goalX + shift, lane}, talk);
}

void WalkIn(Hero* hero, int doorX, std::span<const int> goalXs, int rows, TalkKeys talk) {
  const int shift = Steps(20, -5, 5);
  const int lane = Steps(10, 0, rows);
  // Drawn last: another order would give different walks from the same random sequence.
  const int goalX = engine::Random::rules().pick(goalXs);
  Walk(hero, {doorX + shift, lane}, {goalX + shift, lane}, talk);
}

int Steps(int step, int low, int high) {
  return step * engine::Random::rules().range(low, high);
}

float Seconds(float low, float high) {
  return engine::Random::rules().real(low, high);
}

}  // namespace Visit
