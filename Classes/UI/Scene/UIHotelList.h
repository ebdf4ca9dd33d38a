/*
 * Fits the shared waiting list and its row to the hotel; the row's OnRest pays through the base's
 * BuyOff.
 */
#pragma once

#include "Classes/UI/Scene/WaitingList.h"

// The place matters as much as the timer: for a hero who is elsewhere Wait::Left gives 0, whatever
// waitTime holds, so no row is listed.
inline constexpr Wait kNightsRest{location_type::HotelResting, &Hero::waitTime, &Hero::Rest};

class UIHotelListItem final : public Screen<UIHotelListItem, WaitingRow> {
  SCREEN(UIHotelListItem)
 public:
  UIHotelListItem() : Screen(kNightsRest) {}

  void OnRest(Sender, Event) { BuyOff(); }

 private:
  void Bind(Binder& b) override;
  void ShowDetails(const Hero& hero) override;

  Sprite* mBg = nullptr;
  Label* mLodging = nullptr;
};

// Those who sleep at the hotel, in its rooms or in its stables.
class UIHotelList final : public Screen<UIHotelList, WaitingList> {
  SCREEN(UIHotelList)
 public:
  UIHotelList() : Screen(kNightsRest) {}

  void LoadItems() override;

 private:
  void Bind(Binder& b) override;
  void Loaded() override { UseRows<UIHotelListItem>(); }

  Label* mNum = nullptr;
};
