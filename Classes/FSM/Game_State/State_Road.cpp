#include "Classes/FSM/Game_State/State_Road.h"

#include "Classes/FSM/TownMap.h"
#include "Classes/View/TownView.h"
#include "engine/base/Log.h"

namespace {

using enum location_type;

constexpr int kStreetSpeed = 60;

// The next stop on the round of shops, halls and hotel. The round ends at the plaza.
location_type NextVisit(Hero& hero, bool enter) {
  const auto place = static_cast<location_type>(hero.NextVisitIndex());
  if (IsInHotel(place)) {
    if (enter) hero.SetVisited(Hotel, 1);
    return hero.IsNeedEnterHotel() ? Hotel : Plaza;
  }
  if (!IsInShop(place) && !IsInGuildHall(place)) return Plaza;
  if (enter) hero.SetVisited(place, 1);
  return place;
}

location_type LeavePlaza(Hero& hero, bool enter) {
  if (!hero.HasTeam()) return Association;
  if (enter) {
    hero.ResetVisitMap();
    hero.path.clear();
  }
  return GateOut;
}

location_type NextPlace(Hero& hero, bool enter) {
  const location_type here = hero.Location();
  if (here == Association || IsInShop(here) || IsInHotel(here) || IsInGuildHall(here)) {
    return NextVisit(hero, enter);
  }
  switch (here) {
    case Church:
    case GateBack: return Association;
    case Plaza: return LeavePlaza(hero, enter);
    case GateOut: return Wilds;
    case Wilds: return Dungeon;
    case Dungeon: return WayBack;
    case WayBack: return GateBack;
    default: engine::Log::error("!!!ERROR TownMap::NextActionPos"); return Association;
  }
}

// Decides the adventurer's next place, afresh on each call, and on request enters it.
location_type NextActionPos(Hero* hero, bool enter) {
  // Wherever a dismissed adventurer is, it heads for the association to sign out.
  if (hero->IsDismissed()) hero->ChangeLocation(GateBack);

  const location_type next = NextPlace(*hero, enter);
  if (enter) {
    hero->ChangeLocation(next);
    Visit::GoTo(hero, next);
  }
  return next;
}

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
  hero->walkTarget = NextActionPos(hero, false);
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
  hero->ChangeLocation(NextActionPos(hero, true));
}

void ReturnWalk::Exit(Hero* hero) {
  ShowHero(hero, false);
  // The gate out is shown in the street, which the fight on the road out replaces.
  if (InteriorAt(hero->Location()) != Stage::Road) Visit::CloseIfFollowed(hero, Stage::Road);
}
