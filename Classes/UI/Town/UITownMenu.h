#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Town/TownEvents.h"

// The HUD's fold-out panel of things needed less often. It also answers the wish to quit by
// saving and leaving the town.
class UITownMenu final : public Screen<UITownMenu> {
  SCREEN(UITownMenu)
 public:
  void OnMenu(Sender, Event);
  // Settings, sharing, the collection book and the store.
  void OnMenu0(Sender, Event event);
  void OnMenu1(Sender, Event event);
  void OnMenu2(Sender, Event event);
  void OnMenu3(Sender, Event event);
  // Folds the panel, saves and leaves the town for the login scene.
  void LeaveTown();
  void OnHome(Sender, Event) { LeaveTown(); }
  // The daily sign-in.
  void OnReward(Sender, Event event);
  void OnAchieve(Sender, Event event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  // Folds the panel after a tap on one of its entries.
  void Fold(Event event);
  // Folds the panel and has the HUD do what was chosen.
  void Forward(TownEvent::HudRequest request, Event event);

  Node* mMenu = nullptr;
};

// Tells the sales channel that the player is back at the login scene.
void ReturnToHome();
