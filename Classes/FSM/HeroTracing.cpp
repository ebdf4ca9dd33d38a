#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Fights.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/HeroRoster.h"
#include "Classes/View/TownView.h"

namespace {

void ShowExpedition(const Hero* leader) {
  const std::map<int, Expedition>& running = DataManager::Instance().expeditions;
  std::optional<TownView::Expedition> shown;
  if (const auto found = running.find(leader ? leader->ID() : -1); found != running.end()) {
    shown = {ExpeditionOf(found->second.code).id, found->second.endTime};
  }
  TownView::Instance().OpenExpeditionView(shown);
}

}  // namespace

std::optional<Stage> InteriorAt(location_type location) {
  using enum location_type;
  switch (IsInHotel(location) ? Hotel : location) {
    case Association: return Stage::Association;
    case ArmorShop: return Stage::ArmorShop;
    case WeaponShop: return Stage::WeaponShop;
    case JewelryShop: return Stage::JewelryShop;
    case Hotel: return Stage::Hotel;
    case Plaza: return Stage::Plaza;
    // A team going out waits at the street's end, by the gate, till the rest of it is there: with
    // no screen of the gate's own, the map that the follow began from showed there for seconds,
    // under a label that still said Street.
    case GateOut:
    case Street: return Stage::Road;
    case Church: return Stage::Church;
    case HonourHall: return Stage::HonourHall;
    case MagicGuild: return Stage::MagicGuild;
    case Monastery: return Stage::Monastery;
    case SkillGuild: return Stage::SkillGuild;
    default: return std::nullopt;
  }
}

bool Hero::IsTracing() const {
  return HeroRoster::Instance().tracedId == ID();
}

bool Hero::IsMemberTracing() const {
  return IsTracing() || std::ranges::count(memberIds, HeroRoster::Instance().tracedId) > 0;
}

void Hero::DoTracing() {
  Fights::Instance().Follow(leaderId);
  TownView& view = TownView::Instance();
  // Opening a place without the HUD, which has the layer to open it in, would crash.
  if (view.IsHudOpen()) OpenTracedPlace();
  if (IsTracing()) view.ShowTracedPlace(PositionText());
}

void Hero::OpenTracedPlace() {
  TownView& view = TownView::Instance();
  // In the tick between the street and the next place, the street's screen is the right one: the
  // place the walk began at would be left open behind the adventurer.
  if (const std::optional<Stage> interior = InteriorAt(TrueLocation())) {
    if (!view.IsOpen(*interior)) view.OpenInterior(*interior, ID());
  } else if (IsOutOfTown(location_)) {
    if (IsOnExpedition()) ShowExpedition(findLeader());
    if (team && !view.IsBattleViewOpen()) {
      Fights::Instance().Show(*team, location_ == location_type::WayBack);
    }
  }
}

std::optional<int> Hero::FollowedBattleFloor() const {
  if (InteriorAt(TrueLocation()) || !IsOutOfTown(location_) || !team) return std::nullopt;
  const std::optional<int> layer = Fights::Instance().LayerCodeOf(*team);
  if (!layer) return std::nullopt;
  return location_ == location_type::WayBack ? -*layer : *layer;
}

std::string Hero::PositionText(bool) const {
  const bool inWilds = location_ == location_type::Wilds;
  if (inWilds && IsOnExpedition()) return ExpeditionOf(mission).name;

  const std::optional<int> layer =
      team && battlePosition != -1 ? Fights::Instance().LayerCodeOf(*team) : std::nullopt;
  if (layer && (inWilds || location_ == location_type::Dungeon)) {
    const auto* floors = forceConfigMgr::Instance().Find(RegionOfLayer(*layer));
    return floors ? floors->Get(FloorOfLayer(*layer)).name : "??????";
  }
  return GetNameOfLocation(location_);
}
