/*
 * Fits the shared waiting list and its row to the church, by handing both the same Wait.
 */
#pragma once

#include "Classes/UI/Scene/WaitingList.h"

// The list picks heroes by this timer and the row counts and buys off the same one, so the two
// must agree.
inline constexpr Wait kRevival{location_type::Church, &Hero::churchTime, &Hero::Revive};

class UIChurchListItem final : public Screen<UIChurchListItem, WaitingRow> {
  SCREEN(UIChurchListItem)
 public:
  UIChurchListItem() : Screen(kRevival) {}

  void OnRevive(Sender, Event) { BuyOff(); }

 private:
  void Bind(Binder& b) override;
  void ShowDetails(const Hero& hero) override;

  Node* mIconCover = nullptr;
  Node* mState = nullptr;
};

// The fallen who wait in the church.
class UIChurchList final : public Screen<UIChurchList, WaitingList> {
  SCREEN(UIChurchList)
 public:
  UIChurchList() : Screen(kRevival) {}

 private:
  void Loaded() override { UseRows<UIChurchListItem>(); }
};
