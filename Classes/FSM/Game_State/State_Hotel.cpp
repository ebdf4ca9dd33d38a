/*
 * Takes an adventurer through the hotel: in at the door, a meal if it needs food, a rest if it
 * needs one, and out again. waitTime carries the length of the meal or the rest, and each ends
 * only when both the walk and the wait are over.
 */
#include "Classes/FSM/Game_State/State_Hotel.h"

#include "Classes/Data/DataManager.h"

using namespace Visit;

namespace {

constexpr TalkKeys kEating{BuildingId::kHotel, 1};
constexpr TalkKeys kResting{BuildingId::kHotel, 2};

constexpr int kDoorX = 2184;
constexpr int kTableXs[] = {1200, 1500, 1800};
constexpr int kTableY = 120;
constexpr int kLanesIn = 6;
constexpr int kLanesOut = 12;

// Used on arrival and again after a meal, so a hungry and tired adventurer eats first and then
// rests.
void RestOrLeave(Hero* hero) {
  if (hero->IsNeedFatigue()) {
    Become<InHotel_AddFatigue>(hero);
  } else {
    Become<OutHotel>(hero);
  }
}

}  // namespace

void InHotel::Enter(Hero* hero) {
  Begin(hero, location_type::HotelEntering, "进入旅馆");
  OpenIfFollowed(hero, Stage::Hotel);
  WalkIn(hero, kDoorX, kTableXs, kLanesIn);
}

void InHotel::Execute(Hero* hero) {
  if (!Walked(hero)) return;
  if (hero->IsNeedFood()) {
    Become<InHotel_AddFood>(hero);
  } else {
    RestOrLeave(hero);
  }
}

void InHotel_AddFood::Enter(Hero* hero) {
  Begin(hero, location_type::HotelEating, "进入旅馆:补充食物");
  // A wait still running is kept, so entering again with time left does not start a second meal.
  if (hero->waitTime <= 0.f) hero->waitTime = hero->AddFoodEvent();
  WalkTo(hero, {hero->GetPostion().x, kTableY}, kEating);
}

void InHotel_AddFood::Execute(Hero* hero) {
  if (Walked(hero) && Waited(hero)) RestOrLeave(hero);
}

void InHotel_AddFatigue::Enter(Hero* hero) {
  Begin(hero, location_type::HotelResting, "进入旅馆:补充体力");
  if (hero->waitTime <= 0.f) {
    const int resting = static_cast<int>(DataManager::Instance().hotelGuests.size());
    hero->waitTime = hero->AddFatigueEvent(resting, false);
  }
  WalkAcross(hero, kLeftDoorX, kResting);
}

void InHotel_AddFatigue::Execute(Hero* hero) {
  if (Walked(hero) && Waited(hero)) Become<OutHotel>(hero);
}

void OutHotel::Enter(Hero* hero) {
  Begin(hero, location_type::HotelLeaving, "离开旅馆");
  hero->GiveUpRoom();
  hero->ChangeValueOutHotel(true);
  // A leftover wait would be taken for a meal or rest already under way on the next visit.
  hero->waitTime = 0.f;
  const int lane = Steps(10, 0, kLanesOut);
  Walk(hero, {hero->GetPostion().x, lane}, {kDoorX, lane});
}
