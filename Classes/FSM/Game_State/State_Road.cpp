#include "Classes/FSM/Game_State/State_Road.h"

#include "Classes/FSM/TownMap.h"
#include "Classes/View/TownView.h"
#include "engine/base/Log.h"

namespace {

constexpr int kStreetSpeed = 60;

// Teams, and those who come home together, keep in file; the others stray from the middle.
engine::Vec2 NextNodePoint(const Hero* hero) {
  const bool together = hero->HasTeam() || hero->PreLocation() == location_type::GateBack;
  return TownMap::Instance().GetTownMapItemPoint(hero->GetNextPathIndex(), !together);
}

// Shows the figure on the town map, at the start of its path, or hides it.
void ShowHero(Hero* hero, bool show) {
  TownView& view = TownView::Instance();
  if (!view.IsOpen(Stage::TownMap)) return;
  if (show) {
    const engine::Vec2 start = NextNodePoint(hero);
    hero->MovingTo(start, start, {}, kStreetSpeed, 0.f);
  }
  view.SetStreetFigureVisible(hero->ID(), show);
}

}  // namespace

void PersonWalk::Enter(Hero* hero) {
  engine::Log::debug("在街道上");
  const TownMap& map = TownMap::Instance();
  hero->walkTarget = map.NextActionPos(hero, false);
  hero->SavePath(map.DoPathing(hero->Location(), hero->walkTarget));
  if (hero->Location() != location_type::Street) hero->SaveLocation(location_type::Street);
  ShowHero(hero, true);

  if (Visit::NeedsInterior(hero, Stage::Road)) {
    TownView::Instance().OpenInterior(Stage::Road, hero->ID());
    TownView::Instance().CloseBattleView();
  }
}

void PersonWalk::Execute(Hero* hero) {
  if (!Visit::Walked(hero)) return;
  hero->ArrivedNextPathIndex();
  if (hero->IsArrived()) {
    Visit::Become<ReturnWalk>(hero);
  } else {
    hero->MovingTo(hero->GetPostion(), NextNodePoint(hero), {}, kStreetSpeed, 0.f);
  }
}

bool PersonWalk::IsSamePath(const std::vector<int>& first, const std::vector<int>& second) {
  return !first.empty() && !second.empty() && first.front() == second.front();
}

void ReturnWalk::Enter(Hero* hero) {
  engine::Log::debug("离开街道去....");
  if (hero->Location() == location_type::Street) hero->RestoreLocation();
  hero->walkTarget = location_type::Street;
}

// The place is chosen afresh, so it need not be the one that the walk led to.
void ReturnWalk::Execute(Hero* hero) {
  hero->ChangeLocation(TownMap::Instance().NextActionPos(hero, true));
}

void ReturnWalk::Exit(Hero* hero) {
  ShowHero(hero, false);
  Visit::CloseIfFollowed(hero, Stage::Road);
}

location_type ReturnWalk::TrueLocation(const Hero& hero) {
  return hero.GetFSM()->isInState(Instance()) ? location_type::Street : hero.Location();
}
