/*
 * Translates location codes into display names and building ids. Both treat the five hotel codes
 * as one place.
 */
#include "Classes/FSM/Location.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"

using enum location_type;

std::string GetNameOfLocation(location_type location) {
  // The texts follow the codes, with a single one for the five codes of the hotel.
  constexpr int kFirstText = TextCode::PlaceGateOut;
  // 10 - 6 = 4 codes that have no text of their own.
  constexpr int kExtraHotelCodes = static_cast<int>(HotelLeaving) - static_cast<int>(Hotel);

  // Keeps a number outside the enum from reaching the text table.
  if (location < GateOut || location > SkillGuild) return "UNKNOWN!";
  const int code = static_cast<int>(IsInHotel(location) ? Hotel : location);
  // Plaza is 11 and gets text 11 - 4 = 7 after the first; HotelEating is first turned into 6 and
  // is not shifted.
  return Helper::TextFromCode(kFirstText + code - (location > HotelLeaving ? kExtraHotelCodes : 0));
}

// Callers give building a value beforehand, as ResetVisitMap does with 0, because a street or gate
// leaves it unchanged.
void Helper::CalValue(location_type location, int& building) {
  switch (IsInHotel(location) ? Hotel : location) {
    case Association: building = BuildingId::kAssociation; break;
    case ArmorShop: building = BuildingId::kArmourShop; break;
    case WeaponShop: building = BuildingId::kWeaponShop; break;
    case JewelryShop: building = BuildingId::kJewelleryShop; break;
    case Hotel: building = BuildingId::kHotel; break;
    case Plaza: building = BuildingId::kPlaza; break;
    case HonourHall: building = BuildingId::kHallOfHonour; break;
    case MagicGuild: building = BuildingId::kMagicAssociation; break;
    case Monastery: building = BuildingId::kAbbey; break;
    case SkillGuild: building = BuildingId::kSkillUnion; break;
    default: break;
  }
}
