/*
 * Fills what the hotel adds to the shared waiting list: each sleeper's kind of bed, and the count
 * of rooms taken.
 */
#include "Classes/UI/Scene/UIHotelList.h"

#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"

void UIHotelListItem::Bind(Binder& b) {
  WaitingRow::Bind(b);
  b.Member("mBg", mBg);
  b.Member("mLodging", mLodging);
  b.LoggedButton("OnRest", &UIHotelListItem::OnRest);
}

void UIHotelListItem::ShowDetails(const Hero& hero) {
  // A sleeper who is not among hotelGuests is shown in the stables.
  const bool hasRoom = std::ranges::count(DataManager::Instance().hotelGuests, hero.ID()) > 0;
  UpdateFrame(mBg, hasRoom ? "lg_fj2.png" : "lg_fj1.png");
  mLodging->setCaption(hasRoom ? "hotel.room" : "hotel.stables");
}

void UIHotelList::Bind(Binder& b) {
  WaitingList::Bind(b);
  b.Member("mNum", mNum);
}

void UIHotelList::LoadItems() {
  WaitingList::LoadItems();
  // Drawn here because LoadItems also runs after a payment or an ended wait.
  UpdateLable(mNum, static_cast<int>(DataManager::Instance().hotelGuests.size()), HotelRooms());
}
