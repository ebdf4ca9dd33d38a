/*
 * Runs the hotel's interior, with a label for the followed hero's remaining rest and a button for
 * the list of sleepers. The label is drawn on entering and then once a second, looking the hero up
 * anew each time.
 */
#include "Classes/UI/Scene/UIHotel.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/UIHotelList.h"

UIHotel::UIHotel()
    : Screen(Plan{
          .stage = Stage::Hotel, .log = BuildingId::kHotel, .depth = 130, .keepers = kKeepers}) {}

void UIHotel::Bind(Binder& b) {
  Interior::Bind(b);
  b.Member("mTime", mTime);
  b.LoggedButton("OnHeroList", &UIHotel::OnHeroList);
}

void UIHotel::Entered() {
  Interior::Entered();
  ShowRestTime();
  // Kept going past a tick with no rest: stopped then, it would miss the rest that follows a meal.
  schedule("mTime", 1, [this] { ShowRestTime(); });
}

void UIHotel::ShowRestTime() {
  // With no followed hero, a hero in another place or a wait of 0, the label's whole parent is
  // hidden.
  const Hero* hero = FollowedHero();
  const bool resting =
      hero && hero->Location() == location_type::HotelResting && hero->waitTime > 0;
  mTime->parent()->setVisible(resting);
  if (resting) UpdateTime(mTime, ClampToInt(hero->waitTime));
}

void UIHotel::OnHeroList(Sender, Event) {
  ShowContent<UIHotelList>();
}
