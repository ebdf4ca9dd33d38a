/*
 * Ties location codes to the visit states. FirstStateAt is handed out inside PlaceStates, and
 * Visit::GoTo changes the adventurer's state to its answer. ScatterInTown bypasses that lookup and
 * changes to a way-out state directly, by a random draw.
 */
#include "Classes/FSM/Game_State/VisitStates.h"

#include "Classes/Data/DataManager.h"
#include "engine/base/Random.h"

using enum location_type;
using Visit::Become;

namespace {

// Without the building the adventurer keeps its present state.
template <const Shop& shop>
void StepOutOf(Hero* hero) {
  if (DataManager::Instance().IsBuildingExist(shop.building, 1)) Become<OutShop<shop>>(hero);
}

}  // namespace

State<Hero>* FirstStateAt(location_type location) {
  switch (location) {
    case GateOut: return &InCityGate::Instance();
    case GateBack: return &BackInCityGate::Instance();
    case Association: return &InAssociationl::Instance();
    case ArmorShop: return &InArmorShop::Instance();
    case WeaponShop: return &InWeaponsShop::Instance();
    case JewelryShop: return &InJewelryShop::Instance();
    // The hotel has five codes: these two begin the stay at InHotel, the other three take it up at
    // a later step.
    case Hotel:
    case HotelEntering: return &InHotel::Instance();
    case HotelEating: return &InHotel_AddFood::Instance();
    case HotelResting: return &InHotel_AddFatigue::Instance();
    case HotelLeaving: return &OutHotel::Instance();
    case Plaza: return &InPlaza::Instance();
    case Street: return &PersonWalk::Instance();
    case Wilds: return &InBattle::Instance();
    case WayBack: return &BackInBattle::Instance();
    case Dungeon: return &InDuplicate::Instance();
    case Church: return &InChurch::Instance();
    case HonourHall: return &InBuild09::Instance();
    case MagicGuild: return &InBuild11::Instance();
    case Monastery: return &InBuild13::Instance();
    case SkillGuild: return &InBuild15::Instance();
    // Visit::GoTo dereferences the answer, so a location needs a case above before a state may
    // send anyone to it.
    default: return nullptr;
  }
}

PlaceStates VisitPlaceStates() {
  return {.firstAt = &FirstStateAt,
          .afterBattleAt = &StateAfterBattleAt,
          .leavingStreet = &ReturnWalk::Instance()};
}

void ScatterInTown(Hero* hero) {
  // Both bounds can be drawn, so 5 and 6 give two chances in seven of no change, and an unbuilt
  // shop adds to them.
  switch (engine::Random::rules().range(0, 6)) {
    case 0: Become<OutHotel>(hero); break;
    case 1: Become<OutAssociation>(hero); break;
    case 2: StepOutOf<kWeaponsShop>(hero); break;
    case 3: StepOutOf<kArmorShop>(hero); break;
    case 4: StepOutOf<kJewelryShop>(hero); break;
    default: break;
  }
}
